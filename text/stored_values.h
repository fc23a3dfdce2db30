#pragma once

#include <optional>
#include <string_view>

// The values the program writes into a bill's row, told apart from other bytes: a row read back
// from a damaged file is taken as a bill only where its values are such.

// A day as the program stores it, "2026-12-17": four, two and two digits, a day of the calendar.
bool is_stored_date(std::string_view text);

// A time of the day as the program stores it, "09:05:30".
bool is_stored_time(std::string_view text);

// The number a stored text stands for, as the takings add it up: a finite decimal, white space
// around it aside ("12.5", " 40 "). None for any other text.
std::optional<double> amount_in_text(std::string_view text);
