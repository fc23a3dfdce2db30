#include "store/sqlite_setup.h"

#include <sqlite3.h>

void prepare_sqlite()
{
    // SQLite counts the memory it holds under one lock that every thread takes at each of its
    // allocations, so that two connections reading at once wait on each other: each half of a
    // table read in two at once took about a sixth longer with the count. The program never asks
    // for it.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}
