#pragma once

#include <QString>

// An amount with exactly two decimals: the exact binary value rounded to the nearest hundredth,
// an exact tie going to the even digit (0.125 gives "0.12", 0.375 gives "0.38"). Zero
// carries no sign: -0.0 and -0.004 give "0.00".
QString format_amount(double amount);

// A stored number as it is: the shortest text that reads back as the same double
// ("12", "0.1", "120.5", "1e+22").
QString format_real(double value);
