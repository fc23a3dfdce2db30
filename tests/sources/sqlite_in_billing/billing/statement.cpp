// SQLite in a screen.
#include <sqlite3.h>
