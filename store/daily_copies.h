#pragma once

#include "store/checked_copy.h"

#include <QDate>

#include <atomic>
#include <filesystem>
#include <optional>
#include <vector>

// The copies the program makes of the shop's file by itself, one a day, in the folder
// "backups" beside it, each named for its day: business_data-2026-12-17.db. A file stands under
// such a name only once it has been checked.
struct DatedCopy {
    QDate day;
    std::filesystem::path file;
};

std::filesystem::path copies_folder();
// Where the copy of `day` goes in `folder`.
std::filesystem::path dated_copy_path(const std::filesystem::path& folder, QDate day);
// The copies in `folder`, the newest first; other files are not copies.
std::vector<DatedCopy> dated_copies(const std::filesystem::path& folder);
std::optional<DatedCopy> newest_copy(const std::filesystem::path& folder);

// Of the days that have copies, those to keep on `today`: every day of the last 30, the newest
// of each of the last twelve months, the newest of all, and any later than today (a clock set
// back must not cost a copy).
std::vector<QDate> days_to_keep(std::vector<QDate> days, QDate today);
// Removes the copies in `folder` that days_to_keep does not keep.
void remove_old_copies(const std::filesystem::path& folder, QDate today);

// Makes the copy of `day` of the shop's file in copies_folder(), in place of one made earlier
// that day, and then removes the copies no longer kept.
CheckedCopy make_daily_copy(QDate day, const std::atomic<bool>& stop);
