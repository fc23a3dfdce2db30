#pragma once

#include "store/daily_copies.h"
#include "store/shop_file.h"

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Going on from a good copy of the shop's damaged file takes two steps. The first puts the copy
// in the file's place and keeps the damaged file beside it, untouched; it is recorded on disk
// (business_data.db.read-back) before anything moves, and once the copy stands, in the shop's
// file itself, which from then on also notes each item and setting the shopkeeper changes. The
// second reads back from the damaged file whatever it still holds that the copy does not, and
// only when that is done does the record go. A read-back cut short (a full disk, a kill, a power
// cut) is found by the next start and can be done again: it takes nothing twice.

// A read-back begun: what it is to read, and from where.
struct ReadBack {
    QDate copy_day;                     // not known for a damaged file found without a record
    std::filesystem::path damaged_file; // where the damaged file is kept
    std::int64_t copy_last_bill = 0;    // the copy's highest numbers
    std::int64_t copy_last_line = 0;
    std::int64_t copy_last_item = 0;
    // False for a damaged file found beside the shop's file with no record of its read-back:
    // every bill in it is read, those the shop's file already holds passed over, and every item
    // and setting the shop's file holds stands as it is.
    bool recorded = true;
};

// What a read-back brought back from the damaged file.
struct Recovery {
    QDate copy_day;
    std::filesystem::path damaged_file;
    bool damaged_file_readable = false;   // whether anything in it could be read
    bool first_page_from_copy = false;    // its first page was unreadable, and the copy's read in
                                          // its place
    bool already_read_back = false;       // an earlier read-back had brought it all back
    std::int64_t pages_missing = 0;       // the file was cut short by so many pages
    std::int64_t bills = 0;               // bills later than the copy's last, read back
    std::int64_t lines = 0;               // their lines
    std::int64_t renumbered = 0;          // of them, bills given a new number, as a bill sold
                                          // since the copy was put in place holds theirs
    std::int64_t bills_already_held = 0;  // bills the shop's file held already, passed over
    std::int64_t rows_refused = 0;        // rows read that are no bill or line the program
                                          // writes (a damaged page's bytes): never stored
    std::int64_t lines_without_bill = 0;  // later lines whose bill could not be read
    double lines_without_bill_amount = 0; // their subtotals added up
    std::filesystem::path lines_without_bill_file; // where they are kept, one line a row
    int items_added = 0;
    int items_changed = 0;
    int items_removed = 0;
    int items_kept = 0;          // changed in the shop since the copy stood: they stand so
    bool settings = false;       // whether the settings were read back
    bool settings_kept = false;  // changed in the shop since the copy stood: they stand so
    std::int64_t unreadable = 0; // rows on damaged pages, as the numbers around them count them
    bool uncounted_loss = false; // a damaged part whose rows cannot be counted (the end of a
                                 // table, or numbers garbled)
};

// Thrown by read_back when it is stopped or runs past its time; the read-back stays to be done.
struct ReadBackCutShort {};

// Thrown where no copy of the shop's file passes its check; what() says so in the shopkeeper's
// words, and `failures` what each copy failed, as SQLite and the system say it.
struct NoGoodCopy : FailureInWords {
    NoGoodCopy(const FailureInWords& words, std::string failed)
        : FailureInWords(words)
        , failures(std::move(failed))
    {
    }
    std::string failures;
};

// Puts the good copy `copy` in the place of the shop's damaged file, which is kept beside,
// renamed for the moment `now`. Throws when the copy cannot be put in place; the damaged file is
// then back where it was and nothing is recorded.
ReadBack put_copy_in_place(const ShopFile& shop, const DatedCopy& copy, const QDateTime& now);

// The same with the first of usable_copies() that can be put in place: one that fails its check
// as it is copied is passed over for the next. Throws NoGoodCopy where none can be.
ReadBack put_best_copy_in_place(const ShopFile& shop, const QDateTime& now);

// The read-backs a start must finish: those begun and not done, and any damaged file kept
// beside the shop's file, with no record, that holds a bill numbered above the shop's last.
// None for a damaged file the shopkeeper has left (leave_damaged_file).
std::vector<ReadBack> unfinished_read_backs(const ShopFile& shop);

// Records that the shopkeeper is done with the damaged file of `begun`: it is kept where it is,
// and no start asks about it again.
void leave_damaged_file(const ShopFile& shop, const ReadBack& begun);

// Reads back from `begun.damaged_file`, row by row, every row SQLite can still read that the shop's
// file lacks: each bill numbered above the copy's last, up to the highest number the damaged file
// has given, whose values are such as the program writes, with its own number where that is
// free, and its lines; every item as it last stood, and the settings, but for those changed in
// the shop since. Lines whose bill is lost are written beside the damaged file
// (lines_without_bill_file). A damaged page costs the rows on it,
// and no more. All of it is written at once, or nothing is: a failure to write (a full disk)
// throws SQLite's exception, and `stop` or `allowed` running out throws ReadBackCutShort, with
// the read-back still recorded. `bills_read` counts the bills as they are read.
Recovery read_back(const ShopFile& shop, const ReadBack& begun, const std::atomic<bool>& stop,
                   std::chrono::steady_clock::duration allowed,
                   std::atomic<std::int64_t>* bills_read = nullptr);
