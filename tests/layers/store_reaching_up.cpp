// Never builds: store/ sits below widgets/, and its library cannot see their headers. A test
// expects this very failure.
#include "widgets/layout.h"
