#include "store/bill_store.h"
#include "store/business_info.h"
#include "store/daily_copies.h"
#include "store/data_path.h"
#include "store/menu_store.h"
#include "store/path_text.h"
#include "store/recovery.h"
#include "store_support.h"

#include <QDate>
#include <QFile>
#include <QTest>
#include <QTime>

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <limits>
#include <random>
#include <set>
#include <sqlite3.h>
#include <tuple>

namespace {

// The first read-back a start would finish, if any.
std::optional<ReadBack> unfinished_read_back()
{
    auto unfinished = unfinished_read_backs(shop_file());
    if (unfinished.empty())
        return std::nullopt;
    return unfinished.front();
}

// The copy is dated the day before this, and the later bills carry this date.
const QDate today(2026, 12, 17);
constexpr int bills_in_copy = 300;
constexpr int later_bills = 200;
constexpr int lines_per_bill = 3;

using BillRow = std::tuple<std::int64_t, std::string>; // number, and date, time and total
using LineRow = std::tuple<std::int64_t, std::string>; // its bill, and the item's name
// Sets make the order of reading irrelevant and keep a row found by two different reads only once.
struct Rows {
    std::set<BillRow> bills;
    std::set<LineRow> lines;
};

QByteArray bytes_of(const std::filesystem::path& file)
{
    QFile in(path_text(file));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path_text(file)));
    return in.readAll();
}

void write_bytes(const std::filesystem::path& file, const QByteArray& bytes)
{
    QFile out(path_text(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path_text(file)));
}

// Whether a bill's row, read by SQLite, holds what the program writes: a day and a time as Qt
// reads them, and a total that is a number or a text of one.
bool shaped_as_a_bill(SQLite::Statement& bill)
{
    const auto text_of = [&bill](int column) {
        return bill.getColumn(column).getType() == SQLITE_TEXT
                   ? QString::fromStdString(bill.getColumn(column).getString())
                   : QString();
    };
    bool total_is_number = bill.getColumn(3).getType() == SQLITE_INTEGER ||
                           bill.getColumn(3).getType() == SQLITE_FLOAT;
    if (bill.getColumn(3).getType() == SQLITE_TEXT)
        text_of(3).trimmed().toDouble(&total_is_number);
    return text_of(1).size() == 10 &&
           QDate::fromString(text_of(1), QStringLiteral("yyyy-MM-dd")).isValid() &&
           text_of(2).size() == 8 &&
           QTime::fromString(text_of(2), QStringLiteral("HH:mm:ss")).isValid() && total_is_number;
}

// The later bills and their lines that SQLite itself reads from `file`, each looked up by its
// number: no walk, no stepping over. Only rows shaped as the program writes them count: a damaged
// page's bytes that SQLite decodes as a row are no bill.
Rows readable_by_sqlite(const std::filesystem::path& file)
{
    Rows rows;
    try {
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        SQLite::Statement bill(db, "SELECT bill_id, date, time, total, "
                                   "date || ' ' || time || ' ' || total FROM bills "
                                   "WHERE bill_id = ?");
        for (std::int64_t number = bills_in_copy + 1; number <= bills_in_copy + later_bills;
             ++number) {
            try {
                bill.reset();
                bill.bind(1, number);
                if (bill.executeStep() && shaped_as_a_bill(bill))
                    rows.bills.emplace(number, bill.getColumn(4).getString());
            } catch (const SQLite::Exception&) {
                bill.tryReset();
            }
        }
        std::set<std::int64_t> numbers;
        for (const auto& [number, values] : rows.bills)
            numbers.insert(number);
        SQLite::Statement line(db, "SELECT bill_id, item_name FROM bill_items WHERE id = ?");
        const std::int64_t first_line = std::int64_t{bills_in_copy} * lines_per_bill + 1;
        for (std::int64_t id = first_line; id < first_line + later_bills * lines_per_bill; ++id) {
            try {
                line.reset();
                line.bind(1, id);
                if (line.executeStep() && numbers.count(line.getColumn(0).getInt64()))
                    rows.lines.emplace(line.getColumn(0).getInt64(), line.getColumn(1).getString());
            } catch (const SQLite::Exception&) {
                line.tryReset();
            }
        }
        // And what a plain read of the table, in order, gives before it meets the damage.
        SQLite::Statement all(db, "SELECT bill_id, date, time, total, "
                                  "date || ' ' || time || ' ' || total FROM bills "
                                  "WHERE bill_id > ? AND bill_id <= ? ORDER BY bill_id");
        all.bind(1, bills_in_copy);
        all.bind(2, bills_in_copy + later_bills);
        try {
            while (all.executeStep())
                if (shaped_as_a_bill(all))
                    rows.bills.emplace(all.getColumn(0).getInt64(), all.getColumn(4).getString());
        } catch (const SQLite::Exception&) {
        }
    } catch (const SQLite::Exception&) {
    }
    return rows;
}

template <typename Row> bool holds_all(const std::set<Row>& rows, const std::set<Row>& of)
{
    // std::includes needs both ranges sorted alike, which std::set guarantees. An empty second set
    // is always held, so a file with nothing readable demands nothing.
    return std::includes(rows.begin(), rows.end(), of.begin(), of.end());
}

// The later bills and their lines as the shop's file holds them, up to bill `last`.
Rows in_the_shop_file(std::int64_t last = bills_in_copy + later_bills)
{
    Rows rows;
    auto db = fresh_connection();
    SQLite::Statement bills(db, "SELECT bill_id, date || ' ' || time || ' ' || total FROM bills "
                                "WHERE bill_id > ? AND bill_id <= ?");
    bills.bind(1, bills_in_copy);
    bills.bind(2, last);
    while (bills.executeStep())
        rows.bills.emplace(bills.getColumn(0).getInt64(), bills.getColumn(1).getString());
    SQLite::Statement lines(db, "SELECT bill_id, item_name FROM bill_items "
                                "WHERE bill_id > ? AND bill_id <= ?");
    lines.bind(1, bills_in_copy);
    lines.bind(2, bills_in_copy + later_bills);
    while (lines.executeStep())
        rows.lines.emplace(lines.getColumn(0).getInt64(), lines.getColumn(1).getString());
    return rows;
}

int page_size_of_shop_file()
{
    return fresh_connection().execAndGet("PRAGMA page_size").getInt();
}

long long root_page(const char* table)
{
    auto db = fresh_connection();
    SQLite::Statement page(db, "SELECT rootpage FROM sqlite_master WHERE name = ?");
    page.bind(1, table);
    // SQLite numbers pages from 1, so 0 can stand for a table that does not exist.
    return page.executeStep() ? page.getColumn(0).getInt64() : 0;
}

// A shop with a day's copy of 300 bills, and 200 bills sold since.
DatedCopy shop_with_later_bills()
{
    seed_menu({{QStringLiteral("Tea"), 10}});
    seed_bills(bills_in_copy, lines_per_bill, "2026-12-16");
    const std::atomic<bool> never = false;
    if (make_daily_copy(shop_file(), today.addDays(-1), never).result != CheckedCopy::Result::good)
        qFatal("no copy");
    seed_bills(later_bills, lines_per_bill, "2026-12-17");
    return *newest_copy(shop_file().copies_folder);
}

} // namespace

class TestReadBack : public QObject {
    Q_OBJECT

private slots:
    // As the program does: a write past the file-size limit fails, and ends nothing.
    void initTestCase()
    {
#ifdef Q_OS_UNIX
        std::signal(SIGXFSZ, SIG_IGN);
#endif
    }
    void every_row_sqlite_reads_comes_back_data();
    void every_row_sqlite_reads_comes_back();
    void a_garbled_number_ends_the_walk();
    void a_read_back_cut_short_is_done_at_the_next_start();
    void a_full_disk_leaves_the_read_back_to_do();
    void an_odd_marker_never_stores_a_bill_twice_data();
    void an_odd_marker_never_stores_a_bill_twice();
    void a_finished_read_back_is_not_asked_about_again();
    void changes_made_after_later_stay();
    void lines_whose_bill_is_lost_are_kept_and_told();
    void a_file_cut_short_is_told_so();
};

void TestReadBack::every_row_sqlite_reads_comes_back_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("seed");
    for (int seed = 1; seed <= 32; ++seed)
        QTest::addRow("300 random bytes in the newest page of bills, seed %d", seed)
            << QStringLiteral("newest bills page") << seed;
    QTest::newRow("random bytes in a middle page of lines") << QStringLiteral("lines page") << 9;
    QTest::newRow("the bills' first page overwritten") << QStringLiteral("bills root") << 0;
    QTest::newRow("the sequence's and the bills' first pages overwritten")
        << QStringLiteral("sequence and bills roots") << 0;
    QTest::newRow("20 KiB zeroed after page 1") << QStringLiteral("zeroed after page 1") << 0;
    QTest::newRow("the header zeroed") << QStringLiteral("header zeroed") << 0;
}

void TestReadBack::every_row_sqlite_reads_comes_back()
{
    QFETCH(QString, damage);
    QFETCH(int, seed);
    TempHome home;
    const DatedCopy copy = shop_with_later_bills();
    const Rows sold = in_the_shop_file();
    const int page_size = page_size_of_shop_file();
    QByteArray bytes = bytes_of(DB_PATH);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const auto random_bytes_in = [&](long long page, int count) {
        std::uniform_int_distribution<int> offset(0, page_size - count);
        const qsizetype at = (page - 1) * page_size + offset(random);
        for (int i = 0; i < count; ++i)
            bytes[at + i] = static_cast<char>(random() & 0xff);
    };
    const auto overwrite = [&](long long page) {
        bytes.replace((page - 1) * page_size, page_size, QByteArray(page_size, '\x5a'));
    };
    if (damage == QStringLiteral("newest bills page")) {
        random_bytes_in(leaf_pages("bills").back().first, 300);
    } else if (damage == QStringLiteral("lines page")) {
        const auto leaves = leaf_pages("bill_items");
        random_bytes_in(leaves[leaves.size() * 4 / 5].first, 300);
    } else if (damage == QStringLiteral("bills root")) {
        overwrite(root_page("bills"));
    } else if (damage == QStringLiteral("sequence and bills roots")) {
        overwrite(root_page("sqlite_sequence"));
        overwrite(root_page("bills"));
    } else if (damage == QStringLiteral("zeroed after page 1")) {
        bytes.replace(page_size, 20 * 1024, QByteArray(20 * 1024, '\0'));
    } else {
        bytes.replace(0, 100, QByteArray(100, '\0'));
    }
    write_bytes(DB_PATH, bytes);

    // What SQLite reads from the damaged bytes; of a file whose header is gone, what it reads
    // with the copy's first page in its place (and its length in pages taken from the file).
    const auto reference_file = DB_PATH.parent_path() / "reference.db";
    QByteArray reference_bytes = bytes;
    if (damage == QStringLiteral("header zeroed")) {
        reference_bytes.replace(0, page_size, bytes_of(copy.file).left(page_size));
        reference_bytes.replace(92, 4, QByteArray(4, '\0'));
    }
    write_bytes(reference_file, reference_bytes);
    const Rows readable = readable_by_sqlite(reference_file);

    const auto started = std::chrono::steady_clock::now();
    const Recovery recovery = go_on_from_copy(copy, QDateTime(today, QTime(9, 30)));
    const auto took = std::chrono::steady_clock::now() - started;

    QVERIFY(took < std::chrono::seconds(20));
    // Every row SQLite reads comes back; one it reads only by stepping over the damage is one
    // that was sold, never garbage. No bill is stored above the last one sold.
    const Rows recovered = in_the_shop_file(std::numeric_limits<std::int64_t>::max());
    QCOMPARE(stored_text("SELECT count(*) FROM bills WHERE bill_id > 500"), QStringLiteral("0"));
    QVERIFY2(
        holds_all(recovered.bills, readable.bills),
        qPrintable(
            QStringLiteral("%1 of %2").arg(recovered.bills.size()).arg(readable.bills.size())));
    QVERIFY(holds_all(recovered.lines, readable.lines));
    std::set<BillRow> sold_or_read = sold.bills;
    sold_or_read.insert(readable.bills.begin(), readable.bills.end());
    QVERIFY(holds_all(sold_or_read, recovered.bills));
    std::set<LineRow> sold_or_read_lines = sold.lines;
    sold_or_read_lines.insert(readable.lines.begin(), readable.lines.end());
    QVERIFY(holds_all(sold_or_read_lines, recovered.lines));
    QCOMPARE(recovery.first_page_from_copy, damage == QStringLiteral("header zeroed"));
    // The report counts what came back, and says a loss where bills are missing.
    QVERIFY(recovery.bills >= static_cast<std::int64_t>(readable.bills.size()));
    if (readable.bills.size() < std::size_t{later_bills})
        QVERIFY(recovery.unreadable > 0 || recovery.uncounted_loss ||
                !recovery.damaged_file_readable);
    // The damaged file is kept as it was, and the read-back is finished.
    QCOMPARE(bytes_of(recovery.damaged_file), bytes);
    QVERIFY(!unfinished_read_back());
    QCOMPARE(stored_text("PRAGMA integrity_check"), QStringLiteral("ok"));
}

// A walk that tried each number up to the highest one would have 2^56 to go through. The time
// limit shows that the gap is not counted out one by one.
void TestReadBack::a_garbled_number_ends_the_walk()
{
    TempHome home;
    const DatedCopy copy = shop_with_later_bills();
    // A number read as 2^56 and a damaged page below it.
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO bills (bill_id, date, time, total) "
                "VALUES (72057594037927936, '2026-12-17', '13:00:00', 63.0)");
    }
    const auto leaves = leaf_pages("bills");
    // The row just inserted has the highest number and so sits in the last leaf. Damaging the leaf
    // before it puts the unreadable part directly below the huge gap.
    damage_page(leaves[leaves.size() - 2].first);

    const auto started = std::chrono::steady_clock::now();
    const Recovery recovery = go_on_from_copy(copy, QDateTime(today, QTime(9, 30)));
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(20));
    // The odd number is kept as it is, since SQLite reads it as a proper row.
    QCOMPARE(stored_text("SELECT max(bill_id) FROM bills"), QStringLiteral("72057594037927936"));
    // More than the one inserted row has to come back, so the ordinary bills around the damage are
    // not given up.
    QVERIFY(recovery.bills > 1);
    QVERIFY(recovery.unreadable > 0);
}

void TestReadBack::a_read_back_cut_short_is_done_at_the_next_start()
{
    TempHome home;
    const DatedCopy copy = shop_with_later_bills();
    damage_page(leaf_pages("bill_items").back().first);
    const ReadBack begun = put_copy_in_place(shop_file(), copy, QDateTime(today, QTime(9, 30)));
    const std::atomic<bool> stop = true;
    QVERIFY_THROWS_EXCEPTION(ReadBackCutShort,
                             read_back(shop_file(), begun, stop, std::chrono::hours(1)));

    // Nothing of it is in the shop's file, and the next start finds it to do.
    QCOMPARE(count_rows("bills"), bills_in_copy);
    const auto found = unfinished_read_back();
    QVERIFY(found);
    QCOMPARE(found->damaged_file, begun.damaged_file);
    QCOMPARE(found->copy_last_bill, std::int64_t{bills_in_copy});
    // Meanwhile a bill is sold under the first later number.
    const std::int64_t sold = store_bill(shop_file(), {{QStringLiteral("Tea"), 10, 1, 10}},
                                         QDateTime(today, QTime(9, 40)));
    QCOMPARE(sold, std::int64_t{bills_in_copy + 1});

    const std::atomic<bool> go_on = false;
    const Recovery recovery = read_back(shop_file(), *found, go_on, std::chrono::hours(1));
    QCOMPARE(recovery.bills, std::int64_t{later_bills});
    QCOMPARE(recovery.renumbered, std::int64_t{1});
    QCOMPARE(count_rows("bills"), bills_in_copy + later_bills + 1);
    QCOMPARE(stored_text("SELECT time FROM bills WHERE bill_id = 301"), QStringLiteral("09:40:00"));
    QVERIFY(!unfinished_read_back());
    // Done again, it takes nothing twice.
    const Recovery again = read_back(shop_file(), *found, go_on, std::chrono::hours(1));
    QCOMPARE(again.bills, std::int64_t{0});
    QCOMPARE(count_rows("bills"), bills_in_copy + later_bills + 1);
}

void TestReadBack::a_full_disk_leaves_the_read_back_to_do()
{
    TempHome home;
    const DatedCopy copy = shop_with_later_bills();
    const ReadBack begun = put_copy_in_place(shop_file(), copy, QDateTime(today, QTime(9, 30)));
    {
        DatabaseFault full("full");
        if (!full.usable())
            QSKIP("no file size limit here");
        const std::atomic<bool> go_on = false;
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception,
                                 read_back(shop_file(), begun, go_on, std::chrono::hours(1)));
    }
    QCOMPARE(count_rows("bills"), bills_in_copy);
    QVERIFY(unfinished_read_back());
    const std::atomic<bool> go_on = false;
    QCOMPARE(read_back(shop_file(), *unfinished_read_back(), go_on, std::chrono::hours(1)).bills,
             std::int64_t{later_bills});
}

void TestReadBack::an_odd_marker_never_stores_a_bill_twice_data()
{
    QTest::addColumn<QByteArray>("marker"); // DAMAGED and COPY stand for the files' names
    QTest::addColumn<bool>("record_kept");  // else lost with the start stopped before it was made
    const QByteArray sound = "damaged=DAMAGED\ncopy_day=2026-12-16\nlast_bill=300\n"
                             "last_line=900\nlast_item=1\n";
    const std::vector<std::pair<const char*, QByteArray>> markers{
        {"as written", sound},
        {"its numbers cut off", "damaged=DAMAGED\ncopy_day=2026-12-16\nlast_bi"},
        {"a number garbled", QByteArray(sound).replace("=300", "=3x0")},
        {"a number negative", QByteArray(sound).replace("=300", "=-300")},
        {"a number too high", QByteArray(sound).replace("=300", "=450")},
        {"empty", ""},
        {"binary", QByteArray("\0\xff\x13\0damaged=\xfe\n", 14)},
        {"a folder", "FOLDER"},
        {"naming a missing file",
         QByteArray(sound).replace("DAMAGED", "business_data-damaged-2020-01-01-000000.db")},
        {"naming the copy", QByteArray(sound).replace("DAMAGED", "COPY")},
        {"naming the shop's file", QByteArray(sound).replace("DAMAGED", "business_data.db")},
    };
    for (const auto& [name, marker] : markers) {
        QTest::addRow("%s, the record in the shop's file", name) << marker << true;
        QTest::addRow("%s, no record", name) << marker << false;
    }
}

// However the marker beside the shop's file reads, the damaged file's 200 later bills come back
// once, each under its own number, and are told as 200.
void TestReadBack::an_odd_marker_never_stores_a_bill_twice()
{
    QFETCH(QByteArray, marker);
    QFETCH(bool, record_kept);
    TempHome home;
    const DatedCopy copy = shop_with_later_bills();
    const Rows sold = in_the_shop_file();
    damage_page(leaf_pages("bill_items").back().first);
    const ReadBack begun = put_copy_in_place(shop_file(), copy, QDateTime(today, QTime(9, 30)));
    if (!record_kept) {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("DELETE FROM read_backs_begun");
    }
    const auto marker_path = std::filesystem::path(DB_PATH) += ".read-back";
    if (marker == "FOLDER") {
        std::filesystem::create_directory(marker_path);
    } else {
        write_bytes(marker_path,
                    QByteArray(marker)
                        .replace("DAMAGED", begun.damaged_file.filename().string().c_str())
                        .replace("COPY", copy.file.filename().string().c_str()));
    }

    const std::vector<ReadBack> found = unfinished_read_backs(shop_file());
    QCOMPARE(found.size(), std::size_t{1});
    QCOMPARE(found.front().damaged_file, begun.damaged_file);
    const std::atomic<bool> go_on = false;
    const Recovery recovery = read_back(shop_file(), found.front(), go_on, std::chrono::hours(1));
    QCOMPARE(recovery.bills, std::int64_t{later_bills});
    QCOMPARE(recovery.renumbered, std::int64_t{0});
    QCOMPARE(count_rows("bills"), bills_in_copy + later_bills);
    QCOMPARE(in_the_shop_file().bills, sold.bills);
    // Done, it is asked about no more, and the damaged file is as it was.
    QVERIFY(unfinished_read_backs(shop_file()).empty());
    QVERIFY(std::filesystem::exists(begun.damaged_file));
}

void TestReadBack::a_finished_read_back_is_not_asked_about_again()
{
    TempHome home;
    const DatedCopy copy = shop_with_later_bills();
    const ReadBack begun = put_copy_in_place(shop_file(), copy, QDateTime(today, QTime(9, 30)));
    const std::atomic<bool> go_on = false;
    QCOMPARE(read_back(shop_file(), begun, go_on, std::chrono::hours(1)).bills,
             std::int64_t{later_bills});
    // The marker as it stood before the copy was put in place, left by a power cut.
    write_bytes(std::filesystem::path(DB_PATH) += ".read-back",
                QByteArray("damaged=") + begun.damaged_file.filename().string().c_str() +
                    "\ncopy_day=2026-12-16\nlast_bill=300\nlast_line=900\nlast_item=1\n");
    QVERIFY(unfinished_read_backs(shop_file()).empty());
    const Recovery again = read_back(shop_file(), begun, go_on, std::chrono::hours(1));
    QVERIFY(again.already_read_back);
    QCOMPARE(again.bills, std::int64_t{0});
    QCOMPARE(count_rows("bills"), bills_in_copy + later_bills);

    // A damaged file the shopkeeper has left is asked about no more either.
    TempHome other;
    const ReadBack left =
        put_copy_in_place(shop_file(), shop_with_later_bills(), QDateTime(today, QTime(9, 30)));
    QCOMPARE(unfinished_read_backs(shop_file()).size(), std::size_t{1});
    leave_damaged_file(shop_file(), left);
    QVERIFY(unfinished_read_backs(shop_file()).empty());
    QCOMPARE(count_rows("bills"), bills_in_copy);

    // Nor one taken away by hand; and the notes of changes go with the last read-back begun.
    TempHome third;
    const ReadBack taken =
        put_copy_in_place(shop_file(), shop_with_later_bills(), QDateTime(today, QTime(9, 30)));
    QCOMPARE(stored_text("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"),
             QStringLiteral("6"));
    std::filesystem::remove(taken.damaged_file);
    QVERIFY(unfinished_read_backs(shop_file()).empty());
    QCOMPARE(stored_text("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"),
             QStringLiteral("0"));
}

void TestReadBack::changes_made_after_later_stay()
{
    TempHome home;
    seed_menu({{QStringLiteral("Tea"), 10}, {QStringLiteral("Coffee"), 20}});
    write_business_settings(shop_file(),
                            {QStringLiteral("Ravi Stores"), QStringLiteral("98450"), {}, {}});
    seed_bills(3, 1, "2026-12-16");
    const std::atomic<bool> never = false;
    QVERIFY(make_daily_copy(shop_file(), today.addDays(-1), never).result ==
            CheckedCopy::Result::good);
    // Before the damage: Tea priced anew, Milk added, the phone changed.
    insert_menu_item(shop_file(), QStringLiteral("Tea"), 12);
    insert_menu_item(shop_file(), QStringLiteral("Milk"), 30);
    write_business_settings(shop_file(),
                            {QStringLiteral("Ravi Stores"), QStringLiteral("11111"), {}, {}});
    seed_bills(2, 1);
    const ReadBack begun = put_copy_in_place(shop_file(), *newest_copy(shop_file().copies_folder),
                                             QDateTime(today, QTime(9, 30)));
    // "Later", and then at the counter: Tea and Coffee priced anew, the shop's name changed.
    insert_menu_item(shop_file(), QStringLiteral("Tea"), 15);
    insert_menu_item(shop_file(), QStringLiteral("Coffee"), 25);
    write_business_settings(shop_file(),
                            {QStringLiteral("Ravi & Sons"), QStringLiteral("98450"), {}, {}});

    const std::atomic<bool> go_on = false;
    const Recovery recovery =
        read_back(shop_file(), *unfinished_read_back(), go_on, std::chrono::hours(1));
    QCOMPARE(recovery.bills, std::int64_t{2});
    QCOMPARE(find_menu_price(shop_file(), QStringLiteral("Tea")), std::optional<double>(15));
    QCOMPARE(find_menu_price(shop_file(), QStringLiteral("Coffee")), std::optional<double>(25));
    QCOMPARE(find_menu_price(shop_file(), QStringLiteral("Milk")), std::optional<double>(30));
    QCOMPARE(get_business_settings(shop_file()).name, QStringLiteral("Ravi & Sons"));
    QCOMPARE(get_business_settings(shop_file()).phone, QStringLiteral("98450"));
    QVERIFY(recovery.settings_kept);
    QCOMPARE(recovery.items_kept, 1);
    QCOMPARE(recovery.items_added, 1);
    // Once read back, a change is the shop's as any other: nothing more is noted.
    QCOMPARE(stored_text("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"),
             QStringLiteral("0"));
}

void TestReadBack::lines_whose_bill_is_lost_are_kept_and_told()
{
    TempHome home;
    const DatedCopy copy = shop_with_later_bills();
    // The page of the newest bills, overwritten: its bills are lost, their lines are not.
    const auto lost_page = leaf_pages("bills").back();
    damage_page(lost_page.first);
    const Recovery recovery = go_on_from_copy(copy, QDateTime(today, QTime(9, 30)));

    const long long lost_bills = bills_in_copy + later_bills - count_rows("bills");
    QVERIFY(lost_bills >= lost_page.second);
    QCOMPARE(recovery.lines_without_bill, std::int64_t{lost_bills * lines_per_bill});
    QCOMPARE(recovery.lines_without_bill_amount, double(lost_bills * lines_per_bill) * 21.0);
    // Kept beside the damaged file, one line a row under a heading, for a spreadsheet.
    const QStringList rows = QString::fromUtf8(bytes_of(recovery.lines_without_bill_file))
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), recovery.lines_without_bill + 1);
    QVERIFY2(rows.at(1).contains(QStringLiteral(",Item 0 of bill ")), qPrintable(rows.at(1)));
    QCOMPARE(recovery.lines_without_bill_file.parent_path(), recovery.damaged_file.parent_path());
}

void TestReadBack::a_file_cut_short_is_told_so()
{
    TempHome home;
    const DatedCopy copy = shop_with_later_bills();
    const auto size = std::filesystem::file_size(DB_PATH);
    const auto page_size = static_cast<std::uintmax_t>(page_size_of_shop_file());
    std::filesystem::resize_file(DB_PATH, size / page_size * 3 / 4 * page_size);
    const Recovery recovery = go_on_from_copy(copy, QDateTime(today, QTime(9, 30)));
    QVERIFY(recovery.pages_missing > 0);
    QVERIFY(!recovery.first_page_from_copy);
    QVERIFY(recovery.damaged_file_readable);
    QVERIFY(count_rows("bills") >= bills_in_copy);
}

QTEST_GUILESS_MAIN(TestReadBack)
#include "test_read_back.moc"
