#include "store/daily_copies.h"
#include "test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// What the cashier waits for at a large catalogue, in the optimised build, each measured with
// the events it causes until the program is idle. The bounds are the program's targets; the
// figures measured on a quiet machine lie at a fifth to a half of them.
namespace {

void fill_menu(int items)
{
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, 10)");
    for (int item = 0; item < items; ++item) {
        insert.bind(1, "Item " + std::to_string(item) + " special");
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

double elapsed_ms(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

class TestSpeed : public QObject {
    Q_OBJECT

private slots:
    void a_million_items_never_hold_the_window_up();
    void keys_and_lines_at_a_hundred_thousand_items();
    void closing_copies_a_hundred_thousand_bills_within_two_seconds();
};

void TestSpeed::a_million_items_never_hold_the_window_up()
{
    TempHome home;
    seed_menu({});
    fill_menu(1'000'000);

    // From the window's showing until three seconds after the drop-down holds every name, a
    // timer due every 5 ms is never kept waiting 250 ms.
    auto app = new_app();
    auto* box = named<QComboBox>(*app, "item_dropdown");
    QElapsedTimer since_tick;
    double longest_ms = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        longest_ms = std::max(longest_ms, elapsed_ms(since_tick));
        since_tick.start();
    });
    since_tick.start();
    tick.start(5);
    app->show();
    QTRY_COMPARE_WITH_TIMEOUT(box->count(), 1'000'000, 20000);
    // Meanwhile the names are indexed for the suggestions, a slice at a time.
    QTest::qWait(3000);
    tick.stop();
    type_into(box, QStringLiteral("Item 999999 special"));
    const auto* list = named<QAbstractItemView>(*app, "item_suggestions");
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 1);
    qInfo("longest wait from the showing on: %.1f ms", longest_ms);
    QVERIFY2(longest_ms < 250, qPrintable(QStringLiteral("%1 ms").arg(longest_ms)));

    // The drop-down's list of a million names opens within 50 ms.
    box->setFocus();
    QElapsedTimer clock;
    clock.start();
    box->showPopup();
    settle();
    const double open_ms = elapsed_ms(clock);
    QVERIFY(box->view()->isVisible());
    box->hidePopup();
    qInfo("drop-down list opened: %.1f ms", open_ms);
    QVERIFY2(open_ms < 50, qPrintable(QStringLiteral("%1 ms").arg(open_ms)));
}

void TestSpeed::keys_and_lines_at_a_hundred_thousand_items()
{
    TempHome home;
    seed_menu({});
    fill_menu(100'000);
    auto app = start_app();
    auto* box = named<QComboBox>(*app, "item_dropdown");
    QTRY_COMPARE(box->count(), 100'000);
    box->setFocus();

    // A name typed a key at a time, five times: the median key under 5 ms, and the worst, the
    // first digit after "Item ", which looks again at every name, within a frame at 60 Hz.
    const QString name = QStringLiteral("Item 9999 sp");
    std::vector<double> key_ms;
    for (int round = 0; round < 5; ++round) {
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        settle();
        for (const QChar letter : name) {
            QElapsedTimer clock;
            clock.start();
            QTest::keyClicks(box->lineEdit(), QString(letter));
            settle();
            key_ms.push_back(elapsed_ms(clock));
        }
    }
    std::sort(key_ms.begin(), key_ms.end());
    const double median_ms = key_ms[key_ms.size() / 2];
    qInfo("median key: %.2f ms, worst %.2f ms", median_ms, key_ms.back());
    QVERIFY2(median_ms < 5, qPrintable(QStringLiteral("%1 ms").arg(median_ms)));
    QVERIFY2(key_ms.back() < 16, qPrintable(QStringLiteral("%1 ms").arg(key_ms.back())));

    // Add of the last name, whose price is looked up through the whole catalogue, under 16 ms.
    box->setEditText(QStringLiteral("Item 99999 special"));
    named<QLineEdit>(*app, "bill_qty_entry")->setText(QStringLiteral("3"));
    std::vector<double> add_ms;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        billing_screen(*app).add_item_to_bill();
        settle();
        add_ms.push_back(elapsed_ms(clock));
        QCOMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
        billing_screen(*app).clear_bill();
        box->setEditText(QStringLiteral("Item 99999 special"));
    }
    std::sort(add_ms.begin(), add_ms.end());
    qInfo("median Add: %.2f ms", add_ms[add_ms.size() / 2]);
    QVERIFY2(add_ms[add_ms.size() / 2] < 16,
             qPrintable(QStringLiteral("%1 ms").arg(add_ms[add_ms.size() / 2])));
}

void TestSpeed::closing_copies_a_hundred_thousand_bills_within_two_seconds()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    seed_bills(100'000, 2);
    auto app = start_app();
    // The day's copy made at the start, before the day's next bill.
    const auto copy_path = dated_copy_path(shop_file().copies_folder, QDate::currentDate());
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(copy_path), 30'000);
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    {
        MessageBoxWatcher saved;
        click(app.get(), QStringLiteral("Print & Save"));
        QCOMPARE(saved.text, QStringLiteral("Bill Saved"));
    }

    // Its progress shows once the wait passes half a second.
    bool progress_shown = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, &watch, [&] {
        if (auto* progress = app->findChild<QWidget*>(QStringLiteral("closing_copy_progress")))
            progress_shown = progress_shown || progress->isVisible();
    });
    watch.start(20);
    QElapsedTimer closing;
    closing.start();
    QTimer::singleShot(0, app.get(), [&] { app->close(); });
    QCoreApplication::exec();
    const qint64 elapsed = closing.elapsed();
    qInfo("closing with the day's copy of 100,001 bills: %lld ms, progress %s", elapsed,
          progress_shown ? "shown" : "not shown");
    QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    QVERIFY(elapsed >= 500 || !progress_shown);
    SQLite::Database copy(copy_path.string(), SQLite::OPEN_READONLY);
    QCOMPARE(copy.execAndGet("SELECT count(*) FROM bills").getInt(), 100'001);
}

QTEST_MAIN(TestSpeed)
#include "test_speed.moc"
