#include "store/daily_copies.h"
#include "store/data_path.h"
#include "test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

// A page of the shop's file damaged while the program was away: the day's copy finds it as the
// window starts, or an action runs into it, and either way the window says so in plain words,
// where the newest good copy is, and offers to go on from it.
namespace {

const QDate today(2026, 12, 17);

// Three hundred bills of five lines with a copy of two days ago, a hundred bills since, and a
// damaged page among the later bills' lines or among the bills themselves. Returns how many rows
// the page held.
int shop_with_a_damaged_page(const char* table)
{
    seed_menu({{QStringLiteral("Tea"), 10}});
    seed_bills(300, 5, "2026-12-15");
    const std::atomic<bool> never = false;
    if (make_daily_copy(shop_file(), today.addDays(-2), never).result != CheckedCopy::Result::good)
        qFatal("no copy");
    seed_bills(100, 5, "2026-12-16");
    const auto pages = leaf_pages(table);
    const auto damaged = pages[pages.size() - 3];
    damage_page(damaged.first);
    return damaged.second;
}

std::unique_ptr<BillingApp> start_on_the_day(bool with_copies)
{
    auto app = new_app({.today = [] { return today; }, .makes_daily_copies = with_copies});
    app->show();
    return app;
}

} // namespace

class TestDamagedFile : public QObject {
    Q_OBJECT

private slots:
    void damage_found_by_the_day_copy_is_mended_from_the_copy();
    void action_on_a_damaged_page_says_so_in_plain_words();
    void a_long_read_back_shows_its_progress_and_the_window_answers();
    void the_close_ends_when_the_shop_goes_on_from_the_copy_meanwhile();
    void billing_on_in_a_damaged_file_is_never_silent();
};

void TestDamagedFile::damage_found_by_the_day_copy_is_mended_from_the_copy()
{
    TempHome home;
    const int lost = shop_with_a_damaged_page("bill_items");
    MessageBoxWatcher dialog;
    dialog.answer = QStringLiteral("Go on from the copy");

    auto app = start_on_the_day(true);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.shown, 2, 20000);

    QCOMPARE(dialog.texts.first(), QStringLiteral("The shop's file is damaged."));
    QCOMPARE(dialog.texts.last(),
             QStringLiteral("Tillvane has gone on from the copy of 15-12-2026."));
    QCOMPARE(dialog.details.section(u'\n', 0, 0),
             QStringLiteral("100 later bills were read back, with %1 lines. Items: 0 added, 0 "
                            "changed, 0 removed since the copy. The settings were read back. %2 "
                            "rows could not be read.")
                 .arg(500 - lost)
                 .arg(lost));
    // No copy of today stands: the damaged file never made one.
    QCOMPARE(newest_copy(shop_file().copies_folder)->day, today.addDays(-2));
    QCOMPARE(count_rows("bills"), 400);
    QCOMPARE(count_rows("bill_items"), 2000 - lost);
    QCOMPARE(stored_text("PRAGMA integrity_check"), QStringLiteral("ok"));
    // The window shows the file it goes on with, and saves into it.
    QCOMPARE(status_line_text(*app), QString());
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 400);
    click(app.get(), QStringLiteral("Billing"));
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    click(app.get(), QStringLiteral("Print & Save"));
    QCOMPARE(dialog.texts.last(), QStringLiteral("Bill Saved"));
    QCOMPARE(count_rows("bills"), 401);
}

void TestDamagedFile::action_on_a_damaged_page_says_so_in_plain_words()
{
    TempHome home;
    shop_with_a_damaged_page("bills");
    MessageBoxWatcher dialog;
    dialog.answer = QStringLiteral("Not now");
    StderrCapture errors;

    auto app = start_on_the_day(false);
    QTRY_VERIFY(!named<ReceiptPreview>(*app, "preview_box")->toPlainText().isEmpty());
    // History reads every bill, the damaged page's too.
    click(app.get(), QStringLiteral("History"));
    const QString copy = QString::fromStdString(
        dated_copy_path(shop_file().copies_folder, today.addDays(-2)).string());
    QCOMPARE(status_line_text(*app),
             QStringLiteral("The bills could not be read: the shop's file is damaged, and nothing "
                            "more can be saved in it safely. The newest good copy is from "
                            "15-12-2026: ") +
                 copy);
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(dialog.text, QStringLiteral("The shop's file is damaged."));
    QVERIFY2(dialog.details.contains(copy), qPrintable(dialog.details));
    QVERIFY2(errors.text().contains(QStringLiteral("tillvane: refresh_history_table failed: "
                                                   "database disk image is malformed")),
             qPrintable(errors.text()));
    // Told in the status line each time, in a dialog once.
    click(app.get(), QStringLiteral("Billing"));
    click(app.get(), QStringLiteral("History"));
    QVERIFY(
        status_line_text(*app).startsWith(QStringLiteral("The bills could not be read: the shop's "
                                                         "file is damaged")));
    QCOMPARE(dialog.shown, 1);
}

void TestDamagedFile::a_long_read_back_shows_its_progress_and_the_window_answers()
{
    TempHome home;
    seed_menu({{QStringLiteral("Tea"), 10}});
    seed_bills(300, 1, "2026-12-15");
    const std::atomic<bool> never = false;
    QCOMPARE(int(make_daily_copy(shop_file(), today.addDays(-2), never).result),
             int(CheckedCopy::Result::good));
    seed_bills(400'000, 1, "2026-12-16");
    const auto pages = leaf_pages("bills");
    damage_page(pages[pages.size() / 2].first);

    MessageBoxWatcher dialog;
    dialog.answer = QStringLiteral("Go on from the copy");
    // What the window does while the bills are read back, looked at between its events.
    int turns_while_shown = 0;
    QString progress_words;
    QTimer looking;
    connect(&looking, &QTimer::timeout, &looking, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(window);
            if (progress && progress->objectName() == QStringLiteral("read_back_progress") &&
                progress->isVisible()) {
                ++turns_while_shown;
                progress_words = progress->labelText();
            }
        }
    });
    looking.start(20);
    auto app = start_on_the_day(true);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.shown, 2, 60000);
    looking.stop();

    QCOMPARE(dialog.texts.last(),
             QStringLiteral("Tillvane has gone on from the copy of 15-12-2026."));
    QVERIFY2(turns_while_shown >= 3, qPrintable(QString::number(turns_while_shown)));
    QVERIFY2(progress_words.startsWith(QStringLiteral("Reading back the bills from the damaged "
                                                      "file\u2026")) &&
                 progress_words.endsWith(QStringLiteral("read so far.")),
             qPrintable(progress_words));
    QVERIFY(count_rows("bills") > 300'000);
}

void TestDamagedFile::the_close_ends_when_the_shop_goes_on_from_the_copy_meanwhile()
{
    TempHome home;
    // A shop whose file takes the copy at closing a while to read.
    seed_bills(100'000, 5, "2026-12-14");
    shop_with_a_damaged_page("bill_items");
    // Another copy holds the folder of copies: the day's copy of the start waits for it.
    QLockFile other_copy(
        QString::fromStdString((shop_file().copies_folder / "copy.lock").string()));
    QVERIFY(other_copy.tryLock());
    MessageBoxWatcher dialog;
    dialog.answer = QStringLiteral("Go on from the copy");
    auto app = start_on_the_day(true);
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"));
    click(app.get(), QStringLiteral("Add"));
    click(app.get(), QStringLiteral("Print & Save"));
    QCOMPARE(dialog.texts, QStringList{QStringLiteral("Bill Saved")});

    // The window closes, and its copy waits behind the day's. The other copy ends: the day's
    // copy finds the damage while the window waits for its own, and the shop goes on from the
    // copy, which stops the copy the window waits for.
    bool closed = false;
    QTimer::singleShot(0, app.get(), [&] {
        QTimer::singleShot(0, app.get(), [&] { other_copy.unlock(); });
        closed = app->close();
    });
    QElapsedTimer closing;
    closing.start();
    QCoreApplication::exec();
    QVERIFY(closed);
    QVERIFY2(closing.elapsed() < 20000, qPrintable(QString::number(closing.elapsed())));
    QVERIFY2(dialog.texts.contains(QStringLiteral("The shop's file is damaged.")),
             qPrintable(dialog.texts.join(u'|')));
    QVERIFY(!app->isVisible());
    QCOMPARE(stored_text("PRAGMA integrity_check"), QStringLiteral("ok"));
}

void TestDamagedFile::billing_on_in_a_damaged_file_is_never_silent()
{
    TempHome home;
    shop_with_a_damaged_page("bill_items");
    damage_middle_of(dated_copy_path(shop_file().copies_folder, today.addDays(-2)));
    MessageBoxWatcher dialog;

    auto app = start_on_the_day(true);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.shown, 1, 20000);
    QCOMPARE(dialog.text, QStringLiteral("The shop's file is damaged."));
    QVERIFY2(dialog.details.contains(QStringLiteral("there is no good copy of it yet")),
             qPrintable(dialog.details));
    const QString damaged = status_line_text(*app);
    QVERIFY2(damaged.contains(QStringLiteral("There is no good copy of it yet.")),
             qPrintable(damaged));
    // A sale goes on, and once it is saved the line says again what the file is.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    click(app.get(), QStringLiteral("Print & Save"));
    QCOMPARE(dialog.texts.last(), QStringLiteral("Bill Saved"));
    QCOMPARE(count_rows("bills"), 401);
    QCOMPARE(status_line_text(*app), damaged);
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(status_line_text(*app), damaged);
}

QTEST_MAIN(TestDamagedFile)
#include "test_damaged_file.moc"
