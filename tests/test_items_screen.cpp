#include "screens/record_table_model.h"
#include "test_support.h"

#include <QLineEdit>
#include <QTest>

class TestItemsScreen : public QObject {
    Q_OBJECT

private slots:
    void save_item_data();
    void save_item();
    void items_are_listed_in_id_order_with_duplicates();
    void columns_are_read_by_name();
    void prices_stored_as_no_number_are_shown_as_stored();
    void keyboard_saves_an_item();
    void item_joins_the_dropdown_at_the_next_start();
};

void TestItemsScreen::save_item_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<double>("stored_price");
    QTest::addColumn<QString>("shown_price");
    QTest::addColumn<bool>("reports_failure");

    QTest::newRow("plain item") << "Tea"
                                << "10.5" << true << 10.5 << "10.5" << false;
    QTest::newRow("whole number stays unformatted") << "Coffee"
                                                    << "12" << true << 12.0 << "12" << false;
    QTest::newRow("price with surrounding spaces")
        << "Cake"
        << "  42.25 " << true << 42.25 << "42.25" << false;
    QTest::newRow("negative price") << "Discount"
                                    << "-5" << true << -5.0 << "-5" << false;
    QTest::newRow("name of spaces only") << "   "
                                         << "1" << true << 1.0 << "1" << false;
    QTest::newRow("Devanagari digits") << "चाय"
                                       << "१५" << true << 15.0 << "15" << false;
    QTest::newRow("empty name is ignored") << ""
                                           << "10" << false << 0.0 << "" << false;
    QTest::newRow("empty price is ignored") << "Tea"
                                            << "" << false << 0.0 << "" << false;
    QTest::newRow("comma is not a number") << "Tea"
                                           << "10,5" << false << 0.0 << "" << true;
    QTest::newRow("words are not a number") << "Tea"
                                            << "ten" << false << 0.0 << "" << true;
    QTest::newRow("infinity is refused") << "Tea"
                                         << "inf" << false << 0.0 << "" << true;
    QTest::newRow("beyond a double is refused") << "Tea"
                                                << "1e999" << false << 0.0 << "" << true;
}

void TestItemsScreen::save_item()
{
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(bool, stored);
    QFETCH(double, stored_price);
    QFETCH(QString, shown_price);
    QFETCH(bool, reports_failure);

    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), name);
    type_into(named<QLineEdit>(*app, "m_price"), price);

    StderrCapture errors;
    click(app.get(), QStringLiteral("Save"));
    QCOMPARE(!errors.text().isEmpty(), reports_failure);

    QCOMPARE(count_rows("menu"), stored ? 1 : 0);
    if (!stored) {
        QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), name);
        QCOMPARE(named<QLineEdit>(*app, "m_price")->text(), price);
        QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 0);
        return;
    }
    auto db = fresh_connection();
    SQLite::Statement row(db, "SELECT item_name, price, typeof(price) FROM menu");
    QVERIFY(row.executeStep());
    QCOMPARE(QString::fromUtf8(row.getColumn(0).getText()), name);
    QCOMPARE(row.getColumn(1).getDouble(), stored_price);
    QCOMPARE(QString::fromUtf8(row.getColumn(2).getText()), QStringLiteral("real"));

    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 0), QStringLiteral("1"));
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 1), name);
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 2), shown_price);
    QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), QString());
    QCOMPARE(named<QLineEdit>(*app, "m_price")->text(), QString());
}

void TestItemsScreen::items_are_listed_in_id_order_with_duplicates()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    for (const auto& [name, price] : {std::pair{"Tea", "10"}, {"Coffee", "0.1"}, {"Tea", "12"}}) {
        type_into(named<QLineEdit>(*app, "m_name"), QString::fromUtf8(name));
        type_into(named<QLineEdit>(*app, "m_price"), QString::fromUtf8(price));
        click(app.get(), QStringLiteral("Save"));
    }
    click(app.get(), QStringLiteral("Billing"));
    click(app.get(), QStringLiteral("Items"));
    click(app.get(), QStringLiteral("Items"));

    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 3);
    QStringList rows;
    for (int row = 0; row < 3; ++row)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(cell(model_of(*app, "menu_tree"), row, 0),
                         cell(model_of(*app, "menu_tree"), row, 1),
                         cell(model_of(*app, "menu_tree"), row, 2));
    QCOMPARE(rows, (QStringList{"1 Tea 10", "2 Coffee 0.1", "3 Tea 12"}));
    QCOMPARE(model_of(*app, "menu_tree")->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             "ID");
    QCOMPARE(model_of(*app, "menu_tree")->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             "Price");
}

void TestItemsScreen::keyboard_saves_an_item()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Samosa"));
    QTest::keyClick(named<QLineEdit>(*app, "m_name"), Qt::Key_Return);
    QVERIFY(named<QLineEdit>(*app, "m_price")->hasFocus());
    QTest::keyClicks(named<QLineEdit>(*app, "m_price"), QStringLiteral("15"));
    QTest::keyClick(named<QLineEdit>(*app, "m_price"), Qt::Key_Return);
    QCOMPARE(count_rows("menu"), 1);
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);
}

void TestItemsScreen::item_joins_the_dropdown_at_the_next_start()
{
    TempHome home;
    {
        auto app = start_app();
        click(app.get(), QStringLiteral("Items"));
        type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Tea"));
        type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("10"));
        click(app.get(), QStringLiteral("Save"));
        QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 0);
    }
    auto app = start_app();
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 1);
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->itemText(0), QStringLiteral("Tea"));
    QCOMPARE(app->bill_item_var(), QString());
}

void TestItemsScreen::columns_are_read_by_name()
{
    TempHome home;
    {
        // Another program's catalogue, its columns in another order.
        auto db = fresh_connection(SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE menu (price REAL, item_name TEXT, "
                "id INTEGER PRIMARY KEY AUTOINCREMENT)");
        db.exec("INSERT INTO menu (price, item_name) VALUES (2.5, 'Tea')");
    }
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 0), QStringLiteral("1"));
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 1), QStringLiteral("Tea"));
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 2), QStringLiteral("2.5"));
}

void TestItemsScreen::prices_stored_as_no_number_are_shown_as_stored()
{
    TempHome home;
    {
        // Prices another program stored, in a column that holds anything.
        auto db = fresh_connection(SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE menu (id INTEGER PRIMARY KEY AUTOINCREMENT, item_name TEXT, "
                "price)");
        db.exec("INSERT INTO menu (item_name, price) VALUES ('a', 'abc'), ('b', NULL), "
                "('c', X'3132'), ('d', 7), ('e', '12.5'), ('f', 0.5), ('g', 'x' || char(10))");
    }
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    QStringList prices;
    for (int row = 0; row < model_of(*app, "menu_tree")->rowCount(); ++row)
        prices << cell(model_of(*app, "menu_tree"), row, 2);
    QCOMPARE(prices, (QStringList{"abc", "", "x'3132'", "7", "12.5", "0.5", "x\u240A"}));
}

QTEST_MAIN(TestItemsScreen)
#include "test_items_screen.moc"
