// The Billing screen built from its own library with the store on a temporary file, in a plain
// widget standing for the window: a line typed, refused or billed, and the bill stored.

#include "billing/billing_screen.h"
#include "store/business_info.h"
#include "store/menu_store.h"
#include "widget_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

// Drives a BillingScreen through its own widgets and checks both what it shows and what reaches
// the shop's file. Each test makes its own ScreenHost, puts the screen in it and reads the outcome
// from named widgets, current_bill_items() and, where a bill is saved, the row counts. Items
// written straight to the store go in before the screen reads it; an item saved later goes through
// add_menu_item(), which must update the screen by itself. A slot ending in _data supplies the
// rows for the test of the same name, which fetches them by column name.
class TestBillingScreen : public QObject {
    Q_OBJECT

private slots:
    void an_empty_catalogue_says_where_to_begin();
    void a_line_is_added_and_the_bill_stored();
    void a_name_not_in_the_catalogue_is_refused();
    void each_line_bills_the_quantity_typed_for_it_data();
    void each_line_bills_the_quantity_typed_for_it();
    void the_next_customer_starts_from_an_empty_row_data();
    void the_next_customer_starts_from_an_empty_row();
    void names_read_before_a_reload_are_never_taken_after_it();
};

namespace {

// Reads the catalogue with refresh_dropdown() before returning, so a test can use the names at
// once. Items must therefore be stored before this call. Callers do not delete the screen, and use
// it only while `around` lives.
BillingScreen* billing_screen(ScreenHost& around, std::shared_ptr<const ShopSettings> business)
{
    auto* screen = around.show(
        new BillingScreen(shop_file(), around.actions, around.announcer, business, &around.window));
    screen->refresh_dropdown();
    screen->update_bill_preview();
    return screen;
}

// Finds the entries and the button by name, so the caller need not wait for the keyboard focus
// first, as it must before enter_line().
void add_line(BillingScreen* screen, const QString& name, const QString& qty)
{
    type_into(named<QComboBox>(*screen, "item_dropdown"), name);
    type_into(named<QLineEdit>(*screen, "bill_qty_entry"), qty);
    click(named<QPushButton>(*screen, "add_button"));
}

// At the counter: the name typed, Enter, the quantity typed only when it is given, Enter.
void enter_line(const QString& name, const QString& qty = {})
{
    // The keys are sent to no named widget, so the item box must already have the focus. The first
    // Enter leads on to the quantity and the second adds the line.
    type_keys(name);
    press_key(Qt::Key_Return);
    // An empty qty types nothing, and the line is billed with whatever the quantity entry already
    // shows.
    type_keys(qty);
    press_key(Qt::Key_Return);
}

QString qty_shown(const BillingScreen* screen)
{
    return named<QLineEdit>(*screen, "bill_qty_entry")->text();
}

} // namespace

// The hint is read from the accessible description, the text Qt hands to screen readers.
void TestBillingScreen::an_empty_catalogue_says_where_to_begin()
{
    ScreenHost around;
    const auto business = settings_as_stored();
    BillingScreen* screen = billing_screen(around, business);
    const QString hint = QStringLiteral("No items yet: add them on the Items screen, Ctrl+2");
    QCOMPARE(named<QComboBox>(*screen, "item_dropdown")->accessibleDescription(), hint);
    // One item saved since: the hint goes, and the name is in the item box's list.
    screen->add_menu_item(QStringLiteral("Tea"), 12.5);
    // No refresh_dropdown() comes in between, so add_menu_item() alone has to remove the hint and
    // list the name.
    QVERIFY(named<QComboBox>(*screen, "item_dropdown")->accessibleDescription().isEmpty());
    QCOMPARE(named<QComboBox>(*screen, "item_dropdown")->count(), 1);
}

void TestBillingScreen::a_line_is_added_and_the_bill_stored()
{
    ScreenHost around;
    insert_menu_item(shop_file(), QStringLiteral("Tea"), 12.5);
    insert_menu_item(shop_file(), QStringLiteral("Vada"), 20);
    const auto business = settings_as_stored();
    BillingScreen* screen = billing_screen(around, business);
    // A spy records only what is emitted after it is made, so it has to exist before the save.
    QSignalSpy saved(screen, &BillingScreen::bill_saved);

    add_line(screen, QStringLiteral("Vada"), QStringLiteral("2"));
    QCOMPARE(screen->current_bill_items().size(), std::size_t{1});
    QCOMPARE(screen->current_bill_items().front().name, QStringLiteral("Vada"));
    // Two of Vada at 20 make 40.0; the other item's price would have given 25.0.
    QCOMPARE(screen->current_bill_items().front().subtotal, 40.0);
    QCOMPARE(named<QLabel>(*screen, "total_label")->text(),
             QStringLiteral("Total: ") + business->info.currency + QStringLiteral("40.00"));
    const QString receipt = named<QPlainTextEdit>(*screen, "preview_box")->toPlainText();
    QVERIFY2(receipt.contains(QStringLiteral("MY BUSINESS")) && receipt.contains(u"40.00"),
             qPrintable(receipt));
    // The cursor is back in the item box for the next line.
    QCOMPARE(keyboard_focus(), named<QComboBox>(*screen, "item_dropdown"));

    // Made before the click, because the confirmation opens during the click and the bill is
    // cleared only once it has been dismissed.
    MessageBoxWatcher confirmation;
    click(named<QPushButton>(*screen, "print_save_button"));
    QCOMPARE(confirmation.text, QStringLiteral("Bill Saved"));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(count_rows("bills"), 1LL);
    QCOMPARE(count_rows("bill_items"), 1LL);
    QVERIFY(screen->current_bill_items().empty());
}

void TestBillingScreen::a_name_not_in_the_catalogue_is_refused()
{
    ScreenHost around;
    insert_menu_item(shop_file(), QStringLiteral("Rava Dosa"), 60);
    const auto business = settings_as_stored();
    BillingScreen* screen = billing_screen(around, business);

    // The name shares its first word with the one stored item, so a match on the beginning alone
    // would show up as a billed line.
    add_line(screen, QStringLiteral("Rava Idli"), QStringLiteral("1"));
    const QString reason = QStringLiteral("Not added: no item is named \"Rava Idli\".");
    QVERIFY2(named<QLabel>(*screen, "bill_message")->text().startsWith(reason),
             qPrintable(named<QLabel>(*screen, "bill_message")->text()));
    // The refusal is given twice, beside the row and through the window's actions, and both must
    // carry the same words.
    QCOMPARE(around.actions.last_said(), named<QLabel>(*screen, "bill_message")->text());
    QVERIFY(screen->current_bill_items().empty());
    // Once the item is in the catalogue, what was said of it goes.
    screen->add_menu_item(QStringLiteral("Rava Idli"), 45);
    QVERIFY(named<QLabel>(*screen, "bill_message")->text().isEmpty());
    QVERIFY(around.actions.last_said().isEmpty());
}

void TestBillingScreen::each_line_bills_the_quantity_typed_for_it_data()
{
    // After "Good Day" x 3, the next line is given `way`: its name typed, then Enter, the
    // quantity when one is typed, and Enter, as at the counter; "Add" pressed again; the quantity
    // typed before the name; the name picked from the item box's drop-down list; a typo refused
    // with its quantity, then mended.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed_qty");
    // An empty typed_qty means that no quantity is typed. After the line of 3, editing the name
    // puts the quantity back to 1, so "" bills 1 and "2" bills 2.
    QTest::addColumn<int>("billed_qty");
    QTest::newRow("another item") << "typed"
                                  << "Tea"
                                  << "" << 1;
    // It is the edit that resets the quantity, not a change of item: the same name typed again
    // bills 1, not 3.
    QTest::newRow("the same item typed again") << "typed"
                                               << "Good Day"
                                               << "" << 1;
    QTest::newRow("another item, its quantity typed") << "typed"
                                                      << "Tea"
                                                      << "2" << 2;
    // Nothing is typed in this case; the name serves only to check the line that is added.
    QTest::newRow("Add pressed again") << "Add"
                                       << "Good Day"
                                       << "" << 3;
    // A quantity typed since the last line outlasts the edit of the name that follows it, so 5 is
    // billed and not 1.
    QTest::newRow("a quantity typed before the name") << "quantity first"
                                                      << "Tea"
                                                      << "5" << 5;
    QTest::newRow("a name picked from the list") << "picked"
                                                 << "Tea"
                                                 << "" << 1;
    QTest::newRow("a typo mended after its quantity") << "typo"
                                                      << "Tea"
                                                      << "4" << 4;
}

void TestBillingScreen::each_line_bills_the_quantity_typed_for_it()
{
    QFETCH(QString, way);
    QFETCH(QString, name);
    QFETCH(QString, typed_qty);
    QFETCH(int, billed_qty);
    ScreenHost around;
    seed_menu({{"Good Day", 10}, {"Tea", 12.5}});
    const auto business = settings_as_stored();
    BillingScreen* screen = billing_screen(around, business);
    auto* box = named<QComboBox>(*screen, "item_dropdown");
    auto* qty_entry = named<QLineEdit>(*screen, "bill_qty_entry");
    // The focus may arrive only once events have run, and keys typed before that would miss the
    // box.
    QTRY_COMPARE(keyboard_focus(), box);
    enter_line(QStringLiteral("Good Day"), QStringLiteral("3"));
    QCOMPARE(screen->current_bill_items().size(), std::size_t{1});
    // Until the item box is edited, the quantity is the line's, for "Add" again.
    QCOMPARE(qty_shown(screen), QStringLiteral("3"));

    if (way == QLatin1String("typed")) {
        // The first letter is typed apart so that the reset can be seen before the name is
        // complete; the rest follows below, as "T" and then "ea".
        type_keys(name.left(1));
        // The first key gives the quantity 1, selected, so that a digit typed replaces it.
        QCOMPARE(qty_shown(screen), QStringLiteral("1"));
        QCOMPARE(qty_entry->selectedText(), QStringLiteral("1"));
        enter_line(name.mid(1), typed_qty);
    } else if (way == QLatin1String("Add")) {
        click(named<QPushButton>(*screen, "add_button"));
    } else if (way == QLatin1String("quantity first")) {
        // The order is what is tested here: the edit of the name must not undo the quantity
        // already typed.
        type_into(qty_entry, typed_qty);
        type_into(box, name);
        click(named<QPushButton>(*screen, "add_button"));
    } else if (way == QLatin1String("picked")) {
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        // The row is chosen in the list's view and confirmed with Return, as a user does. Setting
        // the box's own index from code would not emit its activated() signal.
        box->view()->setCurrentIndex(box->model()->index(box->findText(name), 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_COMPARE(box->currentText(), name);
        QCOMPARE(qty_shown(screen), QStringLiteral("1"));
        click(named<QPushButton>(*screen, "add_button"));
    } else if (way == QLatin1String("typo")) {
        // "Tae" is refused, so the bill stays at one line and the 4 stays in its entry. Mending
        // the name must not turn it back into 1.
        enter_line(QStringLiteral("Tae"), typed_qty);
        QCOMPARE(screen->current_bill_items().size(), std::size_t{1});
        type_into(box, name);
        click(named<QPushButton>(*screen, "add_button"));
    }
    // Lines are not merged: "Good Day" billed a second time is a second line beside the first.
    QCOMPARE(screen->current_bill_items().size(), std::size_t{2});
    QCOMPARE(screen->current_bill_items().back().name, name);
    QCOMPARE(screen->current_bill_items().back().qty, billed_qty);
}

void TestBillingScreen::the_next_customer_starts_from_an_empty_row_data()
{
    QTest::addColumn<QString>("ended_by");
    QTest::newRow("Bill Saved closed by Enter") << "Enter";
    QTest::newRow("Bill Saved closed by Escape") << "Escape";
    QTest::newRow("Bill Saved closed by a click on OK") << "OK";
    QTest::newRow("Clear") << "Clear";
}

void TestBillingScreen::the_next_customer_starts_from_an_empty_row()
{
    QFETCH(QString, ended_by);
    ScreenHost around;
    // Both names begin with "A", so a completion offered at the first key could bring in the wrong
    // one.
    seed_menu({{"Atta", 45}, {"Anda", 7}});
    const auto business = settings_as_stored();
    BillingScreen* screen = billing_screen(around, business);
    auto* box = named<QComboBox>(*screen, "item_dropdown");
    QTRY_COMPARE(keyboard_focus(), box);
    enter_line(QStringLiteral("Anda"), QStringLiteral("6"));
    QCOMPARE(box->currentText(), QStringLiteral("Anda"));

    if (ended_by == QLatin1String("Clear")) {
        click(named<QPushButton>(*screen, "clear_button"));
    } else {
        MessageBoxWatcher confirmation;
        // "OK" has no branch of its own and leaves dismiss_key as the watcher sets it up.
        if (ended_by == QLatin1String("Enter"))
            confirmation.dismiss_key = Qt::Key_Return;
        else if (ended_by == QLatin1String("Escape"))
            confirmation.dismiss_key = Qt::Key_Escape;
        click(named<QPushButton>(*screen, "print_save_button"));
        QCOMPARE(confirmation.shown, 1);
        QVERIFY(!confirmation.key_left_it_open);
        QCOMPARE(count_rows("bills"), 1LL);
    }
    QVERIFY(screen->current_bill_items().empty());
    QCOMPARE(box->currentText(), QString());
    // An empty row means a blank name and a quantity of 1, not the 6 of the last customer.
    QCOMPARE(qty_shown(screen), QStringLiteral("1"));
    QTRY_COMPARE(keyboard_focus(), box);

    // What is typed next is exactly what the box holds, and one is billed.
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    // A click in the box only places the cursor, so a name left over there would mix with the keys
    // typed now and fail the exact comparison.
    type_keys(QStringLiteral("Atta"));
    QCOMPARE(box->currentText(), QStringLiteral("Atta"));
    press_key(Qt::Key_Return);
    press_key(Qt::Key_Return);
    QCOMPARE(screen->current_bill_items().size(), std::size_t{1});
    QCOMPARE(screen->current_bill_items().front().name, QStringLiteral("Atta"));
    QCOMPARE(screen->current_bill_items().front().qty, 1);
}

void TestBillingScreen::names_read_before_a_reload_are_never_taken_after_it()
{
    ScreenHost around;
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        // One transaction for all the rows; otherwise SQLite would commit each of the 200,000
        // inserts by itself, which is far slower.
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, 1)");
        // So many rows keep the first read busy for a while, giving the change of the file below a
        // chance to overtake it.
        for (int item = 0; item < 200'000; ++item) {
            insert.bind(1, "Old item " + std::to_string(item));
            insert.exec();
            // A statement that has run must be reset before it can be bound and run again.
            insert.reset();
        }
        transaction.commit();
    }
    const auto business = settings_as_stored();
    // Built without billing_screen(), whose refresh_dropdown() would read the catalogue before
    // delayed_init() could start its own read.
    auto* screen = around.show(
        new BillingScreen(shop_file(), around.actions, around.announcer, business, &around.window));
    // The catalogue's read starts, as at start-up; meanwhile the shop's file changes and the
    // screen reads it again, as after going on from a copy.
    screen->delayed_init();
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("DELETE FROM menu");
        db.exec("INSERT INTO menu (item_name, price) VALUES ('Fresh', 2)");
    }
    // This read is finished when the call returns, as the count checked straight after it shows.
    screen->refresh_dropdown();
    auto* box = named<QComboBox>(*screen, "item_dropdown");
    QCOMPARE(box->count(), 1);
    // The earlier read ends, and what it read is not taken.
    QThreadPool::globalInstance()->waitForDone();
    // Waiting for the pool ends only the work on its threads. A result handed back to this thread
    // as an event arrives only when events are processed; without this step the last checks could
    // pass before an old result had its chance.
    QCoreApplication::processEvents();
    // processEvents() does not carry out deferred deletions, so they are sent separately.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), QStringLiteral("Fresh"));
}

// Supplies main(), which creates the application before any widget and runs the test slots in the
// order of their declaration. The class is declared in a .cpp file, so its moc output has to be
// included below.
QTEST_MAIN(TestBillingScreen)
#include "test_billing_screen.moc"
