#include "billing/item_suggestions.h"
#include "test_support.h"

#include <QAbstractItemView>
#include <QTest>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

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

bool suggestions_shown(const BillingApp& app)
{
    return named<QAbstractItemView>(app, "item_suggestions")->isVisible();
}

QStringList billed(const BillingApp& app)
{
    QStringList lines;
    for (const BillLine& line : app.current_bill_items)
        lines << QStringLiteral("%1|%2|%3").arg(line.name).arg(line.price).arg(line.qty);
    return lines;
}

// Puts the cursor into an empty item box, as a cashier starting a line.
void start_typing_item(BillingApp& app)
{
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
    void suggestions_contain_the_typed_text_in_catalogue_order();
    void suggestion_chosen_by_keyboard();
    void suggestion_chosen_by_mouse();
    void escape_closes_the_suggestions_and_keeps_the_text();
    void drop_down_list_keeps_every_name_in_id_order();
    void listed_name_keeps_a_leading_byte_order_mark();
    void typed_name_selects_its_first_listed_row_case_for_case();
    void suggestions_are_complete_before_the_names_are_indexed();
};

void TestItemBox::typed_name_is_billed_data()
{
    QTest::addColumn<QStringList>("catalogue"); // stored before start-up, so listed
    QTest::addColumn<QString>("saved_later");   // stored after start-up, so not listed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("bill");

    QTest::newRow("a name that starts another listed before it")
        << QStringList{"Tea Special", "Tea"} << QString() << "Tea" << QStringList{"Tea|2|1"};
    QTest::newRow("the longer name typed whole") << QStringList{"Tea Special", "Tea"} << QString()
                                                 << "Tea Special" << QStringList{"Tea Special|1|1"};
    QTest::newRow("a name saved after start-up that starts a listed one")
        << QStringList{"Coffee Large"} << "Coffee"
        << "Coffee" << QStringList{"Coffee|2|1"};
    QTest::newRow("a trailing space bills nothing") << QStringList{"Coffee Large"} << "Coffee"
                                                    << "Coffee " << QStringList{};
    QTest::newRow("other case bills nothing")
        << QStringList{"Tea Special", "Tea"} << QString() << "tea" << QStringList{};
}

void TestItemBox::typed_name_is_billed()
{
    QFETCH(QStringList, catalogue);
    QFETCH(QString, saved_later);
    QFETCH(QString, typed);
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
    QCOMPARE(app->bill_item_var(), typed);
    press_key(Qt::Key_Return);
    QCOMPARE(app->bill_item_var(), typed);
    QVERIFY(named<QLineEdit>(*app, "bill_qty_entry")->hasFocus());
    press_key(Qt::Key_Return); // the quantity "1", as it stands
    QCOMPARE(billed(*app), bill);
    QCOMPARE(app->bill_item_var(), typed);
}

void TestItemBox::suggestions_contain_the_typed_text_in_catalogue_order()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5},
               {"Tea", 10},
               {"Plain Dosa", 60},
               {"DOSA Batter 1kg", 80},
               {"Plain Dosa", 65}});
    auto app = start_app();
    start_typing_item(*app);

    type_keys(QStringLiteral("dosa"));
    QVERIFY(suggestions_shown(*app));
    QCOMPARE(offered(*app), (QStringList{"Masala Dosa Special", "Plain Dosa", "DOSA Batter 1kg"}));
    QCOMPARE(app->bill_item_var(), QStringLiteral("dosa"));

    type_keys(QStringLiteral(" s"));
    QCOMPARE(offered(*app), QStringList{"Masala Dosa Special"});
    QCOMPARE(app->bill_item_var(), QStringLiteral("dosa s"));

    type_keys(QStringLiteral("x"));
    QVERIFY(!suggestions_shown(*app));
    QCOMPARE(app->bill_item_var(), QStringLiteral("dosa sx"));

    // Emptying the box closes the suggestions too.
    named<QComboBox>(*app, "item_dropdown")->lineEdit()->selectAll();
    press_key(Qt::Key_Backspace);
    QVERIFY(!suggestions_shown(*app));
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
    QCOMPARE(app->bill_item_var(), QStringLiteral("DOS"));
    press_key(Qt::Key_Return);
    QCOMPARE(app->bill_item_var(), QStringLiteral("Plain Dosa"));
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
    QCOMPARE(app->bill_item_var(), QStringLiteral("Masala Dosa Special"));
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
    press_key(Qt::Key_Down); // "Tea Special" highlighted, not chosen
    press_key(Qt::Key_Escape);
    QVERIFY(!suggestions_shown(*app));
    QCOMPARE(app->bill_item_var(), QStringLiteral("Te"));
    QVERIFY(named<QComboBox>(*app, "item_dropdown")->lineEdit()->hasFocus());

    type_keys(QStringLiteral("a"));
    QCOMPARE(offered(*app), (QStringList{"Tea Special", "Tea"}));
    press_key(Qt::Key_Return);
    QCOMPARE(app->bill_item_var(), QStringLiteral("Tea"));
    press_key(Qt::Key_Return);
    QCOMPARE(billed(*app), QStringList{"Tea|10|1"});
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
    QCOMPARE(app->bill_item_var(), QString());

    // Picking from the list puts the listed name in the box, exactly.
    named<QComboBox>(*app, "item_dropdown")->setFocus(Qt::MouseFocusReason);
    press_key(Qt::Key_Down);
    QCOMPARE(app->bill_item_var(), QStringLiteral("Tea Special"));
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
    QCOMPARE(app->bill_item_var(), QStringLiteral("\uFEFFTea"));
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
    QCOMPARE(app->bill_item_var(), QStringLiteral("Tea"));

    // Case counts: "tea" marks nothing and stays "tea".
    start_typing_item(*app);
    named<QComboBox>(*app, "item_dropdown")->setCurrentIndex(-1);
    type_keys(QStringLiteral("tea"));
    press_key(Qt::Key_Escape);
    press_key(Qt::Key_Return);
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->currentIndex(), -1);
    QCOMPARE(app->bill_item_var(), QStringLiteral("tea"));

    // The name that is not UTF-8 is listed, and typed, with its replacement character.
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->itemText(3), QStringLiteral("Tea\uFFFD"));
    start_typing_item(*app);
    type_keys(QStringLiteral("Tea\uFFFD"));
    press_key(Qt::Key_Escape);
    press_key(Qt::Key_Return);
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->currentIndex(), 3);
}

void TestItemBox::suggestions_are_complete_before_the_names_are_indexed()
{
    TempHome home;
    seed_menu({});
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, 1)");
        for (int item = 0; item < 45'000; ++item) {
            insert.bind(1, item == 30'000 || item == 44'999 ? std::string("Zebra Cake")
                                                            : "Item " + std::to_string(item));
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    }
    auto app = start_app();
    // Read again, as at start-up, and typed into at once: the names are indexed a slice at a
    // time between events, and none has run yet.
    app->refresh_dropdown();
    start_typing_item(*app);
    type_keys(QStringLiteral("zebra"));
    QCOMPARE(offered(*app), QStringList{"Zebra Cake"});
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 45'000);
}

QTEST_MAIN(TestItemBox)
#include "test_item_box.moc"
