#include "store/bill_store.h"

#include "store/database.h"

#include <cstdio>
#include <string>

namespace {

std::string strftime_text(const char* format, int a, int b, int c)
{
    char text[32];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

} // namespace

std::int64_t store_bill(const BillLines& lines, const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();

    auto db = open_db();
    const double total = bill_total(lines);
    SQLite::Transaction transaction(db);

    SQLite::Statement bill(db, "INSERT INTO bills (date, time, total) VALUES (?, ?, ?)");
    bill.bind(1, strftime_text("%04d-%02d-%02d", date.year(), date.month(), date.day()));
    bill.bind(2, strftime_text("%02d:%02d:%02d", time.hour(), time.minute(), time.second()));
    bill.bind(3, total);
    bill.exec();
    const std::int64_t bill_id = db.getLastInsertRowid();

    SQLite::Statement line_insert(db, "INSERT INTO bill_items (bill_id, item_name, price, qty, "
                                      "subtotal) VALUES (?, ?, ?, ?, ?)");
    for (const auto& line : lines) {
        line_insert.bind(1, bill_id);
        bind_text(line_insert, 2, line.name);
        line_insert.bind(3, line.price);
        line_insert.bind(4, line.qty);
        line_insert.bind(5, line.subtotal);
        line_insert.exec();
        line_insert.reset();
    }

    transaction.commit();
    return bill_id;
}

RecordRows load_bill_rows()
{
    return load_record_rows("SELECT bill_id, date, total FROM bills ORDER BY bill_id DESC");
}
