#pragma once

#include <QString>

#include <optional>

// Reads a typed price: white space of any kind, an optional sign, decimal digits of any script
// with an optional point (at least one digit in all), an optional exponent, white space again.
// No commas, no underscores, no words for infinity or not-a-number. A value beyond the range
// of a double is refused, so a price is always a finite number; one too small to represent
// reads as zero.
std::optional<double> read_price(const QString& text);
