/*
 * Adds up the lines' stored subtotals; an empty bill totals 0.0.
 */
#include "store/bill_line.h"

double bill_total(const BillLines& lines)
{
    double total = 0.0;
    for (const auto& line : lines)
        total += line.subtotal;
    return total;
}
