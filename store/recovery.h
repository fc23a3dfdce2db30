#pragma once

#include "store/daily_copies.h"

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

// Going on from a good copy of the shop's damaged file takes two steps. The first puts the copy
// in the file's place and keeps the damaged file beside it, untouched; it is recorded on disk
// (business_data.db.read-back) before anything moves. The second reads back from the damaged file
// whatever it still holds that the copy does not, and only when that is done does the record go.
// A read-back cut short (a full disk, a kill, a power cut) is found by the next start and can
// be done again: it takes nothing twice.

// A read-back begun: what it is to read, and from where.
struct ReadBack {
    QDate copy_day;
    std::filesystem::path damaged_file; // where the damaged file is kept
    std::int64_t copy_last_bill = 0;    // the copy's highest numbers
    std::int64_t copy_last_line = 0;
    std::int64_t copy_last_item = 0;
};

// What a read-back brought back from the damaged file.
struct Recovery {
    QDate copy_day;
    std::filesystem::path damaged_file;
    bool damaged_file_readable = false;  // whether anything in it could be read
    bool first_page_from_copy = false;   // its first page was unreadable, and the copy's read in
                                         // its place
    std::int64_t bills = 0;              // bills later than the copy's last, read back
    std::int64_t lines = 0;              // their lines
    std::int64_t renumbered = 0;         // of them, bills given a new number, as a bill sold
                                         // since the copy was put in place holds theirs
    std::int64_t lines_without_bill = 0; // later lines whose bill could not be read
    int items_added = 0;
    int items_changed = 0;
    int items_removed = 0;
    bool settings = false;       // whether the settings were read back
    std::int64_t unreadable = 0; // rows on damaged pages, as the numbers around them count them
    bool uncounted_loss = false; // a damaged part whose rows cannot be counted (the end of a
                                 // table, or numbers garbled)
};

// Thrown by read_back when it is stopped or runs past its time; the read-back stays to be done.
struct ReadBackCutShort {};

// Puts the good copy `copy` in the place of the shop's damaged file, which is kept beside,
// renamed for the moment `now`. Throws when the copy cannot be put in place; the damaged file is
// then back where it was and nothing is recorded.
ReadBack put_copy_in_place(const DatedCopy& copy, const QDateTime& now);

// The same with the first of usable_copies() that can be put in place: one that fails its check
// as it is copied is passed over for the next. Throws the last failure where none can be.
ReadBack put_best_copy_in_place(const QDateTime& now);

// The read-back a start must finish, if one was begun and not done.
std::optional<ReadBack> unfinished_read_back();

// Reads back from `begun.damaged_file`, row by row, every row SQLite can still read that the shop's
// file lacks: each bill numbered above the copy's last, with its own number where that is free,
// and its lines; every item as it last stood; the settings. A damaged page costs the rows on it,
// and no more. All of it is written at once, or nothing is: a failure to write (a full disk)
// throws SQLite's exception, and `stop` or `allowed` running out throws ReadBackCutShort, with
// the read-back still recorded. `bills_read` counts the bills as they are read.
Recovery read_back(const ReadBack& begun, const std::atomic<bool>& stop,
                   std::chrono::steady_clock::duration allowed,
                   std::atomic<std::int64_t>* bills_read = nullptr);

// Both steps at once, with all the time they need.
Recovery go_on_from_copy(const DatedCopy& copy, const QDateTime& now);
