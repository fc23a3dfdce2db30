#pragma once

#include "store/bill_line.h"
#include "store/record_rows.h"
#include "store/shop_file.h"

#include <QDateTime>

#include <cstdint>
#include <string>
#include <vector>

// Stores the bill and all its lines in one transaction, dated by `moment`, and returns its
// bill number. Either the bill and every line become visible together, or nothing is stored.
std::int64_t store_bill(const ShopFile& shop, const BillLines& lines, const QDateTime& moment);

// Every stored bill as number, date and total, newest first.
RecordRows load_bill_rows(const ShopFile& shop);

// How many of the newest `lines` stored bill lines bear each item name: the name's stored bytes
// and its count, in no particular order.
struct NameSales {
    std::string name;
    std::uint32_t count = 0;
};
std::vector<NameSales> load_recent_sales(const ShopFile& shop, int lines);
