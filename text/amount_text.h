#pragma once

#include <QString>

#include <array>
#include <string_view>

// An amount with exactly two decimals: the exact binary value rounded to the nearest hundredth,
// an exact tie going to the even digit (0.125 gives "0.12", 0.375 gives "0.38"). Zero
// carries no sign: -0.0 and -0.004 give "0.00".
QString format_amount(double amount);

// A stored number as it is: the shortest text that reads back as the same double, in plain
// decimals for magnitudes from 0.0001 up to below 1e16 ("12", "300000", "0.0001", "120.5",
// "0.30000000000000004") and in exponent form beyond ("1e+16", "1e-05").
QString format_real(double value);

// The same text in ASCII, written into `room`: quicker where many numbers are looked at and few
// shown.
using RealTextRoom = std::array<char, 64>;
std::string_view format_real(double value, RealTextRoom& room);
