#include "store/bill_store.h"

#include "store/database.h"

#include <string>

std::int64_t store_bill(const BillLines& lines, const QDateTime& moment)
{
    auto db = open_db();
    const double total = bill_total(lines);
    SQLite::Transaction transaction(db);

    SQLite::Statement bill(db, "INSERT INTO bills (date, time, total) VALUES (?, ?, ?)");
    // Formats of the C locale, whatever the desktop's language: "2026-12-16" and "19:05:42".
    bind_text(bill, 1, moment.toString(u"yyyy-MM-dd"));
    bind_text(bill, 2, moment.toString(u"HH:mm:ss"));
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
