#include "busy_cores.h"
#include "test_support.h"
#include "x_desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <SQLiteCpp/Transaction.h>

// Keys typed ahead, as a quick typist types them: sent through the X server at once, without
// waiting for the program between them, right after an action that changes where they go. Each
// must land, in order, in the control that has the focus once the action is done.
namespace {

QPushButton* screen_button(const BillingApp& app, const char* screen)
{
    return named<QFrame>(app, "sidebar_frame")
        ->findChild<QPushButton*>(QStringLiteral("nav_") + QLatin1String(screen));
}

void press_key(XDesktop& desktop, const char* key, bool control = false)
{
    desktop.key(key, false, control);
}

QString menu_rows()
{
    auto db = fresh_connection();
    SQLite::Statement query(db, "SELECT item_name, price FROM menu ORDER BY id");
    QStringList rows;
    while (query.executeStep())
        rows << QStringLiteral("%1|%2").arg(QString::fromUtf8(query.getColumn(0).getText()),
                                            QString::number(query.getColumn(1).getDouble()));
    return rows.join(u';');
}

} // namespace

class TestTypeAhead : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keys_after_a_screen_shortcut();
    void keys_after_a_sidebar_click();
    void keys_after_a_closing_confirmation();
    void sales_typed_without_a_pause_on_a_busy_machine();
    void keys_from_the_moment_the_window_appears();

private:
    std::unique_ptr<XDesktop> desktop_;
};

void TestTypeAhead::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    desktop_ = std::make_unique<XDesktop>();
}

void TestTypeAhead::keys_after_a_screen_shortcut()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_on_desktop();
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());

    // An item saved on Items, straight after Ctrl+2.
    desktop_->at_once([&] {
        press_key(*desktop_, "2", true);
        desktop_->type(QStringLiteral("Race item"));
        press_key(*desktop_, "Return");
        desktop_->type(QStringLiteral("4.5"));
        press_key(*desktop_, "Return");
    });
    QTRY_COMPARE(menu_rows(), QStringLiteral("Tea|10;Race item|4.5"));

    // The settings' name, straight after Ctrl+4.
    desktop_->at_once([&] {
        press_key(*desktop_, "4", true);
        desktop_->type(QStringLiteral("Corner Shop"));
    });
    QTRY_COMPARE(named<QLineEdit>(*app, "s_name")->text(), QStringLiteral("Corner Shop"));

    // History takes the arrow keys, straight after Ctrl+3; Ctrl+1 then brings the item box.
    desktop_->at_once([&] {
        press_key(*desktop_, "3", true);
        press_key(*desktop_, "1", true);
        desktop_->type(QStringLiteral("Tea"));
        press_key(*desktop_, "Return");
        desktop_->type(QStringLiteral("3"));
        press_key(*desktop_, "Return");
    });
    QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
    QCOMPARE(billing_screen(*app).current_bill_items().front().name, QStringLiteral("Tea"));
    QCOMPARE(billing_screen(*app).current_bill_items().front().qty, 3);
}

void TestTypeAhead::keys_after_a_sidebar_click()
{
    TempHome home;
    auto app = start_on_desktop();
    desktop_->click(screen_button(*app, "settings"));
    desktop_->at_once([&] { desktop_->type(QStringLiteral("Asha Tiffin")); });
    QTRY_COMPARE(named<QLineEdit>(*app, "s_name")->text(), QStringLiteral("Asha Tiffin"));
    desktop_->click(screen_button(*app, "menu"));
    desktop_->at_once([&] { desktop_->type(QStringLiteral("Samosa")); });
    QTRY_COMPARE(named<QLineEdit>(*app, "m_name")->text(), QStringLiteral("Samosa"));
}

void TestTypeAhead::keys_after_a_closing_confirmation()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Coffee", 20}});
    auto app = start_on_desktop();
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    desktop_->at_once([&] {
        desktop_->type(QStringLiteral("Tea"));
        press_key(*desktop_, "Return");
        press_key(*desktop_, "Return");
    });
    QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});

    // Enter on "Bill Saved" and the next sale's first line at once. The confirmation waits
    // inside Ctrl+S, so the keys are sent from the event loop once it is up, and not waited for
    // there.
    MessageBoxWatcher confirmation;
    confirmation.respond = [this](QMessageBox* /*box*/) {
        desktop_->send_at_once([this] {
            press_key(*desktop_, "Return");
            desktop_->type(QStringLiteral("Coffee"));
            press_key(*desktop_, "Return");
            desktop_->type(QStringLiteral("2"));
            press_key(*desktop_, "Return");
        });
    };
    press_key(*desktop_, "s", true);
    QTRY_COMPARE(confirmation.shown, 1);
    QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
    QCOMPARE(billing_screen(*app).current_bill_items().front().name, QStringLiteral("Coffee"));
    QCOMPARE(billing_screen(*app).current_bill_items().front().qty, 2);
    QCOMPARE(count_rows("bills"), 1);
}

void TestTypeAhead::sales_typed_without_a_pause_on_a_busy_machine()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Coffee", 20}});
    auto app = start_on_desktop();
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    // Every core kept busy, twice over, as by a backup or an update running beside the till.
    BusyCores busy(2 * QThread::idealThreadCount());

    // Each "Bill Saved" is answered by Enter, the next sale's line and Ctrl+S, all at once, so
    // that the keys of a sale arrive while the one before is still closing.
    constexpr int sales = 12;
    MessageBoxWatcher confirmation;
    confirmation.respond = [&](QMessageBox* /*box*/) {
        const bool last = confirmation.shown == sales;
        desktop_->send_at_once([&] {
            press_key(*desktop_, "Return");
            desktop_->type(QStringLiteral("Coffee"));
            press_key(*desktop_, "Return");
            desktop_->type(QStringLiteral("2"));
            press_key(*desktop_, "Return");
            if (!last)
                press_key(*desktop_, "s", true);
        });
    };
    desktop_->send_at_once([&] {
        desktop_->type(QStringLiteral("Tea"));
        press_key(*desktop_, "Return");
        press_key(*desktop_, "Return");
        press_key(*desktop_, "s", true);
    });
    // Generous: on two loaded cores each sale takes a few hundred milliseconds.
    QTRY_COMPARE_WITH_TIMEOUT(confirmation.shown, sales, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(billing_screen(*app).current_bill_items().size(), std::size_t{1},
                              20000);
    QCOMPARE(billing_screen(*app).current_bill_items().front().name, QStringLiteral("Coffee"));
    QCOMPARE(billing_screen(*app).current_bill_items().front().qty, 2);

    auto db = fresh_connection();
    SQLite::Statement lines(db, "SELECT b.bill_id, i.item_name, i.qty FROM bills b "
                                "JOIN bill_items i ON i.bill_id = b.bill_id ORDER BY b.bill_id");
    QStringList stored;
    while (lines.executeStep())
        stored << QStringLiteral("%1 x%2").arg(QString::fromUtf8(lines.getColumn(1).getText()),
                                               QString::number(lines.getColumn(2).getInt()));
    QStringList expected{QStringLiteral("Tea x1")};
    for (int sale = 1; sale < sales; ++sale)
        expected << QStringLiteral("Coffee x2");
    QCOMPARE(stored, expected);
}

void TestTypeAhead::keys_from_the_moment_the_window_appears()
{
    TempHome home;
    seed_menu({});
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, 1)");
        for (int item = 0; item < 1'000'000; ++item) {
            insert.bind(1, item == 999'999 ? std::string("Tea") : "Item " + std::to_string(item));
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    }
    auto app = new_app();
    app->show();
    QTRY_VERIFY(app->windowHandle()->isExposed());
    desktop_->at_once([&] {
        desktop_->type(QStringLiteral("Tea"));
        press_key(*desktop_, "Return");
        desktop_->type(QStringLiteral("3"));
        press_key(*desktop_, "Return");
    });
    QTRY_COMPARE_WITH_TIMEOUT(billing_screen(*app).current_bill_items().size(), std::size_t{1},
                              20000);
    QCOMPARE(billing_screen(*app).current_bill_items().front().name, QStringLiteral("Tea"));
    QCOMPARE(billing_screen(*app).current_bill_items().front().qty, 3);
}

QTEST_MAIN(TestTypeAhead)
#include "test_type_ahead.moc"
