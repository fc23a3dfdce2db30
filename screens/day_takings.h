#pragma once

#include "store/record_rows.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The takings of one day: how many bills, the sum of their totals that are numbers, and how many
// are not.
struct DayTakings {
    std::int64_t bills = 0;
    double total = 0.0;
    std::int64_t unreadable_totals = 0;
};

// The takings of every day the listed bills bear, worked out in one pass over them: each bill
// counts on the day stored with it, wherever its number stands (a clock set back for a bill
// splits no day). Totals are added in the order of the bill numbers, as SQLite adds them.
class TakingsByDay {
public:
    TakingsByDay() = default;
    explicit TakingsByDay(const RecordRows& bills_newest_first);

    // The takings of the stored date `date` ("2026-12-17"); none where no bill bears it.
    DayTakings of(std::string_view date) const;

private:
    std::unordered_map<std::string, DayTakings> days_;
};

// "17-12-2026" for a stored "2026-12-17"; another stored text as it is.
QString shown_day(const QString& stored_date);

// "15-12-2026: 37 bills, ₹10210.00", with a note of totals that are no number, and a sum too
// large to tell said as such; `heading` stands before it ("Today, 17-12-2026").
QString takings_line(const QString& heading, const DayTakings& takings,
                     const QString& shown_currency);
