#pragma once

#include "store/bill_line.h"
#include "store/record_rows.h"

#include <QDateTime>

#include <cstdint>

// Stores the bill and all its lines in one transaction, dated by `moment`, and returns its
// bill number. Either the bill and every line become visible together, or nothing is stored.
std::int64_t store_bill(const BillLines& lines, const QDateTime& moment);

// Every stored bill as number, date and total, newest first.
RecordRows load_bill_rows();
