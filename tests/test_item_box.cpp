#include "billing/item_suggestions.h"
#include "billing/suggestions_model.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAccessible>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <functional>
#include <string>

// The item box keeps exactly what the cashier types. Everything here is typed with key events
// delivered the way the keyboard delivers them, so that completion, popups and Enter behave as
// they do at the counter.
namespace {

QStringList offered(const BillingApp& app)
{
    QStringList names;
    const QAbstractItemModel* model = named<QAbstractItemView>(app, "item_suggestions")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << cell(model, row, 0);
    return names;
}

// The row of the highlighted suggestion, -1 when none is.
int highlighted(const BillingApp& app)
{
    const QModelIndex current = named<QAbstractItemView>(app, "item_suggestions")->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Earlier bills, one line a name, stored before the program starts.
void store_bill_lines(const QStringList& names)
{
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    SQLite::Statement insert(db, "INSERT INTO bill_items (bill_id, item_name, price, qty, "
                                 "subtotal) VALUES (1, ?, 10, 1, 10)");
    for (const QString& name : names) {
        insert.bind(1, name.toStdString());
        insert.exec();
        insert.reset();
    }
}

// A catalogue of `count` items at 1 each, named by `name_of` from their number, stored before the
// program starts.
void store_items(int count, const std::function<std::string(int)>& name_of)
{
    seed_menu({});
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, 1)");
    for (int item = 0; item < count; ++item) {
        insert.bind(1, name_of(item));
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

bool suggestions_shown(const BillingApp& app)
{
    return named<QAbstractItemView>(app, "item_suggestions")->isVisible();
}

QStringList billed(const BillingApp& app)
{
    QStringList lines;
    for (const BillLine& line : billing_screen(app).current_bill_items())
        lines << QStringLiteral("%1|%2|%3").arg(line.name).arg(line.price).arg(line.qty);
    return lines;
}

// Puts the cursor into an empty item box, as a cashier starting a line.
void start_typing_item(BillingApp& app)
{
    keyboard_focus(); // the window the keyboard types into is active again, as after a dialog
    named<QComboBox>(app, "item_dropdown")->lineEdit()->setFocus(Qt::MouseFocusReason);
    named<QComboBox>(app, "item_dropdown")->lineEdit()->clear();
    QTRY_VERIFY(named<QComboBox>(app, "item_dropdown")->lineEdit()->hasFocus());
}

} // namespace

class TestItemBox : public QObject {
    Q_OBJECT

private slots:
    void typed_name_is_billed_data();
    void typed_name_is_billed();
    void suggestions_are_ranked_data();
    void suggestions_are_ranked();
    void suggestions_follow_typing_and_sales();
    void item_saved_on_the_items_screen_is_suggested_at_once();
    void suggestion_chosen_by_keyboard();
    void suggestion_chosen_by_mouse();
    void escape_closes_the_suggestions_and_keeps_the_text();
    void drop_down_list_keeps_every_name_in_id_order();
    void listed_name_keeps_a_leading_byte_order_mark();
    void typed_name_selects_its_first_listed_row_case_for_case();
    void suggestions_are_complete_once_the_names_are_indexed();
    void item_saved_while_the_catalogue_is_read_stays_suggested();
    void the_names_models_keep_the_model_rules();
    void a_long_answer_reaches_the_list_as_it_is_scrolled_to();
    void suggestions_show_the_price_each_name_bills_at();
    void a_suggestions_price_is_read_as_sqlite_reads_numbers_data();
    void a_suggestions_price_is_read_as_sqlite_reads_numbers();
};

void TestItemBox::typed_name_is_billed_data()
{
    QTest::addColumn<QStringList>("catalogue"); // stored before start-up, so listed
    QTest::addColumn<QString>("saved_later");   // stored by another program after start-up
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("escape");   // Escape closes the suggestions before Enter
    QTest::addColumn<QString>("boxed"); // the box's text after Enter
    QTest::addColumn<QStringList>("bill");

    const QStringList tea{"Tea Special", "Tea"};
    const QStringList coffee{"Coffee Large"};
    QTest::newRow("a name that starts another listed before it")
        << tea << QString() << "Tea" << false << "Tea" << QStringList{"Tea|2|1"};
    QTest::newRow("the longer name typed whole") << tea << QString() << "Tea Special" << false
                                                 << "Tea Special" << QStringList{"Tea Special|1|1"};
    QTest::newRow("other case: Enter takes the listed name")
        << tea << QString() << "tea" << false << "Tea" << QStringList{"Tea|2|1"};
    QTest::newRow("other case kept with Escape bills nothing")
        << tea << QString() << "tea" << true << "tea" << QStringList{};
    QTest::newRow("a trailing space: Enter takes the best name")
        << coffee << QString() << "Coffee " << false << "Coffee Large"
        << QStringList{"Coffee Large|1|1"};
    QTest::newRow("a trailing space kept with Escape bills nothing")
        << coffee << QString() << "Coffee " << true << "Coffee " << QStringList{};
    QTest::newRow("a name stored elsewhere since start-up, typed exactly")
        << coffee << "Coffee"
        << "Coffee" << false << "Coffee" << QStringList{"Coffee|2|1"};
    QTest::newRow("a stray space first: Enter takes the best name")
        << QStringList{"Masala Tea", "Tea"} << QString() << " tea" << false << "Masala Tea"
        << QStringList{"Masala Tea|1|1"};
    QTest::newRow("the stored name, whatever is highlighted")
        << QStringList{"TEA", "Tea"} << QString() << "Tea" << false << "Tea"
        << QStringList{"Tea|2|1"};
    QTest::newRow("a name stored elsewhere since start-up, kept with Escape")
        << coffee << "Coffee"
        << "Coffee" << true << "Coffee" << QStringList{"Coffee|2|1"};
    QTest::newRow("a look-alike stored after, typed exactly")
        << QStringList{"Idli", "idli"} << QString() << "idli" << false << "idli"
        << QStringList{"idli|2|1"};
    QTest::newRow("a look-alike stored before, typed exactly")
        << QStringList{"idli", "Idli"} << QString() << "Idli" << false << "Idli"
        << QStringList{"Idli|2|1"};
    QTest::newRow("a name with a space at its end beside one without")
        << QStringList{"Masala Dosa", "Masala Dosa "} << QString() << "Masala Dosa " << false
        << "Masala Dosa " << QStringList{"Masala Dosa |2|1"};
}

void TestItemBox::typed_name_is_billed()
{
    QFETCH(QStringList, catalogue);
    QFETCH(QString, saved_later);
    QFETCH(QString, typed);
    QFETCH(bool, escape);
    QFETCH(QString, boxed);
    QFETCH(QStringList, bill);

    TempHome home;
    std::vector<std::pair<QString, double>> items;
    for (const QString& name : catalogue)
        items.emplace_back(name, static_cast<double>(items.size() + 1));
    seed_menu(items);
    auto app = start_app();
    if (!saved_later.isEmpty()) {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, 2)");
        insert.bind(1, saved_later.toStdString());
        insert.exec();
    }

    start_typing_item(*app);
    type_keys(typed);
    // Typing never changes the text by itself.
    QCOMPARE(billing_screen(*app).bill_item_var(), typed);
    if (escape) {
        press_key(Qt::Key_Escape);
        QVERIFY(!suggestions_shown(*app));
        QCOMPARE(billing_screen(*app).bill_item_var(), typed);
    }
    // What Enter bills is what the list highlights as Enter is pressed.
    auto* list = named<QAbstractItemView>(*app, "item_suggestions");
    const QString highlighted = suggestions_shown(*app) && list->currentIndex().isValid()
                                    ? list->currentIndex().data(Qt::EditRole).toString()
                                    : QString();
    press_key(Qt::Key_Return);
    QCOMPARE(billing_screen(*app).bill_item_var(), boxed);
    // (A name another program stored meanwhile is not among the suggestions until the catalogue
    // is read again; typed exactly, it is billed as typed.)
    if (!highlighted.isEmpty() && saved_later.isEmpty())
        QCOMPARE(highlighted, boxed);
    QVERIFY(named<QLineEdit>(*app, "bill_qty_entry")->hasFocus());
    press_key(Qt::Key_Return); // the quantity "1", as it stands
    QCOMPARE(billed(*app), bill);
    QCOMPARE(billing_screen(*app).bill_item_var(), boxed);
}

void TestItemBox::suggestions_are_ranked_data()
{
    QTest::addColumn<QStringList>("catalogue");
    QTest::addColumn<QStringList>("sold"); // one name a line of earlier bills
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the typed name itself first, in any case")
        << QStringList{"Masala Tea", "Tea Special", "TEA"} << QStringList{} << "tea"
        << QStringList{"TEA", "Tea Special", "Masala Tea"};
    QTest::newRow("names that start with it, then names with a word that does, then the rest")
        << QStringList{"Rava Idli", "Medu Vada", "Vada", "Dahi Vada"} << QStringList{} << "v"
        << QStringList{"Vada", "Medu Vada", "Dahi Vada", "Rava Idli"};
    QTest::newRow("each group in catalogue order")
        << QStringList{"Plain Dosa", "DOSA Batter 1kg", "Masala Dosa Special", "Dosai", "Mudosa"}
        << QStringList{} << "dosa"
        << QStringList{"DOSA Batter 1kg", "Dosai", "Plain Dosa", "Masala Dosa Special", "Mudosa"};
    QTest::newRow("words started by the typed words in order")
        << QStringList{"Masala Dosa", "Tea Masala", "Masala Tea", "Lemon Tea"} << QStringList{}
        << "mas te" << QStringList{"Masala Tea"};
    QTest::newRow("initials") << QStringList{"Ghee Idli", "Ghee Roast Dosa", "Rava Dosa"}
                              << QStringList{} << "g r d" << QStringList{"Ghee Roast Dosa"};
    QTest::newRow("names sold more often first within a group")
        << QStringList{"Masala Vada", "Masala Dosa", "Mango Lassi", "Masala Tea"}
        << QStringList{"Masala Tea", "Masala Dosa", "Masala Dosa", "Masala Dosa"} << "ma"
        << QStringList{"Masala Dosa", "Masala Tea", "Masala Vada", "Mango Lassi"};
    QTest::newRow("sales never lift a name into a better group")
        << QStringList{"Masala Tea", "Tea"} << QStringList{"Masala Tea", "Masala Tea"} << "tea"
        << QStringList{"Tea", "Masala Tea"};
    QTest::newRow("each name once") << QStringList{"Tea", "Masala Tea", "Tea"} << QStringList{}
                                    << "tea" << QStringList{"Tea", "Masala Tea"};
}

void TestItemBox::suggestions_are_ranked()
{
    QFETCH(QStringList, catalogue);
    QFETCH(QStringList, sold);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    TempHome home;
    std::vector<std::pair<QString, double>> items;
    for (const QString& name : catalogue)
        items.emplace_back(name, 10);
    seed_menu(items);
    store_bill_lines(sold);
    auto app = start_app();
    start_typing_item(*app);

    type_keys(typed);
    QVERIFY(suggestions_shown(*app));
    QCOMPARE(offered(*app), expected);
    // The best is highlighted, and the box keeps what was typed.
    QCOMPARE(highlighted(*app), 0);
    QCOMPARE(billing_screen(*app).bill_item_var(), typed);
}

void TestItemBox::suggestions_follow_typing_and_sales()
{
    TempHome home;
    seed_menu({{"Masala Vada", 30}, {"Masala Dosa", 60}, {"Tea", 10}});
    auto app = start_app();
    start_typing_item(*app);

    type_keys(QStringLiteral("ma"));
    QCOMPARE(offered(*app), (QStringList{"Masala Vada", "Masala Dosa"}));
    type_keys(QStringLiteral("sala d"));
    QCOMPARE(offered(*app), QStringList{"Masala Dosa"});
    QCOMPARE(highlighted(*app), 0);
    type_keys(QStringLiteral("x"));
    QVERIFY(!suggestions_shown(*app));
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("masala dx"));
    // Emptying the box closes the suggestions too.
    named<QComboBox>(*app, "item_dropdown")->lineEdit()->selectAll();
    press_key(Qt::Key_Backspace);
    QVERIFY(!suggestions_shown(*app));

    // A bill saved just now counts at once.
    ring_up(*app, QStringLiteral("Masala Dosa"), QStringLiteral("1"));
    MessageBoxWatcher confirmation;
    click(app.get(), QStringLiteral("Print & Save"));
    QCOMPARE(confirmation.shown, 1);
    start_typing_item(*app);
    type_keys(QStringLiteral("ma"));
    QCOMPARE(offered(*app), (QStringList{"Masala Dosa", "Masala Vada"}));
}

void TestItemBox::item_saved_on_the_items_screen_is_suggested_at_once()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    for (const char* name : {"Samosa", "Tea", "Sambar Vada"}) {
        type_into(named<QLineEdit>(*app, "m_name"), QString::fromUtf8(name));
        type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("15"));
        MessageBoxWatcher price_change;
        price_change.answer = QStringLiteral("Yes");
        click(app.get(), QStringLiteral("Save"));
    }
    click(app.get(), QStringLiteral("Billing"));

    start_typing_item(*app);
    type_keys(QStringLiteral("sa"));
    QCOMPARE(offered(*app), (QStringList{"Samosa", "Sambar Vada"}));
    press_key(Qt::Key_Escape);
    type_keys(QStringLiteral("\bt")); // backspaces are typed as keys of their own below
    start_typing_item(*app);
    type_keys(QStringLiteral("tea"));
    QCOMPARE(offered(*app), QStringList{"Tea"});
    // The drop-down's own list is the catalogue's rows, in table order.
    auto* box = named<QComboBox>(*app, "item_dropdown");
    QStringList listed;
    for (int row = 0; row < box->count(); ++row)
        listed << box->itemText(row);
    QCOMPARE(listed, (QStringList{"Tea", "Samosa", "Tea", "Sambar Vada"}));
    QCOMPARE(box->currentText(), QStringLiteral("tea"));
}

void TestItemBox::suggestion_chosen_by_keyboard()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}, {"Tea", 10}, {"Plain Dosa", 60}});
    auto app = start_app();
    start_typing_item(*app);

    type_keys(QStringLiteral("DOS"));
    press_key(Qt::Key_Down);
    press_key(Qt::Key_Down);
    press_key(Qt::Key_Up);
    press_key(Qt::Key_Down);
    // Moving through the suggestions does not write into the box.
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("DOS"));
    press_key(Qt::Key_Return);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Plain Dosa"));
    QVERIFY(!suggestions_shown(*app));
    QVERIFY(named<QLineEdit>(*app, "bill_qty_entry")->hasFocus());
    type_keys(QStringLiteral("2"));
    press_key(Qt::Key_Return);
    QCOMPARE(billed(*app), QStringList{"Plain Dosa|60|2"});
}

void TestItemBox::suggestion_chosen_by_mouse()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}, {"Tea", 10}, {"Plain Dosa", 60}});
    auto app = start_app();
    start_typing_item(*app);

    type_keys(QStringLiteral("dosa"));
    QAbstractItemView* popup = named<QAbstractItemView>(*app, "item_suggestions");
    QVERIFY(suggestions_shown(*app));
    const QRect first = popup->visualRect(popup->model()->index(0, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Masala Dosa Special"));
    QVERIFY(!suggestions_shown(*app));

    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(billed(*app), QStringList{"Masala Dosa Special|120.5|1"});
}

void TestItemBox::escape_closes_the_suggestions_and_keeps_the_text()
{
    TempHome home;
    seed_menu({{"Tea Special", 15}, {"Tea", 10}});
    auto app = start_app();
    start_typing_item(*app);

    type_keys(QStringLiteral("Te"));
    QCOMPARE(highlighted(*app), 0); // "Tea Special", highlighted, not chosen
    press_key(Qt::Key_Escape);
    QVERIFY(!suggestions_shown(*app));
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Te"));
    QVERIFY(named<QComboBox>(*app, "item_dropdown")->lineEdit()->hasFocus());

    // Typing on opens them again, the best highlighted anew.
    type_keys(QStringLiteral("a"));
    QCOMPARE(offered(*app), (QStringList{"Tea", "Tea Special"}));
    QCOMPARE(highlighted(*app), 0);
    press_key(Qt::Key_Escape);
    // Enter then moves on with the text as typed.
    press_key(Qt::Key_Return);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Tea"));
    QVERIFY(named<QLineEdit>(*app, "bill_qty_entry")->hasFocus());
    press_key(Qt::Key_Return);
    QCOMPARE(billed(*app), QStringList{"Tea|10|1"});

    // Up from the best leaves nothing highlighted, and Enter keeps the text as typed.
    start_typing_item(*app);
    type_keys(QStringLiteral("te"));
    press_key(Qt::Key_Up);
    QCOMPARE(highlighted(*app), -1);
    press_key(Qt::Key_Return);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("te"));
}

void TestItemBox::drop_down_list_keeps_every_name_in_id_order()
{
    TempHome home;
    seed_menu({{"Tea Special", 15}, {"Tea", 10}, {"Tea", 12}, {"\u00A0Tea", 11}});
    auto app = start_app();
    QStringList listed;
    for (int row = 0; row < named<QComboBox>(*app, "item_dropdown")->count(); ++row)
        listed << named<QComboBox>(*app, "item_dropdown")->itemText(row);
    QCOMPARE(listed, (QStringList{"Tea Special", "Tea", "Tea", "\u00A0Tea"}));
    QCOMPARE(billing_screen(*app).bill_item_var(), QString());

    // Picking from the list puts the listed name in the box, exactly.
    named<QComboBox>(*app, "item_dropdown")->setFocus(Qt::MouseFocusReason);
    press_key(Qt::Key_Down);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Tea Special"));
}

void TestItemBox::listed_name_keeps_a_leading_byte_order_mark()
{
    TempHome home;
    // A UTF-16 literal: decoding UTF-8 text into a QString would drop the mark.
    seed_menu({{QStringLiteral("\uFEFFTea"), 10}, {"Tea", 99}});
    auto app = start_app();
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->itemText(0), QStringLiteral("\uFEFFTea"));

    named<QComboBox>(*app, "item_dropdown")->setFocus(Qt::MouseFocusReason);
    press_key(Qt::Key_Down);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("\uFEFFTea"));
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(billed(*app), QStringList{QStringLiteral("\uFEFFTea|10|1")});
}

void TestItemBox::typed_name_selects_its_first_listed_row_case_for_case()
{
    TempHome home;
    seed_menu({{"Tea Special", 15}, {"Tea", 10}, {"Tea", 12}});
    {
        // A name stored by another program as bytes that are not UTF-8: "Tea" and 0x8F.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO menu (item_name, price) VALUES (CAST(X'5465618F' AS TEXT), 4)");
    }
    auto app = start_app();
    start_typing_item(*app);

    // Enter ends the editing: the box marks the first listed row of that exact name.
    type_keys(QStringLiteral("Tea"));
    press_key(Qt::Key_Escape);
    press_key(Qt::Key_Return);
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->currentIndex(), 1);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Tea"));

    // Case counts: "tea" marks nothing and stays "tea".
    start_typing_item(*app);
    named<QComboBox>(*app, "item_dropdown")->setCurrentIndex(-1);
    type_keys(QStringLiteral("tea"));
    press_key(Qt::Key_Escape);
    press_key(Qt::Key_Return);
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->currentIndex(), -1);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("tea"));

    // The name that is not UTF-8 is listed, and typed, with its replacement character.
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->itemText(3), QStringLiteral("Tea\uFFFD"));
    start_typing_item(*app);
    type_keys(QStringLiteral("Tea\uFFFD"));
    press_key(Qt::Key_Escape);
    press_key(Qt::Key_Return);
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->currentIndex(), 3);
    // And it bills that very row.
    press_key(Qt::Key_Return);
    QCOMPARE(billed(*app), QStringList{QStringLiteral("Tea\uFFFD|4|1")});
}

void TestItemBox::item_saved_while_the_catalogue_is_read_stays_suggested()
{
    TempHome home;
    seed_menu({{QStringLiteral("Tea"), 10}, {QStringLiteral("Coffee"), 15}});
    auto app = start_app();
    auto* box = named<QComboBox>(*app, "item_dropdown");
    QSignalSpy read(box->model(), &QAbstractItemModel::modelReset);
    // The catalogue read again, as at start-up, and an item saved before the read is taken in:
    // what the read found holds no such name.
    billing_screen(*app).delayed_init();
    emit items_screen(*app).menu_item_saved(QStringLiteral("Zebra Cake"), 40);
    QTRY_VERIFY(read.count() >= 1);

    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(2), QStringLiteral("Zebra Cake"));
    start_typing_item(*app);
    type_keys(QStringLiteral("zeb"));
    QTRY_COMPARE(offered(*app), QStringList{"Zebra Cake"});
}

void TestItemBox::suggestions_are_complete_once_the_names_are_indexed()
{
    TempHome home;
    store_items(100'000, [](int item) {
        return item == 90'000 || item == 99'999 ? std::string("Zebra Cake")
                                                : "Item " + std::to_string(item);
    });
    auto app = start_app();
    // Read again, as at start-up, and typed into at once: the names are indexed a slice at a
    // time between events, and none has run yet. The keys are answered from what is indexed,
    // which is the beginning of the catalogue, and the rest joins the list as it is indexed, the
    // typed text untouched.
    billing_screen(*app).refresh_dropdown();
    start_typing_item(*app);
    type_keys(QStringLiteral("zebra"));
    QTRY_COMPARE(offered(*app), QStringList{"Zebra Cake"});
    QVERIFY(suggestions_shown(*app));
    QCOMPARE(highlighted(*app), 0);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("zebra"));
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 100'000);

    // A highlight moved by the cashier stays on its name while more names join.
    billing_screen(*app).refresh_dropdown();
    start_typing_item(*app);
    type_keys(QStringLiteral("item 1"));
    press_key(Qt::Key_Down);
    const QString moved_to = offered(*app).at(1);
    const auto* offering = qobject_cast<const SuggestionsModel*>(
        named<QAbstractItemView>(*app, "item_suggestions")->model());
    QTRY_VERIFY(offering->offered_count() > 1000);
    QCOMPARE(offered(*app).at(highlighted(*app)), moved_to);

    // Closed by Escape, the list stays closed while names join it.
    billing_screen(*app).refresh_dropdown();
    start_typing_item(*app);
    type_keys(QStringLiteral("zebra"));
    auto* suggestions = qobject_cast<SuggestionsModel*>(
        named<QAbstractItemView>(*app, "item_suggestions")->model());
    QVERIFY(suggestions);
    QSignalSpy joined(suggestions, &SuggestionsModel::more_offered);
    press_key(Qt::Key_Escape);
    // "Zebra Cake", the last name, joins once it is indexed.
    QTRY_VERIFY_WITH_TIMEOUT(!joined.isEmpty(), 10000);
    QVERIFY(!suggestions_shown(*app));
}

void TestItemBox::the_names_models_keep_the_model_rules()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Masala Tea", 12}, {"Coffee", 15}});
    auto app = start_app();
    auto* box = named<QComboBox>(*app, "item_dropdown");
    QAbstractItemModelTester names(box->model(),
                                   QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester suggestions(
        named<QAbstractItemView>(*app, "item_suggestions")->model(),
        QAbstractItemModelTester::FailureReportingMode::QtTest);
    start_typing_item(*app);
    type_keys(QStringLiteral("tea"));
    press_key(Qt::Key_Backspace);
    type_keys(QStringLiteral("a x"));
    box->lineEdit()->selectAll();
    type_keys(QStringLiteral("co"));
    click(app.get(), QStringLiteral("Add"));
    billing_screen(*app).refresh_dropdown();
    type_keys(QStringLiteral("f"));
    QVERIFY(suggestions_shown(*app));
}

void TestItemBox::a_long_answer_reaches_the_list_as_it_is_scrolled_to()
{
    TempHome home;
    store_items(1000, [](int item) { return "Item " + std::to_string(item); });
    auto app = start_app();
    auto* list = named<QAbstractItemView>(*app, "item_suggestions");
    auto* offering = qobject_cast<SuggestionsModel*>(list->model());
    // No QAbstractItemModelTester here: Qt 6.4's asks for more rows from within its own check of
    // a layout change, before it counts the change as over, and then reports its own rows as
    // inserted during the change.
    QAccessibleInterface* notice =
        QAccessible::queryAccessibleInterface(named<QWidget>(*app, "announcer"));
    const auto heard = [notice] { return notice->text(QAccessible::Name); };

    // Every name matches; the list is given its first rows, and the count is of them all.
    start_typing_item(*app);
    type_keys(QStringLiteral("item"));
    QCOMPARE(offering->offered_count(), std::size_t{1000});
    QVERIFY(offering->rowCount() >= 12 && offering->rowCount() < 1000);
    QVERIFY2(heard().endsWith(QStringLiteral(", 1 of 1000 suggestions")), qPrintable(heard()));

    // The highlight goes on past the rows the list was given, a page at a time.
    for (int page = 0; page < 30; ++page)
        press_key(Qt::Key_PageDown);
    QCOMPARE(highlighted(*app), 360);
    const QString moved_to = list->currentIndex().data(Qt::EditRole).toString();
    QVERIFY(moved_to.startsWith(QStringLiteral("Item ")));
    QVERIFY2(heard().endsWith(QStringLiteral(", 361 of 1000")), qPrintable(heard()));
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("item"));

    // Scrolled to its end, the list is given more rows.
    const int rows_before = offering->rowCount();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QTRY_VERIFY(offering->rowCount() > rows_before);
    QCOMPARE(list->currentIndex().data(Qt::EditRole).toString(), moved_to);

    // The highlighted name is the one billed.
    press_key(Qt::Key_Return);
    QCOMPARE(billing_screen(*app).bill_item_var(), moved_to);
    type_keys(QStringLiteral("1"));
    press_key(Qt::Key_Return);
    QCOMPARE(billed(*app), QStringList{moved_to + QStringLiteral("|1|1")});
}

void TestItemBox::suggestions_show_the_price_each_name_bills_at()
{
    TempHome home;
    seed_menu({{"Idli", 30}, {"idli", 35}, {"Tea", 12.5}, {"Tea", 15}});
    auto app = start_app();
    auto* list = named<QAbstractItemView>(*app, "item_suggestions");
    const auto prices = [&] {
        QStringList rows;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            rows << index.data(Qt::DisplayRole).toString() + u'|' +
                        index.data(SuggestionsModel::price_role).toString() + u'|' +
                        index.data(Qt::AccessibleTextRole).toString();
        }
        return rows;
    };
    start_typing_item(*app);
    type_keys(QStringLiteral("idl"));
    QCOMPARE(prices(), (QStringList{"Idli|₹30.00|Idli, ₹30.00", "idli|₹35.00|idli, ₹35.00"}));
    // Wide enough for the name and its price beside it.
    const QFontMetrics metrics = list->fontMetrics();
    QVERIFY(list->width() > metrics.horizontalAdvance(QStringLiteral("Idli   ₹30.00")));

    // The newest row prices a name; a name saved since joins with its price, in the currency
    // the receipt has.
    type_into(named<QComboBox>(*app, "item_dropdown"), QString());
    type_keys(QStringLiteral("tea"));
    QCOMPARE(prices(), QStringList{"Tea|₹15.00|Tea, ₹15.00"});
    press_key(Qt::Key_Escape);
    click(app.get(), QStringLiteral("Settings"));
    type_into(named<QComboBox>(*app, "s_curr"), QStringLiteral("$"));
    {
        MessageBoxWatcher saved;
        click(app.get(), QStringLiteral("Save Settings"));
    }
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Tea Special"));
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("20"));
    click(app.get(), QStringLiteral("Save"));
    click(app.get(), QStringLiteral("Billing"));
    start_typing_item(*app);
    type_keys(QStringLiteral("tea"));
    QCOMPARE(prices(),
             (QStringList{"Tea|$15.00|Tea, $15.00", "Tea Special|$20.00|Tea Special, $20.00"}));

    // Read again, as after going on from a copy, the names are listed at once and their prices
    // follow them, read on a thread of their own.
    press_key(Qt::Key_Escape);
    billing_screen(*app).refresh_dropdown();
    start_typing_item(*app);
    type_keys(QStringLiteral("tea"));
    QTRY_COMPARE(prices(),
                 (QStringList{"Tea|$15.00|Tea, $15.00", "Tea Special|$20.00|Tea Special, $20.00"}));
}

void TestItemBox::a_suggestions_price_is_read_as_sqlite_reads_numbers_data()
{
    QTest::addColumn<QString>("price_type");
    QTest::addColumn<QString>("stored");
    // Nothing where the price is no number.
    QTest::addColumn<QString>("shown");
    QTest::newRow("a real") << "REAL"
                            << "12.5" << QStringLiteral("₹12.50");
    QTest::newRow("an integer") << "REAL"
                                << "7" << QStringLiteral("₹7.00");
    QTest::newRow("text that is no number") << "REAL"
                                            << "'abc'" << QString();
    QTest::newRow("NULL") << "REAL"
                          << "NULL" << QString();
    QTest::newRow("a BLOB") << "REAL"
                            << "X'3132'" << QString();
    QTest::newRow("infinity") << "REAL"
                              << "9e999" << QString();
    QTest::newRow("text column, a decimal") << "TEXT"
                                            << "'12.5'" << QStringLiteral("₹12.50");
    QTest::newRow("text column, spaces around") << "TEXT"
                                                << "' 8 '" << QStringLiteral("₹8.00");
    QTest::newRow("text column, a number and more") << "TEXT"
                                                    << "'12abc'" << QString();
    QTest::newRow("text column, empty") << "TEXT"
                                        << "''" << QString();
}

void TestItemBox::a_suggestions_price_is_read_as_sqlite_reads_numbers()
{
    QFETCH(QString, price_type);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TempHome home;
    store_tea_as_another_program(price_type, stored);
    auto app = start_app();
    start_typing_item(*app);
    type_keys(QStringLiteral("te"));
    auto* list = named<QAbstractItemView>(*app, "item_suggestions");
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, 0).data(SuggestionsModel::price_role).toString(), shown);
}

QTEST_MAIN(TestItemBox)
#include "test_item_box.moc"
