// Never builds: screens/ sits below app/, which composes the screens, and its library cannot
// see its headers. A test expects this very failure.
#include "app/billing_app.h"
