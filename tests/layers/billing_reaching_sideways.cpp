// Never builds: billing/ and screens/ stand side by side, and neither library sees the
// other's headers. A test expects this very failure.
#include "screens/history_screen.h"
