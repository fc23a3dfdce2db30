/*
 * Drives the History screen of a running application and compares its bill table and its two
 * takings lines with rows written straight into the shop's database. Each test constructs TempHome
 * before anything else, prepares the bills, starts the application, and then clicks the button
 * that shows the screen, since the table is expected to change at a showing and not when a bill is
 * stored. The table keeps totals at full precision, while the takings lines give rounded sums per
 * day. Tests that depend on the date hand the application their own clock.
 */
#include "store/database.h"
#include "store/schema.h"
#include "test_support.h"

#include <QMessageBox>
#include <QTest>

namespace {

// Joins each row as "bill|date|total", from the top of the table down, so that one comparison
// checks the contents and the order together. The three cells go into a single arg() call, which
// never reads a cell's own text as a placeholder.
QStringList history_rows(const BillingApp& app)
{
    QStringList rows;
    for (int row = 0; row < model_of(app, "history_tree")->rowCount(); ++row)
        rows << QStringLiteral("%1|%2|%3")
                    .arg(cell(model_of(app, "history_tree"), row, 0),
                         cell(model_of(app, "history_tree"), row, 1),
                         cell(model_of(app, "history_tree"), row, 2));
    return rows;
}

} // namespace

// Qt Test calls each private slot as a test of its own, except one ending in _data, which supplies
// the rows for the slot whose name it extends.
class TestHistoryScreen : public QObject {
    Q_OBJECT

private slots:
    void no_bills_shows_only_headings();
    void bills_are_listed_newest_first_unformatted();
    void a_bill_saved_while_hidden_shows_at_the_next_showing();
    void failed_reload_leaves_the_table_empty_until_the_next_showing();
    void takings_of_today_and_of_the_day_selected_data();
    void takings_of_today_and_of_the_day_selected();
    void a_new_day_shows_at_the_next_showing();
};

void TestHistoryScreen::no_bills_shows_only_headings()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("History"));
    QVERIFY(named<QTableView>(*app, "history_tree")->isVisible());
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 0);
    QStringList headings;
    // Going by columnCount() and not by a fixed three makes an added column fail the comparison as
    // well.
    for (int column = 0; column < model_of(*app, "history_tree")->columnCount(); ++column)
        headings << model_of(*app, "history_tree")
                        ->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                        .toString();
    QCOMPARE(headings, (QStringList{"Bill #", "Date", "Total"}));
}

void TestHistoryScreen::bills_are_listed_newest_first_unformatted()
{
    TempHome home;
    init_db(shop_file());
    {
        // The block closes this connection before the application starts and opens the file
        // itself.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-03-01', '09:00:00', 240.5)");
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-03-01', '18:30:00', 12.0)");
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-03-02', '10:15:00', 0.1)");
        // Adding 0.1 and 0.2 as doubles gives 0.30000000000000004 and not 0.3, so any rounding in
        // the table would show here.
        db.exec("UPDATE bills SET total = total + 0.2 WHERE bill_id = 3");
    }
    auto app = start_app();
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(history_rows(*app), (QStringList{"3|2026-03-02|0.30000000000000004", "2|2026-03-01|12",
                                              "1|2026-03-01|240.5"}));
}

void TestHistoryScreen::a_bill_saved_while_hidden_shows_at_the_next_showing()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 0);

    click(app.get(), QStringLiteral("Billing"));
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("3"));
    {
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Print & Save"));
        QCOMPARE(dialog.shown, 1);
    }
    // The save must leave the hidden table as it was; only the click that follows may bring in the
    // bill, 3 × 10 = 30.
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 0);
    click(app.get(), QStringLiteral("History"));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(history_rows(*app), QStringList{QStringLiteral("1|%1|30").arg(today)});
}

void TestHistoryScreen::failed_reload_leaves_the_table_empty_until_the_next_showing()
{
    TempHome home;
    init_db(shop_file());
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-03-01', '09:00:00', 5)");
    }
    auto app = start_app();
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 1);
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        // Renaming hides the table from the query but keeps its row, so renaming it back restores
        // the same single bill for the last check.
        db.exec("ALTER TABLE bills RENAME TO bills_elsewhere");
    }
    {
        StderrCapture errors;
        // The screen is already open, and this second click still counts as a showing and reloads
        // it. The row loaded earlier must not survive the failure, or old bills would pass for
        // current ones.
        click(app.get(), QStringLiteral("History"));
        QVERIFY(errors.text().contains(QStringLiteral("no such table: bills")));
    }
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 0);
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("ALTER TABLE bills_elsewhere RENAME TO bills");
    }
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 1);
}

void TestHistoryScreen::takings_of_today_and_of_the_day_selected_data()
{
    QTest::addColumn<QString>("currency");
    // date|total, oldest first; a total "x" is a text that is no number, one "t…" the text after
    // the t
    QTest::addColumn<QStringList>("bills");
    // The whole line expected for today, with the clock held at 17 December 2026.
    QTest::addColumn<QString>("today");
    // What the day line says with each row selected in turn, newest first; empty when hidden.
    QTest::addColumn<QStringList>("days");

    // Newest first, these give three rows of the 17th, one of the 16th and two of the 15th.
    // Today's sum is 12.5 + 0.2 + 30 = 42.70. The day line stays hidden on today's own bills, and
    // both rows of the 15th give the same 100.25 + 0.1 = 100.35.
    const QStringList three_days{"2026-12-15|100.25", "2026-12-15|0.1", "2026-12-16|40",
                                 "2026-12-17|12.5",   "2026-12-17|0.2", "2026-12-17|30"};
    QTest::newRow("three days, one of them today")
        << QStringLiteral("\u20B9") << three_days
        << QStringLiteral("Today, 17-12-2026: 3 bills, \u20B942.70")
        << QStringList{"",
                       "",
                       "",
                       "16-12-2026: 1 bill, \u20B940.00",
                       "15-12-2026: 2 bills, \u20B9100.35",
                       "15-12-2026: 2 bills, \u20B9100.35"};
    QTest::newRow("no bill today") << QStringLiteral("\u20B9") << QStringList{"2026-12-16|40"}
                                   << QStringLiteral("Today, 17-12-2026: no bills yet")
                                   << QStringList{"16-12-2026: 1 bill, \u20B940.00"};
    QTest::newRow("no bills at all")
        << QStringLiteral("\u20B9") << QStringList{}
        << QStringLiteral("Today, 17-12-2026: no bills yet") << QStringList{};
    // The unreadable total still counts as a bill but adds nothing to the sum, and the line says
    // how many were left out.
    QTest::newRow("a total that is no number")
        << QStringLiteral("\u20B9") << QStringList{"2026-12-17|x", "2026-12-17|10"}
        << QStringLiteral("Today, 17-12-2026: 2 bills, \u20B910.00 (1 bill without a readable "
                          "total)")
        << QStringList{"", ""};
    // The spaces around 7.25 must not keep it from being read: 12.5 + 7.25 = 19.75.
    QTest::newRow("a total stored as a text that is a number")
        << QStringLiteral("\u20B9") << QStringList{"2026-12-17|t12.5", "2026-12-17|t 7.25 "}
        << QStringLiteral("Today, 17-12-2026: 2 bills, \u20B919.75") << QStringList{"", ""};
    // A day's bills need not stand together in the list: today's sum takes in the 10 from below
    // the bill of the 16th, 10 + 20 + 30 = 60.
    QTest::newRow("the clock set back for one bill in the day")
        << QStringLiteral("\u20B9")
        << QStringList{"2026-12-17|10", "2026-12-16|5", "2026-12-17|20", "2026-12-17|30"}
        << QStringLiteral("Today, 17-12-2026: 3 bills, \u20B960.00")
        << QStringList{"", "", "16-12-2026: 1 bill, \u20B95.00", ""};
    // A date not written as yyyy-MM-dd is shown as stored and forms a day of its own, so
    // "17/12/2026" is not counted as today. An empty date leaves nothing before the colon.
    QTest::newRow("the newest bill dated in another way")
        << QStringLiteral("\u20B9") << QStringList{"2026-12-17|10", "17/12/2026|5", "|2"}
        << QStringLiteral("Today, 17-12-2026: 1 bill, \u20B910.00")
        << QStringList{": 1 bill, \u20B92.00", "17/12/2026: 1 bill, \u20B95.00", ""};
    // Each total fits a double, but their sum of 2e308 exceeds its largest value, about 1.8e308,
    // so words stand in for the amount.
    QTest::newRow("totals too large to add up")
        << QStringLiteral("\u20B9") << QStringList{"2026-12-17|1e308", "2026-12-17|1e308"}
        << QStringLiteral("Today, 17-12-2026: 2 bills, a total too large to add up")
        << QStringList{"", ""};
    // The currency stands directly before the amount, so the space comes from "Rs. " itself. The
    // third decimal is rounded: 10.005 becomes 10.01.
    QTest::newRow("a currency of several characters")
        << QStringLiteral("Rs. ") << QStringList{"2026-12-17|10.005"}
        << QStringLiteral("Today, 17-12-2026: 1 bill, Rs. 10.01") << QStringList{""};
}

void TestHistoryScreen::takings_of_today_and_of_the_day_selected()
{
    QFETCH(QString, currency);
    QFETCH(QStringList, bills);
    QFETCH(QString, today);
    QFETCH(QStringList, days);

    TempHome home;
    init_db(shop_file());
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        // An UPDATE changes only rows that exist, so this relies on init_db having put the
        // settings row there.
        SQLite::Statement settings(db, "UPDATE settings SET currency = ?");
        settings.bind(1, currency.toStdString());
        settings.exec();
        // Every bill gets the same time, so the order of insertion decides which is newest, even
        // where the dates run backwards.
        for (const QString& bill : bills) {
            SQLite::Statement insert(
                db, "INSERT INTO bills (date, time, total) VALUES (?, '10:00:00', ?)");
            insert.bind(1, bill.section(u'|', 0, 0).toStdString());
            const QString total = bill.section(u'|', 1);
            if (total == QLatin1String("x"))
                insert.bind(2, "no total");
            else if (total.startsWith(u't'))
                insert.bind(2, total.mid(1).toStdString());
            else
                insert.bind(2, total.toDouble());
            insert.exec();
        }
    }
    auto app = start_app({.today = [] { return QDate(2026, 12, 17); }});
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(named<QLabel>(*app, "today_takings")->text(), today);
    QVERIFY(named<QLabel>(*app, "today_takings")->isVisible());
    auto* day = named<QLabel>(*app, "day_takings");

    // Down the list by keys, as the cashier moves the selection.
    auto* table = named<QTableView>(*app, "history_tree");
    // Focus may arrive only once pending events have run, so this waits for it before sending
    // keys.
    QTRY_VERIFY(table->hasFocus());
    for (qsizetype row = 0; row < days.size(); ++row) {
        // Home puts the selection on the first row wherever it was, and each Down then moves it by
        // one. The row is checked before the label, so a lost key press is not mistaken for a
        // wrong sum.
        QTest::keyClick(table, row == 0 ? Qt::Key_Home : Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), row);
        // A hidden label counts as empty whatever text it still holds.
        QCOMPARE(day->isVisible() ? day->text() : QString(), days[row]);
    }
}

void TestHistoryScreen::a_new_day_shows_at_the_next_showing()
{
    TempHome home;
    init_db(shop_file());
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-12-17', '23:50:00', 25)");
    }
    QDate date(2026, 12, 17);
    // The clock reads `date` by reference, so assigning to it later moves the application's day.
    // `date` is declared before `app` and therefore outlives it.
    auto app = start_app({.today = [&date] { return date; }});
    click(app.get(), QStringLiteral("History"));
    auto* today = named<QLabel>(*app, "today_takings");
    QCOMPARE(today->text(), QStringLiteral("Today, 17-12-2026: 1 bill, \u20B925.00"));

    // Midnight passes while the screen is open; shown again, it tells of the new day, and the
    // bill of the day before is another day's.
    date = QDate(2026, 12, 18);
    click(app.get(), QStringLiteral("Billing"));
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(today->text(), QStringLiteral("Today, 18-12-2026: no bills yet"));
    auto* table = named<QTableView>(*app, "history_tree");
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Home);
    // The same bill that made up today's line before midnight now gets a day line, because its
    // date is no longer today's.
    QCOMPARE(named<QLabel>(*app, "day_takings")->text(),
             QStringLiteral("17-12-2026: 1 bill, \u20B925.00"));
}

QTEST_MAIN(TestHistoryScreen)
#include "test_history_screen.moc"
