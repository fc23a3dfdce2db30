#include "store/init_db.h"
#include "test_support.h"

#include <QMessageBox>
#include <QTest>

namespace {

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

class TestHistoryScreen : public QObject {
    Q_OBJECT

private slots:
    void no_bills_shows_only_headings();
    void bills_are_listed_newest_first_unformatted();
    void a_bill_saved_while_hidden_shows_at_the_next_showing();
    void failed_reload_leaves_the_table_empty_until_the_next_showing();
};

void TestHistoryScreen::no_bills_shows_only_headings()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("History"));
    QVERIFY(named<QTableView>(*app, "history_tree")->isVisible());
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 0);
    QStringList headings;
    for (int column = 0; column < model_of(*app, "history_tree")->columnCount(); ++column)
        headings << model_of(*app, "history_tree")
                        ->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                        .toString();
    QCOMPARE(headings, (QStringList{"Bill #", "Date", "Total"}));
}

void TestHistoryScreen::bills_are_listed_newest_first_unformatted()
{
    TempHome home;
    init_db();
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-03-01', '09:00:00', 240.5)");
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-03-01', '18:30:00', 12.0)");
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-03-02', '10:15:00', 0.1)");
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
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 0);
    click(app.get(), QStringLiteral("History"));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(history_rows(*app), QStringList{QStringLiteral("1|%1|30").arg(today)});
}

void TestHistoryScreen::failed_reload_leaves_the_table_empty_until_the_next_showing()
{
    TempHome home;
    init_db();
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-03-01', '09:00:00', 5)");
    }
    auto app = start_app();
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 1);
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("ALTER TABLE bills RENAME TO bills_elsewhere");
    }
    {
        StderrCapture errors;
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

QTEST_MAIN(TestHistoryScreen)
#include "test_history_screen.moc"
