// Every record of a table read for display, beside a plain read of the same rows in one
// statement: a large table is read in two halves at once, and comes back whole, in order, and as
// the file stood at one moment, also while another connection writes.

#include "store/bill_store.h"
#include "store/menu_store.h"
#include "store/schema.h"
#include "store_support.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <set>
#include <thread>

namespace {

// The rows as shown: number, text, and the real or what stands for it.
struct Shown {
    std::int64_t id;
    std::string text;
    RecordRow::Stored stored;
    double value;
    QString shown_value;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> shown(const RecordRows& rows)
{
    std::vector<Shown> all;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        all.push_back({rows[row].id, std::string(rows.bytes(row)), rows[row].stored,
                       rows[row].value, rows.shown_value(row)});
    }
    return all;
}

std::vector<Shown> read_plainly(const char* select)
{
    auto db = fresh_connection();
    SQLite::Statement query(db, select);
    std::vector<Shown> all;
    while (query.executeStep()) {
        const SQLite::Column value = query.getColumn(2);
        const RecordRow::Stored stored = value.isText()   ? RecordRow::Stored::text
                                         : value.isBlob() ? RecordRow::Stored::blob
                                         : value.isNull() ? RecordRow::Stored::null
                                                          : RecordRow::Stored::number;
        QString shown_value;
        if (stored == RecordRow::Stored::text)
            shown_value = QString::fromUtf8(value.getString());
        if (stored == RecordRow::Stored::blob)
            shown_value =
                "x'" +
                QByteArray(static_cast<const char*>(value.getBlob()), value.getBytes()).toHex() +
                "'";
        all.push_back({query.getColumn(0).getInt64(), query.getColumn(1).getString(), stored,
                       stored == RecordRow::Stored::number ? value.getDouble() : 0.0, shown_value});
    }
    return all;
}

} // namespace

class TestRecordRows : public QObject {
    Q_OBJECT

private slots:
    void tables_come_back_whole_and_in_order_data();
    void tables_come_back_whole_and_in_order();
    void names_saved_again_in_the_other_half_are_replaced();
    void a_table_written_meanwhile_is_read_as_it_stood();
    void reads_at_once_come_back_whole();
};

void TestRecordRows::tables_come_back_whole_and_in_order_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("write_ahead_log");
    // Statements that fill both tables, numbered from 1 unless they say otherwise.
    const QString counted = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    const auto menu_and_bills = [&counted](int rows, const QString& id, const QString& price) {
        return counted.arg(rows) + "INSERT INTO menu (id, item_name, price) SELECT " + id +
               ", 'Item ' || i, " + price + " FROM n; " + counted.arg(rows) +
               "INSERT INTO bills (bill_id, date, total) SELECT " + id + ", 'day ' || i, " + price +
               " FROM n";
    };
    QTest::newRow("none") << QString() << false;
    QTest::newRow("one") << menu_and_bills(1, "i", "2.5") << false;
    QTest::newRow("too few to halve") << menu_and_bills(19'999, "i", "i / 4.0") << false;
    QTest::newRow("halved") << menu_and_bills(50'001, "i", "i / 4.0") << false;
    // Values stored as no number, in both halves: what stands for them follows their rows.
    QTest::newRow("texts, blobs and nulls in both halves")
        << menu_and_bills(40'000, "i",
                          "CASE i % 997 WHEN 0 THEN 'text ' || i WHEN 1 THEN x'00ff' "
                          "WHEN 2 THEN NULL ELSE i END")
        << false;
    QTest::newRow("numbers with gaps and below zero")
        << menu_and_bills(30'000, "CASE WHEN i < 100 THEN -i ELSE i * i END", "i") << false;
    QTest::newRow("the middle number stored") << menu_and_bills(30'001, "i", "i") << false;
    QTest::newRow("write-ahead log") << menu_and_bills(30'000, "i", "i") << true;
}

void TestRecordRows::tables_come_back_whole_and_in_order()
{
    QFETCH(QString, rows);
    QFETCH(bool, write_ahead_log);
    TempHome home;
    init_db(shop_file());
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        if (write_ahead_log)
            db.exec("PRAGMA journal_mode = WAL");
        if (!rows.isEmpty())
            db.exec(rows.toStdString());
    }
    QCOMPARE(shown(load_menu_rows(shop_file())),
             read_plainly("SELECT id, item_name, price FROM menu ORDER BY rowid"));
    QCOMPARE(shown(load_bill_rows(shop_file())),
             read_plainly("SELECT bill_id, date, total FROM bills ORDER BY bill_id DESC"));
}

void TestRecordRows::names_saved_again_in_the_other_half_are_replaced()
{
    TempHome home;
    init_db(shop_file());
    fresh_connection(SQLite::OPEN_READWRITE)
        .exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
              "INSERT INTO menu (item_name, price) SELECT 'Item ' || (i * 7919 % 30011), i FROM n");
    const std::vector<Shown> plain = read_plainly("SELECT id, item_name, price FROM menu");
    std::vector<bool> replaced(plain.size(), false);
    std::set<std::string> later;
    for (std::size_t row = plain.size(); row-- > 0;)
        replaced[row] = !later.insert(plain[row].text).second;
    QCOMPARE(replaced_rows(load_menu_rows(shop_file())), replaced);
}

void TestRecordRows::a_table_written_meanwhile_is_read_as_it_stood()
{
    TempHome home;
    init_db(shop_file());
    constexpr int items = 40'000;
    fresh_connection(SQLite::OPEN_READWRITE)
        .exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
              std::to_string(items) +
              ") INSERT INTO menu (id, item_name, price) SELECT i, "
              "'Item ' || i, 0 FROM n");
    // Another connection prices the first and the last item alike, each time in one
    // transaction, once after each read, and so while the next is under way: a read that saw
    // one and not the other mixed two moments.
    std::atomic<int> reads = 0;
    std::atomic<int> commits = 0;
    std::jthread writer([&reads, &commits](const std::stop_token& stop) {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.setBusyTimeout(10'000);
        for (int price = 1; !stop.stop_requested(); ++price) {
            reads.wait(price - 1);
            if (stop.stop_requested())
                return;
            db.exec("UPDATE menu SET price = " + std::to_string(price) + " WHERE id IN (1, " +
                    std::to_string(items) + ")");
            ++commits;
        }
    });
    const auto stop_writing = qScopeGuard([&writer, &reads] {
        writer.request_stop();
        ++reads;
        reads.notify_all();
    });
    for (int read = 0; read < 100; ++read) {
        const RecordRows rows = load_menu_rows(shop_file());
        QCOMPARE(rows.size(), std::size_t{items});
        QCOMPARE(rows[0].value, rows[items - 1].value);
        ++reads;
        reads.notify_all();
    }
    QVERIFY(commits > 50);
}

void TestRecordRows::reads_at_once_come_back_whole()
{
    TempHome home;
    init_db(shop_file());
    fresh_connection(SQLite::OPEN_READWRITE)
        .exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
              "INSERT INTO menu (item_name, price) SELECT 'Item ' || i, i FROM n");
    const std::vector<Shown> plain =
        read_plainly("SELECT id, item_name, price FROM menu ORDER BY rowid");
    // Three threads reading at once, while one thread reads later halves: most reads find it
    // taken and read their own.
    std::atomic<int> whole = 0;
    {
        std::vector<std::jthread> readers;
        for (int reader = 0; reader < 3; ++reader) {
            readers.emplace_back([&] {
                for (int read = 0; read < 10; ++read)
                    whole += shown(load_menu_rows(shop_file())) == plain ? 1 : 0;
            });
        }
    }
    QCOMPARE(whole.load(), 30);
}

QTEST_MAIN(TestRecordRows)
#include "test_record_rows.moc"
