/*
 * Screens and converts typed quantities. An empty text reads as whole number 0 in the second
 * function, so the first has to be asked before it.
 */
#include "text/quantity_input.h"

#include <QList>

#include <limits>

bool is_quantity_text(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const uint code_point : text.toUcs4()) {
        if (QChar::digitValue(code_point) < 0)
            return false;
    }
    return true;
}

QuantityValue read_quantity_value(const QString& text)
{
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    bool too_large = false;
    for (const uint code_point : text.toUcs4()) {
        if (QChar::category(code_point) != QChar::Number_DecimalDigit)
            return {QuantityValue::Kind::not_decimal, 0};
        const int digit = QChar::digitValue(code_point);
        // Tested before multiplying, since signed overflow is undefined: after 922337203685477580
        // a 7 still fits, an 8 does not. The loop goes on, so a later non-decimal digit outranks
        // out_of_range.
        if (value > (largest - digit) / 10)
            too_large = true;
        else
            value = value * 10 + digit;
    }
    if (too_large)
        return {QuantityValue::Kind::out_of_range, 0};
    return {QuantityValue::Kind::whole_number, value};
}
