// The Items, History and Settings screens, each built from its own library with the store on a
// temporary file, in a plain widget standing for the window: what each stores, lists and tells.

#include "screens/history_screen.h"
#include "screens/items_screen.h"
#include "screens/settings_screen.h"
#include "store/bill_store.h"
#include "store/business_info.h"
#include "store/database.h"
#include "widget_support.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <memory>

namespace {

// Buttons here are found by object name, not by caption, so a reworded button does not break these
// tests.
void click_button(QWidget* screen, const char* name)
{
    click(named<QPushButton>(*screen, name));
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void items_screen_stores_an_item_and_lists_it();
    void items_screen_says_why_it_stored_nothing();
    void history_screen_lists_the_bills_newest_first_with_todays_takings();
    void settings_screen_shows_what_is_stored_and_tells_what_it_stored();
};

void TestScreens::items_screen_stores_an_item_and_lists_it()
{
    ScreenHost around;
    auto* screen = around.show(new ItemsScreen(
        shop_file(), around.actions, settings_as_stored(),
        [](const QString&) { return std::optional<QString>(); }, &around.window));
    // The spy records only what is emitted after it is made, so it has to come before the first
    // click.
    QSignalSpy saved(screen, &ItemsScreen::menu_item_saved);
    screen->refresh_menu_table();
    // An empty table at the start means the two rows counted later can come only from the saves
    // below.
    QCOMPARE(model_of(*screen, "menu_tree")->rowCount(), 0);

    // Nothing calls refresh_menu_table after these saves, so the rows checked below show that
    // saving updates the table by itself.
    for (const auto& [name, price] : {std::pair{"Tea", "12.50"}, std::pair{"Coffee", "20"}}) {
        type_into(named<QLineEdit>(*screen, "m_name"), QString::fromUtf8(name));
        type_into(named<QLineEdit>(*screen, "m_price"), QString::fromUtf8(price));
        click_button(screen, "menu_save_button");
    }
    QCOMPARE(saved.count(), 2);
    // The signal carries the name first and the price second, as a number: the typed "12.50"
    // arrives as 12.5.
    QCOMPARE(saved.at(0).at(0).toString(), QStringLiteral("Tea"));
    QCOMPARE(saved.at(0).at(1).toDouble(), 12.5);
    // Counted in the database itself, since the table on the screen could show rows that were
    // never stored.
    QCOMPARE(count_rows("menu"), 2LL);
    const QAbstractItemModel* table = model_of(*screen, "menu_tree");
    QCOMPARE(table->rowCount(), 2);
    // Rows and columns count from zero, so this is the name in the second row. The price beside it
    // is compared as a number, which leaves its display format free.
    QCOMPARE(cell(table, 1, 1), QStringLiteral("Coffee"));
    QCOMPARE(cell(table, 1, 2).toDouble(), 20.0);
    // The row just stored is the one selected, and the form is empty for the next.
    QCOMPARE(named<QTableView>(*screen, "menu_tree")->currentIndex().row(), 1);
    QVERIFY(named<QLineEdit>(*screen, "m_name")->text().isEmpty());
    QVERIFY(around.actions.last_said().isEmpty());
}

void TestScreens::items_screen_says_why_it_stored_nothing()
{
    ScreenHost around;
    auto* screen = around.show(new ItemsScreen(
        shop_file(), around.actions, settings_as_stored(),
        [](const QString&) { return std::optional<QString>(); }, &around.window));
    QSignalSpy saved(screen, &ItemsScreen::menu_item_saved);
    // The name is a good one, so the comma in the price is the one reason to refuse.
    type_into(named<QLineEdit>(*screen, "m_name"), QStringLiteral("Tea"));
    type_into(named<QLineEdit>(*screen, "m_price"), QStringLiteral("12,50"));
    click_button(screen, "menu_save_button");

    const QString reason = QStringLiteral(
        "Not saved: the price \"12,50\" is not a number. Write it with a point: 12.50.");
    QCOMPARE(named<QLabel>(*screen, "menu_message")->text(), reason);
    QCOMPARE(around.actions.last_said(), reason);
    // The keyboard is put in the box that needs mending, not left on the button.
    QCOMPARE(keyboard_focus(), named<QLineEdit>(*screen, "m_price"));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(count_rows("menu"), 0LL);
    // Mended, the message goes.
    QTest::keyClick(named<QLineEdit>(*screen, "m_price"), Qt::Key_Backspace);
    // One key press is enough to clear the message; no second save is clicked first.
    QVERIFY(named<QLabel>(*screen, "menu_message")->text().isEmpty());
}

void TestScreens::history_screen_lists_the_bills_newest_first_with_todays_takings()
{
    ScreenHost around;
    // A fixed day, handed to the screen by the lambda below, keeps the result the same whenever
    // the test runs.
    const QDate today(2026, 12, 17);
    // The bills are stored oldest first, so a list that merely kept the order of storing would
    // fail the checks on rows 0 and 2.
    store_bill(shop_file(), {{QStringLiteral("Tea"), 10.0, 1, 10.0}},
               QDateTime(today.addDays(-1), QTime(9, 0)));
    store_bill(shop_file(), {{QStringLiteral("Tea"), 10.0, 2, 20.0}},
               QDateTime(today, QTime(9, 0)));
    store_bill(shop_file(), {{QStringLiteral("Vada"), 12.5, 1, 12.5}},
               QDateTime(today, QTime(10, 0)));
    const auto business = settings_as_stored();
    auto* screen = around.show(new HistoryScreen(
        shop_file(), around.actions, around.announcer, business, [today] { return today; },
        &around.window));
    screen->refresh_history_table();

    const QAbstractItemModel* table = model_of(*screen, "history_tree");
    QCOMPARE(table->rowCount(), 3);
    // The bills are numbered 1 to 3 as they are stored, so 3 on top and 1 at the bottom means
    // newest first.
    QCOMPARE(cell(table, 0, 0), QStringLiteral("3"));
    QCOMPARE(cell(table, 2, 0), QStringLiteral("1"));
    // Today's two bills make 20.00 + 12.50 = 32.50; yesterday's 10.00 must stay out of both the
    // count and the sum.
    QCOMPARE(named<QLabel>(*screen, "today_takings")->text(),
             QStringLiteral("Today, 17-12-2026: 2 bills, ") + business->info.currency +
                 QStringLiteral("32.50"));
    // The oldest bill's day is told beside today's once it is selected.
    named<QTableView>(*screen, "history_tree")->setCurrentIndex(table->index(2, 0));
    // A single bill is written "1 bill", where today's line has "2 bills".
    QCOMPARE(named<QLabel>(*screen, "day_takings")->text(), QStringLiteral("16-12-2026: 1 bill, ") +
                                                                business->info.currency +
                                                                QStringLiteral("10.00"));
}

void TestScreens::settings_screen_shows_what_is_stored_and_tells_what_it_stored()
{
    ScreenHost around;
    // Stored before the screen is built, because the form is checked straight after construction
    // with no refresh in between.
    write_business_settings(shop_file(), {QStringLiteral("Anand Stores"), QStringLiteral("98450"),
                                          QStringLiteral("29ABCDE"), QStringLiteral("$")});
    const auto business = settings_as_stored();
    auto* screen = around.show(new SettingsScreen(
        shop_file(), around.actions, business, [] { return QDate(2026, 12, 17); }, &around.window));
    int saves = 0;
    QCOMPARE(named<QLineEdit>(*screen, "s_gst")->text(), QStringLiteral("29ABCDE"));
    QCOMPARE(named<QComboBox>(*screen, "s_curr")->currentText(), QStringLiteral("$"));

    // The window takes what was stored, and the form shows it.
    connect(screen, &SettingsScreen::settings_saved, screen,
            [&business, &saves](const BusinessInfo& stored) {
                *business = {stored, true};
                ++saves;
            });
    type_into(named<QLineEdit>(*screen, "s_phone"), QStringLiteral("98451"));
    // The watcher has to exist before the click, as the confirmation comes up while the click is
    // handled.
    MessageBoxWatcher confirmation;
    click_button(screen, "settings_save_button");
    QCOMPARE(confirmation.text, QStringLiteral("Settings Saved"));
    QCOMPARE(saves, 1);
    // Only the phone was typed, 98450 becoming 98451. The other three values must come through the
    // save unchanged.
    const BusinessInfo expected{QStringLiteral("Anand Stores"), QStringLiteral("98451"),
                                QStringLiteral("29ABCDE"), QStringLiteral("$")};
    // This checks what the signal carried, as the handler above copied it; the next line checks
    // what reached the file.
    QVERIFY(business->info == expected);
    QVERIFY(get_business_settings(shop_file()) == expected);
    QCOMPARE(named<QLineEdit>(*screen, "s_phone")->text(), QStringLiteral("98451"));
}

// Widgets need a QApplication, which this macro creates and QTEST_GUILESS_MAIN would not.
QTEST_MAIN(TestScreens)
#include "test_screens.moc"
