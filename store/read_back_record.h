#pragma once

#include "store/recovery.h"
#include "store/shop_file.h"

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The record of a read-back begun and not done, kept in two places. A marker beside the shop's
// file (business_data.db.read-back) is written before the damaged file is moved aside, and is
// what a start goes by when it was stopped before the copy stood in place. Once the copy stands,
// the record is in the shop's file itself, where a file's rows cannot be garbled the way a
// loose file's text can, together with a note of every item and setting changed from then on.

std::filesystem::path marker_path(const ShopFile& shop);
void write_marker(const ShopFile& shop, const ReadBack& begun);
// What the marker records, where every line of it reads as the program writes it: a kept
// damaged file's name, a day and three numbers. Nothing for any other marker, or none.
std::optional<ReadBack> read_marker(const ShopFile& shop);
// Whether anything stands under the marker's name.
bool marker_stands(const ShopFile& shop);
void remove_marker(const ShopFile& shop);

// Whether `name` is one the program gives a damaged file it keeps beside the shop's file,
// "business_data-damaged-2026-12-17-093000.db" (or "...-093000-2.db").
bool is_kept_damaged_name(const std::string& name);

// In the shop's file `db`, in a transaction of the caller's: the read-back `begun` is begun, and
// from now on each change of an item or of the settings is noted.
void record_begun(SQLite::Database& db, const ReadBack& begun);
// The read-backs begun in `shop`'s file, opened as `db`, and not done.
std::vector<ReadBack> begun_in(const ShopFile& shop, SQLite::Database& db);
// The names of the damaged files that `db` has read back or been told to leave.
std::set<std::string> finished_in(SQLite::Database& db);
// In a transaction of the caller's: the damaged file of `begun` is done with. Once no read-back
// is begun, the notes of changes go, with what makes them.
void record_finished(SQLite::Database& db, const ReadBack& begun);

// What was changed in the shop's file since a copy was put in its place.
struct ChangedSince {
    std::set<std::int64_t> items;
    bool settings = false;
};
ChangedSince changed_since(SQLite::Database& db);
// The last note of a change, and the removal of those after it: what a read-back itself writes
// is no change of the shopkeeper's.
std::int64_t last_change_note(SQLite::Database& db);
void forget_changes_after(SQLite::Database& db, std::int64_t note);
