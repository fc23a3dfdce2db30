#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

// One of the program's tables as a damaged file may still hold it.
struct TableShape {
    const char* name;
    const char* id;      // the column that is the row's number
    const char* columns; // every column, the id first, as the program creates the table
    int column_count;
};

inline constexpr TableShape bills_shape{"bills", "bill_id", "bill_id, date, time, total", 4};
inline constexpr TableShape lines_shape{"bill_items", "id",
                                        "id, bill_id, item_name, price, qty, subtotal", 6};
inline constexpr TableShape menu_shape{"menu", "id", "id, item_name, price", 3};
inline constexpr TableShape settings_shape{"settings", "id", "id, name, phone, gst, currency", 5};

// What a walk over a damaged table found.
struct RowsWalked {
    std::int64_t rows = 0;       // rows read and handed on
    std::int64_t unreadable = 0; // rows stepped over, as the numbers on either side count them
    int stretches = 0;           // damaged stretches stepped over
    bool end_unreadable = false; // the table's end could not be read: how many rows it held
                                 // there is not known
};

// Thrown when a walk is told to stop or passes its deadline; what was handed on stands.
struct WalkCutShort {};

// Reads every row of `table` numbered `first` or higher that SQLite can still read from `db`,
// in the order of their numbers, handing each to `take` as the statement holds it (column 0 is
// the number). A damaged page is stepped over: the walk finds the next number whose page reads
// and goes on from there. It never runs forever: each row handed on has a higher number than the
// one before, and at `deadline`, or when `stop` is set, it throws WalkCutShort.
RowsWalked walk_rows(SQLite::Database& db, const TableShape& table, std::int64_t first,
                     const std::function<void(const SQLite::Statement&)>& take,
                     const std::atomic<bool>& stop, std::chrono::steady_clock::time_point deadline);
