#include "store/bill_store.h"

#include "store/database.h"
#include "store/file_trouble.h"
#include "store/store_tr.h"

#include <QCoreApplication>

#include <stdexcept>
#include <string>

namespace {

// Whether the bill `bill_id` and, after the line row `lines_before`, its lines are stored as
// written.
bool stored_as_written(SQLite::Database& db, std::int64_t bill_id, std::int64_t lines_before,
                       const QDateTime& moment, double total, const BillLines& lines)
{
    SQLite::Statement bill(db, "SELECT date, time, total FROM bills WHERE bill_id = ?");
    bill.bind(1, bill_id);
    if (!bill.executeStep() || column_text(bill.getColumn(0)) != moment.toString(u"yyyy-MM-dd") ||
        column_text(bill.getColumn(1)) != moment.toString(u"HH:mm:ss") ||
        bill.getColumn(2).isNull() || bill.getColumn(2).getDouble() != total || bill.executeStep())
        return false;

    // Every line row written since the bill's began, found along the rows' own order, however
    // many are stored: there is no index on bill_id.
    SQLite::Statement stored(db, "SELECT item_name, price, qty, subtotal, bill_id FROM bill_items "
                                 "WHERE rowid > ? ORDER BY rowid");
    stored.bind(1, lines_before);
    for (const BillLine& line : lines) {
        if (!stored.executeStep() || stored.getColumn(4).getInt64() != bill_id)
            return false;
        const SQLite::Column name = stored.getColumn(0);
        const char* utf8 = name.getText();
        const QByteArray written = line.name.toUtf8();
        // A column that another program declared of another type may hold the same value in
        // another form; the value is what counts.
        const auto differs = [&](int column, double value) {
            return stored.getColumn(column).isNull() ||
                   stored.getColumn(column).getDouble() != value;
        };
        if (name.isNull() || QByteArrayView(utf8, name.getBytes()) != QByteArrayView(written) ||
            differs(1, line.price) || stored.getColumn(2).isNull() ||
            stored.getColumn(2).getInt64() != line.qty || differs(3, line.subtotal))
            return false;
    }
    return !stored.executeStep();
}

} // namespace

std::int64_t store_bill(const ShopFile& shop, const BillLines& lines, const QDateTime& moment)
{
    auto db = open_db(shop);
    const double total = bill_total(lines);
    SQLite::Transaction transaction(db);

    SQLite::Statement bill(db, "INSERT INTO bills (date, time, total) VALUES (?, ?, ?)");
    // Formats of the C locale, whatever the desktop's language: "2026-12-16" and "19:05:42".
    bind_text(bill, 1, moment.toString(u"yyyy-MM-dd"));
    bind_text(bill, 2, moment.toString(u"HH:mm:ss"));
    bill.bind(3, total);
    bill.exec();
    const std::int64_t bill_id = db.getLastInsertRowid();
    const std::int64_t lines_before =
        db.execAndGet("SELECT coalesce(max(rowid), 0) FROM bill_items").getInt64();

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

    // Read back before the commit: in a file of another program's making, a trigger could remove
    // or change what was written, or `bills` be a view that keeps nothing, and the bill must not
    // be confirmed unless it is there as it was meant to be.
    if (!stored_as_written(db, bill_id, lines_before, moment, total, lines))
        throw FailureInWords::in<store::Tr>(
            QT_TRANSLATE_NOOP("Store", "the database did not keep the bill as it was written (a "
                                       "trigger or a view of another program's?), so it was not "
                                       "saved."));
    transaction.commit();
    return bill_id;
}

RecordRows load_bill_rows(const ShopFile& shop)
{
    return load_record_rows(shop, {"bill_id, date, total", "bills", "bill_id", true});
}

std::vector<NameSales> load_recent_sales(const ShopFile& shop, int lines)
{
    auto db = open_db(shop);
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
