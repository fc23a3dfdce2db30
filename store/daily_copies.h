#pragma once

#include "store/checked_copy.h"
#include "store/shop_file.h"

#include <QDate>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// The copies the program makes of the shop's file by itself, one a day, in the folder
// "backups" beside it, each named for its day: business_data-2026-12-17.db. A file stands under
// such a name only once it has been checked.
struct DatedCopy {
    QDate day;
    std::filesystem::path file;
    std::int64_t last_bill = 0; // its highest bill number, where it has been opened
};

// Where the copy of `day` goes in `folder`.
std::filesystem::path dated_copy_path(const std::filesystem::path& folder, QDate day);
// The copies in `folder` by their names, the latest day first; other files are not copies.
std::vector<DatedCopy> dated_copies(const std::filesystem::path& folder);
// The copies in `folder` the shop can go on from, each opened and found to hold the shop's
// tables (an empty file, another program's or a damaged one is passed over): the one holding the
// highest bill number first, of two alike the one made last. A wrong clock can give a copy a
// wrong day, never more bills.
std::vector<DatedCopy> usable_copies(const std::filesystem::path& folder);
// The first of usable_copies() that passes SQLite's check of its pages: the one offered to go on
// from.
std::optional<DatedCopy> newest_copy(const std::filesystem::path& folder);

// Whether a good copy of `day` stands in the copies folder. Anything else under its name (a file
// that is no copy of the shop's file, a folder) is set aside under another name, never removed,
// so that the day's copy can be made.
bool copy_of_day_stands(const ShopFile& shop, QDate day);

// Of the days that have copies, those the calendar keeps on `today`: every day of the last 30,
// the newest of each of the last twelve months, the newest of all, and any later than today (a
// clock set back must not cost a copy).
std::vector<QDate> calendar_days_to_keep(std::vector<QDate> days, QDate today);
// Those days, and `most_bills` (the day of the copy that holds the most bills); never fewer than
// a steady calendar keeps, 42, where there are as many, the latest of the others added: a clock
// set ahead, or a bill's wrong day, must not cost the copies.
std::vector<QDate> days_to_keep(std::vector<QDate> days, QDate today, QDate most_bills = {});
// Removes the copies in `folder` that days_to_keep does not keep. False where the folder cannot
// be listed, and nothing is removed.
bool remove_old_copies(const std::filesystem::path& folder, QDate today);

// Makes the copy of `day` of the shop's file in the shop's copies folder, in place of one made
// earlier that day, and then removes the copies no longer kept, as on `day`, or as on the day of
// the newest bill where that is earlier: a clock set ahead must not cost the copies.
CheckedCopy make_daily_copy(const ShopFile& shop, QDate day, const std::atomic<bool>& stop);
