#pragma once

// Sets SQLite up for the whole process, before its first connection: a later call changes
// nothing.
void prepare_sqlite();
