#include "text/amount_text.h"

#include <array>
#include <charconv>
#include <cmath>

// std::to_chars works from the exact binary value and breaks ties to even. QString::number and
// QLocale round ties away from zero, which would show 0.125 as 0.13.

QString format_amount(double amount)
{
    // The longest fixed-point double has 309 integer digits.
    std::array<char, 400> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), amount, std::chars_format::fixed, 2);
    QString formatted = QString::fromLatin1(text.data(), end.ptr - text.data());
    // A negative zero, or a negative amount that rounds to zero, reads "0.00" on a receipt.
    if (formatted == QLatin1String("-0.00"))
        formatted.remove(0, 1);
    return formatted;
}

std::string_view format_real(double value, RealTextRoom& room)
{
    // Plain decimals from 0.0001 up to below 1e16, where the shortest fixed form stays short and
    // keeps every significant digit; exponent form only beyond, where fixed would run to zeros.
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const auto end =
        std::to_chars(room.data(), room.data() + room.size(), value,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return {room.data(), static_cast<std::size_t>(end.ptr - room.data())};
}

QString format_real(double value)
{
    RealTextRoom room;
    const std::string_view text = format_real(value, room);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
