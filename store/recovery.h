#pragma once

#include "store/daily_copies.h"

#include <QDateTime>

#include <filesystem>

// What going on from a copy brought back from the damaged file.
struct Recovery {
    QDate copy_day;
    std::filesystem::path damaged_file; // where the damaged file is kept
    bool damaged_file_readable = false; // whether anything in it could be read
    int bills = 0;                      // bills later than the copy's last, read back
    int lines = 0;                      // their lines
    int items = 0;                      // items added since the copy, read back
    bool settings = false;              // whether the settings were read back
    int unreadable = 0;                 // rows that could not be read
};

// Puts the good copy `copy` in the place of the shop's damaged file, and then reads back from
// the damaged file, row by row, whatever it still holds that the copy does not: every bill and
// bill line numbered above the copy's last, with its own number, every item as it last stood,
// and the settings. A damaged page costs the rows on it, and no more. The damaged file is kept
// beside, renamed for the moment `now`, and never changed beyond what SQLite does on opening it.
// Throws when the copy cannot be put in place; the damaged file is then back where it was.
Recovery go_on_from_copy(const DatedCopy& copy, const QDateTime& now);
