#pragma once

#include <QString>

#include <cstdint>

// A quantity qualifies when it is not empty and every code point is a digit in Unicode's sense:
// numeric type decimal (the digits of every script) or digit (superscript and circled digits
// too). Signs, spaces and points do not.
bool is_quantity_text(const QString& text);

struct QuantityValue {
    enum class Kind {
        whole_number,
        not_decimal,  // holds a superscript, circled or other non-decimal digit
        out_of_range, // beyond the signed 64-bit range of a stored quantity
    };
    Kind kind = Kind::not_decimal;
    std::int64_t value = 0;
};

// The value of a qualifying quantity: decimal digits of any script count with their digit
// value, and leading zeros are allowed.
QuantityValue read_quantity_value(const QString& text);
