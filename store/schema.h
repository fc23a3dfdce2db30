#pragma once

#include "store/shop_file.h"

// Creates the missing tables of the shop's file and seeds the default settings row into an empty
// settings table. Throws SQLite::Exception when the file cannot be opened or is no database.
void init_db(const ShopFile& shop);
