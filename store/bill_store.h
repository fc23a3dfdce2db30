#pragma once

#include "store/bill_line.h"
#include "store/record_rows.h"

#include <QDateTime>

#include <cstdint>
#include <string>
#include <vector>

// Stores the bill and all its lines in one transaction, dated by `moment`, and returns its
// bill number. Either the bill and every line become visible together, or nothing is stored.
std::int64_t store_bill(const BillLines& lines, const QDateTime& moment);

// Every stored bill as number, date and total, newest first.
RecordRows load_bill_rows();

// The takings of one day: how many bills, the sum of their totals that are stored as numbers,
// and how many are not.
struct DayTakings {
    std::int64_t bills = 0;
    double total = 0.0;
    std::int64_t unreadable_totals = 0;
};
// The bills dated `date` ("2026-12-17") among the bill numbers `first` to `last`, their totals
// added by SQLite in the order of the bill numbers. The range is read along the primary key, so
// a day costs its own bills, not the whole table.
DayTakings load_day_takings(const QString& date, std::int64_t first, std::int64_t last);

// How many of the newest `lines` stored bill lines bear each item name: the name's stored bytes
// and its count, in no particular order.
struct NameSales {
    std::string name;
    std::uint32_t count = 0;
};
std::vector<NameSales> load_recent_sales(int lines);
