// One screen reaching into another's folder.
#include "screens/history_screen.h"
