#pragma once

#include "store/file_trouble.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// A complete copy of a database file, made while the program goes on using the file.
struct CheckedCopy {
    enum class Result { good, damaged, failed, stopped };
    Result result = Result::failed;
    std::filesystem::path file; // the copy, once it is good
    std::uintmax_t bytes = 0;
    std::string reason; // why the copy is not good, in English, for standard error
    // The program's own words for why, in the desktop's language, which the window shows as they
    // are; empty where the reason is SQLite's or the system's.
    QString words;
    FileTrouble trouble = FileTrouble::none;
    // The lock of the folder of copies, when it could not be taken in time and no copy was made.
    std::filesystem::path lock_not_taken;
    // The folder of copies, when the copy was made there but the folder could not be listed:
    // no old copy was removed, and none can be found to go on from.
    std::filesystem::path copies_unlisted;
};

// What a copy of the shop's file holds, as its owner is told.
struct BillsHeld {
    std::int64_t bills = 0;
    std::string newest_date; // "%Y-%m-%d", empty without bills
};

// Reads how many bills the database at `file` holds, and the newest one's date.
BillsHeld bills_held(const std::filesystem::path& file);

// Copies the database at `from` to `to` through SQLite's online backup a few pages at a time,
// letting go of `from` between steps, so that a save waits for one step at most and a save
// made meanwhile is in the copy. The copy is written under a temporary name (`to` with ".part")
// and renamed to `to` only once SQLite's integrity check finds it sound, so a half-written or
// damaged copy never stands under a good copy's name. A copy that fails its check is told as
// damaged where `from` fails SQLite's quick check too, and otherwise as a failure of the disk it
// was written to. `stop` ends it early, leaving no copy.
CheckedCopy make_checked_copy(const std::filesystem::path& from, const std::filesystem::path& to,
                              const std::atomic<bool>& stop);

// Its three steps, one after the other. Each that ends the copy returns its result, and leaves
// nothing of it; nothing where the copy goes on. The copy under its temporary name:
std::optional<CheckedCopy> copy_unchecked(const std::filesystem::path& from,
                                          const std::filesystem::path& to,
                                          const std::atomic<bool>& stop);
// Its check, and where it fails, whether the copy or `from` is to blame:
std::optional<CheckedCopy> check_unchecked(const std::filesystem::path& from,
                                           const std::filesystem::path& to,
                                           const std::atomic<bool>& stop);
// The checked copy under its own name:
CheckedCopy put_checked_copy(const std::filesystem::path& to, const std::atomic<bool>& stop);
