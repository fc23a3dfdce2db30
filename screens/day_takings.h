#pragma once

#include "store/bill_store.h"
#include "store/record_rows.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

// A day's takings on the History screen, worked out from the bills it lists (newest first) and
// the file. A day's bills are taken to be one run of rows, as a clock that goes forwards stores
// them: the figures then cost the day's bills and not the whole table.

struct BillRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// The bill numbers of the run of rows dated as `row` is, around it.
BillRange day_around(const RecordRows& bills, std::size_t row);

// The first row, from the newest, dated `date` ("2026-12-17"), looked for among the rows dated
// no earlier.
std::optional<std::size_t> first_row_dated(const RecordRows& bills, const QString& date);

// "17-12-2026" for a stored "2026-12-17"; another stored text as it is.
QString shown_day(const QString& stored_date);

// "15-12-2026: 37 bills, ₹10210.00", with a note of totals that are no number; `heading` stands
// before it ("Today, 17-12-2026").
QString takings_line(const QString& heading, const DayTakings& takings,
                     const QString& shown_currency);
