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

std::vector<NameSales> load_recent_sales(int lines)
{
    auto db = open_db();
    // The newest lines are the highest ids, read backwards along the primary key: no more than
    // `lines` rows are visited however many are stored.
    SQLite::Statement query(db, "SELECT item_name, COUNT(*) FROM (SELECT item_name FROM "
                                "bill_items ORDER BY id DESC LIMIT ?) GROUP BY item_name");
    query.bind(1, lines);
    std::vector<NameSales> sales;
    while (query.executeStep()) {
        const SQLite::Column name = query.getColumn(0);
        if (name.isNull())
            continue;
        // The text first: SQLite counts its bytes once it has made it.
        const char* utf8 = name.getText();
        sales.push_back({std::string(utf8, static_cast<std::size_t>(name.getBytes())),
                         static_cast<std::uint32_t>(query.getColumn(1).getInt64())});
    }
    return sales;
}
