#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One line of the bill being composed. The subtotal is computed once, when the line is added.
struct BillLine {
    QString name;
    double price = 0.0;
    std::int64_t qty = 0;
    double subtotal = 0.0;

    bool operator==(const BillLine&) const = default;
};

using BillLines = std::vector<BillLine>;

// The sum of the subtotals, added in bill order starting from zero, so that the preview, the
// label and the stored bill all agree to the last bit.
inline double bill_total(const BillLines& lines)
{
    double total = 0.0;
    for (const auto& line : lines)
        total += line.subtotal;
    return total;
}
