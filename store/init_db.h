#pragma once

// Creates the missing tables of DB_PATH and seeds the default settings row into an empty
// settings table. Throws SQLite::Exception when the file cannot be opened or is no database.
void init_db();
