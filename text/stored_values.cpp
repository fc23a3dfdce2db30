/*
 * Checks text against the fixed shapes of a stored date and time, and reads amounts as finite
 * numbers. Both shape checks test length and separators first, then parse fields through one digit
 * reader and check their ranges.
 */
#include "text/stored_values.h"

#include <QByteArray>

#include <cmath>

namespace {

// Reads without a bounds check, so callers must test the size first; on false, `value` holds only
// the digits before the bad one.
bool digits(std::string_view text, std::size_t from, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t at = from; at < from + count; ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
        value = value * 10 + (text[at] - '0');
    }
    return true;
}

bool leap_year(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

bool is_stored_date(std::string_view text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(text, 0, 4, year) ||
        !digits(text, 5, 2, month) || !digits(text, 8, 2, day))
        return false;
    if (year == 0 || month < 1 || month > 12 || day < 1)
        return false;
    constexpr int days_in[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // For 2026-02-29, 2026 % 4 is 2, so `last` is 28 and the date is refused; 2024-02-29 passes.
    const int last = month == 2 && leap_year(year) ? 29 : days_in[month - 1];
    return day <= last;
}

bool is_stored_time(std::string_view text)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && digits(text, 0, 2, hours) &&
           digits(text, 3, 2, minutes) && digits(text, 6, 2, seconds) && hours < 24 &&
           minutes < 60 && seconds < 60;
}

std::optional<double> amount_in_text(std::string_view text)
{
    bool is_number = false;
    const double value =
        QByteArray(text.data(), static_cast<qsizetype>(text.size())).trimmed().toDouble(&is_number);
    if (!is_number || !std::isfinite(value))
        return std::nullopt;
    return value;
}
