// Never builds: text/ stands on Qt Core alone, and cannot see the store's headers. A test expects
// this very failure.
#include "store/database.h"
