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

class TestBillingScreen : public QObject {
    Q_OBJECT

private slots:
    void an_empty_catalogue_says_where_to_begin();
    void a_line_is_added_and_the_bill_stored();
    void a_name_not_in_the_catalogue_is_refused();
};

namespace {

BillingScreen* billing_screen(ScreenHost& around, const BusinessInfo& business)
{
    auto* screen =
        around.show(new BillingScreen(around.actions, around.announcer, business, &around.window));
    screen->refresh_dropdown();
    screen->update_bill_preview();
    return screen;
}

void add_line(BillingScreen* screen, const QString& name, const QString& qty)
{
    type_into(named<QComboBox>(*screen, "item_dropdown"), name);
    type_into(named<QLineEdit>(*screen, "bill_qty_entry"), qty);
    click(named<QPushButton>(*screen, "add_button"));
}

} // namespace

void TestBillingScreen::an_empty_catalogue_says_where_to_begin()
{
    ScreenHost around;
    const BusinessInfo business = get_business_settings();
    BillingScreen* screen = billing_screen(around, business);
    const QString hint = QStringLiteral("No items yet: add them on the Items screen, Ctrl+2");
    QCOMPARE(named<QComboBox>(*screen, "item_dropdown")->accessibleDescription(), hint);
    // One item saved since: the hint goes, and the name is in the item box's list.
    screen->add_menu_item(QStringLiteral("Tea"), 12.5);
    QVERIFY(named<QComboBox>(*screen, "item_dropdown")->accessibleDescription().isEmpty());
    QCOMPARE(named<QComboBox>(*screen, "item_dropdown")->count(), 1);
}

void TestBillingScreen::a_line_is_added_and_the_bill_stored()
{
    ScreenHost around;
    insert_menu_item(QStringLiteral("Tea"), 12.5);
    insert_menu_item(QStringLiteral("Vada"), 20);
    const BusinessInfo business = get_business_settings();
    BillingScreen* screen = billing_screen(around, business);
    QSignalSpy saved(screen, &BillingScreen::bill_saved);

    add_line(screen, QStringLiteral("Vada"), QStringLiteral("2"));
    QCOMPARE(screen->current_bill_items().size(), std::size_t{1});
    QCOMPARE(screen->current_bill_items().front().name, QStringLiteral("Vada"));
    QCOMPARE(screen->current_bill_items().front().subtotal, 40.0);
    QCOMPARE(named<QLabel>(*screen, "total_label")->text(),
             QStringLiteral("Total: ") + business.currency + QStringLiteral("40.00"));
    const QString receipt = named<QPlainTextEdit>(*screen, "preview_box")->toPlainText();
    QVERIFY2(receipt.contains(QStringLiteral("MY BUSINESS")) && receipt.contains(u"40.00"),
             qPrintable(receipt));
    // The cursor is back in the item box for the next line.
    QCOMPARE(keyboard_focus(), named<QComboBox>(*screen, "item_dropdown"));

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
    insert_menu_item(QStringLiteral("Rava Dosa"), 60);
    const BusinessInfo business = get_business_settings();
    BillingScreen* screen = billing_screen(around, business);

    add_line(screen, QStringLiteral("Rava Idli"), QStringLiteral("1"));
    const QString reason = QStringLiteral("Not added: no item is named \"Rava Idli\".");
    QVERIFY2(named<QLabel>(*screen, "bill_message")->text().startsWith(reason),
             qPrintable(named<QLabel>(*screen, "bill_message")->text()));
    QCOMPARE(around.actions.last_said(), named<QLabel>(*screen, "bill_message")->text());
    QVERIFY(screen->current_bill_items().empty());
    // Once the item is in the catalogue, what was said of it goes.
    screen->add_menu_item(QStringLiteral("Rava Idli"), 45);
    QVERIFY(named<QLabel>(*screen, "bill_message")->text().isEmpty());
    QVERIFY(around.actions.last_said().isEmpty());
}

QTEST_MAIN(TestBillingScreen)
#include "test_billing_screen.moc"
