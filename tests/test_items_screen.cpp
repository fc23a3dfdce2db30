/*
 * Drives the real application through its Items screen and checks what a save does to the form,
 * the table, the billing side and the stored file. Each test sets up a TempHome before it starts
 * the application, and a catalogue that has to exist beforehand is written before the start too.
 * The tests then type into m_name and m_price, press Save, and compare the widgets and the model
 * of menu_tree with the rows of the menu table, which are read over a connection of their own. The
 * rule running through them is that saving a known name adds a row instead of overwriting one: the
 * newest row sets the price and the older one is marked as replaced.
 */
#include "screens/record_table_model.h"
#include "test_support.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// Qt Test runs the private slots as tests, except those ending in _data, which supply the rows for
// the slot of the same name without that ending. A new pair has to keep that naming or the rows
// are not found.
class TestItemsScreen : public QObject {
    Q_OBJECT

private slots:
    void save_item_data();
    void save_item();
    void items_are_listed_in_id_order_with_duplicates();
    void saving_a_name_again_changes_its_price_when_asked();
    void look_alike_names_are_pointed_out_data();
    void look_alike_names_are_pointed_out();
    void a_stored_row_is_shown_below_the_fold();
    void every_row_is_shown_whole();
    void columns_are_read_by_name();
    void prices_stored_as_no_number_are_shown_as_stored();
    void keyboard_saves_an_item();
    void item_joins_the_dropdown_at_once_and_at_the_next_start();
    void a_price_that_cannot_be_read_is_no_price_that_is_no_number();
};

// The values of a row must follow the order of the addColumn calls, and their types must match. In
// the refused rows stored_price and shown_price only fill their places: save_item returns before
// it compares them.
void TestItemsScreen::save_item_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<double>("stored_price");
    QTest::addColumn<QString>("shown_price");
    // Why nothing was stored, under the form, and the box to mend.
    QTest::addColumn<QString>("message");
    // The object name of the box that has the focus after Save. It is m_name for stored rows as
    // well, because the cursor goes back there for the next item.
    QTest::addColumn<QString>("to_mend");

    QTest::newRow("plain item") << "Tea"
                                << "10.5" << true << 10.5 << "10.5"
                                << ""
                                << "m_name";
    // Shown as 12, not 12.0 or 12.00, although the file holds it as a real number.
    QTest::newRow("whole number stays unformatted") << "Coffee"
                                                    << "12" << true << 12.0 << "12"
                                                    << ""
                                                    << "m_name";
    QTest::newRow("price with surrounding spaces") << "Cake"
                                                   << "  42.25 " << true << 42.25 << "42.25"
                                                   << ""
                                                   << "m_name";
    QTest::newRow("negative price") << "Discount"
                                    << "-5" << true << -5.0 << "-5"
                                    << ""
                                    << "m_name";
    // Only an empty name counts as none typed. Three spaces are stored as they are, and save_item
    // compares the name untrimmed, so trimming it on the way to the file would fail here.
    QTest::newRow("name of spaces only") << "   "
                                         << "1" << true << 1.0 << "1"
                                         << ""
                                         << "m_name";
    // Digits of another script are read by their value, and the table shows the price in ASCII
    // digits.
    QTest::newRow("Devanagari digits") << "चाय"
                                       << "१५" << true << 15.0 << "15"
                                       << ""
                                       << "m_name";
    QTest::newRow("empty name") << ""
                                << "10" << false << 0.0 << ""
                                << "Not saved: no item name typed."
                                << "m_name";
    QTest::newRow("empty price") << "Tea"
                                 << "" << false << 0.0 << ""
                                 << "Not saved: no price typed."
                                 << "m_price";
    // A single comma can be read as a decimal point, so the message offers the corrected form,
    // 12.50 for 12,50. With two commas, as in the row "two commas" below, it offers none.
    QTest::newRow("decimal comma")
        << "Tea"
        << "12,50" << false << 0.0 << ""
        << "Not saved: the price \"12,50\" is not a number. Write it with a point: 12.50."
        << "m_price";
    QTest::newRow("words are not a number") << "Tea"
                                            << "ten" << false << 0.0 << ""
                                            << "Not saved: the price \"ten\" is not a number."
                                            << "m_price";
    QTest::newRow("two commas") << "Tea"
                                << "1,000,50" << false << 0.0 << ""
                                << "Not saved: the price \"1,000,50\" is not a number."
                                << "m_price";
    QTest::newRow("infinity is refused") << "Tea"
                                         << "inf" << false << 0.0 << ""
                                         << "Not saved: the price \"inf\" is not a number."
                                         << "m_price";
    // Well formed as a number, but a double ends near 1.8e308, so 1e999 has no finite value to
    // store.
    QTest::newRow("beyond a double is refused") << "Tea"
                                                << "1e999" << false << 0.0 << ""
                                                << "Not saved: the price \"1e999\" is not a number."
                                                << "m_price";
}

// Runs once for each row of save_item_data. The checks up to the row count hold for both outcomes;
// after that a refused row checks that the form is kept and returns, and a stored row goes on to
// the file and the table.
void TestItemsScreen::save_item()
{
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(bool, stored);
    QFETCH(double, stored_price);
    QFETCH(QString, shown_price);
    QFETCH(QString, message);
    QFETCH(QString, to_mend);

    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), name);
    type_into(named<QLineEdit>(*app, "m_price"), price);

    // A refusal is no failure: nothing goes to standard error.
    StderrCapture errors;
    click(app.get(), QStringLiteral("Save"));
    QCOMPARE(errors.text(), QString());

    auto* said = named<QLabel>(*app, "menu_message");
    // A hidden label may still hold text, so it counts as saying nothing unless it is visible.
    // Stored rows therefore expect an empty message.
    QCOMPARE(said->isVisible() ? said->text() : QString(), message);
    QCOMPARE(keyboard_focus(), named<QLineEdit>(*app, qPrintable(to_mend)));
    QCOMPARE(count_rows("menu"), stored ? 1 : 0);
    if (!stored) {
        QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), name);
        QCOMPARE(named<QLineEdit>(*app, "m_price")->text(), price);
        // The whole content of the box is selected, so the next key typed replaces the bad value
        // instead of adding to it. For an empty box both sides are empty.
        QCOMPARE(named<QLineEdit>(*app, qPrintable(to_mend))->selectedText(),
                 named<QLineEdit>(*app, qPrintable(to_mend))->text());
        QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 0);
        QCOMPARE(status_line_text(*app), message);
        // Mended, the refusal goes.
        QTest::keyClicks(named<QLineEdit>(*app, qPrintable(to_mend)), QStringLiteral("1"));
        QVERIFY(!said->isVisible());
        return;
    }
    auto db = fresh_connection();
    // getDouble would turn a stored integer or text into a number without a word, so typeof is
    // read as well: 12 has to be in the file as a real, not as an integer.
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

// Saves Tea, Coffee and Tea again, and expects three rows in the order of their ids, with neither
// Tea merged into the other.
void TestItemsScreen::items_are_listed_in_id_order_with_duplicates()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    for (const auto& [name, price] : {std::pair{"Tea", "10"}, {"Coffee", "0.1"}, {"Tea", "12"}}) {
        type_into(named<QLineEdit>(*app, "m_name"), QString::fromUtf8(name));
        type_into(named<QLineEdit>(*app, "m_price"), QString::fromUtf8(price));
        // The answer has to be set before the click, because the question opens while the click is
        // being handled. Only the third round, Tea at 12 after Tea at 10, saves a name that is
        // already there.
        MessageBoxWatcher price_change;
        price_change.answer = QStringLiteral("Yes");
        click(app.get(), QStringLiteral("Save"));
    }
    // Leaves the screen, comes back, and presses Items once more while it is showing. The list
    // must be filled afresh each time: rows added to the old ones would give more than three.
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
    // Row 3 carries the same name as row 1, so row 1 keeps its old price of 10 and gets the mark.
    // The mark is part of the price column's text, not a column of its own.
    QCOMPARE(rows, (QStringList{"1 Tea 10 (replaced)", "2 Coffee 0.1", "3 Tea 12"}));
    QCOMPARE(model_of(*app, "menu_tree")->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             "ID");
    QCOMPARE(model_of(*app, "menu_tree")->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             "Price");
}

// Follows a price change from the question to its effects: declined, then accepted, then billed,
// while a bill saved earlier stays as it was.
void TestItemsScreen::saving_a_name_again_changes_its_price_when_asked()
{
    TempHome home;
    seed_menu({{"Tea", 12.5}, {"Coffee", 20}});
    {
        // The first application is gone at the end of this block, so the bill for two Teas at 12.5
        // is in the file before the price changes, and the second application starts from what was
        // stored.
        auto app = start_app();
        ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
        MessageBoxWatcher saved;
        click(app.get(), QStringLiteral("Print & Save"));
        QCOMPARE(saved.text, QStringLiteral("Bill Saved"));
    }
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    // "No" has to come first. It leaves 12.5 in force, so the second round is asked the same
    // question; after a "Yes" the question would name 15.00 as the catalogue price.
    for (const QString& answer : {QStringLiteral("No"), QStringLiteral("Yes")}) {
        type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Tea"));
        type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("15"));
        MessageBoxWatcher question;
        question.answer = answer;
        click(app.get(), QStringLiteral("Save"));
        QCOMPARE(question.shown, 1);
        // The question writes prices with two decimals and the rupee sign, 12.5 as 12.50, while
        // the table shows the plain 12.5.
        QCOMPARE(
            question.text,
            QStringLiteral(
                "Tea is in the catalogue at \u20B912.50. Bill Tea at \u20B915.00 from now on?"));
        if (answer == QLatin1String("No")) {
            // Nothing stored, the form kept, the price to mend.
            QCOMPARE(count_rows("menu"), 2);
            QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), QStringLiteral("Tea"));
            QCOMPARE(named<QLineEdit>(*app, "m_price")->text(), QStringLiteral("15"));
            QCOMPARE(keyboard_focus(), named<QLineEdit>(*app, "m_price"));
        }
    }
    // The accepted save added one row to the two seeded ones. Tea at 12.5 stays in row 0 with its
    // mark, and Tea at 15 is row 2, after Coffee.
    QCOMPARE(count_rows("menu"), 3);
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 2), QStringLiteral("12.5 (replaced)"));
    QCOMPARE(cell(model_of(*app, "menu_tree"), 2, 2), QStringLiteral("15"));

    click(app.get(), QStringLiteral("Billing"));
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    QCOMPARE(billing_screen(*app).current_bill_items().front().price, 15.0);
    // The bill stored before keeps the price it was billed at.
    auto db = fresh_connection();
    // The Tea just rung up at 15 has not been saved, so the first row found here is the line of
    // the earlier bill, with its own copy of the price.
    SQLite::Statement line(db, "SELECT price, qty FROM bill_items");
    QVERIFY(line.executeStep());
    QCOMPARE(line.getColumn(0).getDouble(), 12.5);
    QCOMPARE(line.getColumn(1).getInt(), 2);

    // Asked again, the question names the price billed now.
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Tea"));
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("16"));
    MessageBoxWatcher question;
    question.answer = QStringLiteral("No");
    click(app.get(), QStringLiteral("Save"));
    QCOMPARE(question.text,
             QStringLiteral(
                 "Tea is in the catalogue at \u20B915.00. Bill Tea at \u20B916.00 from now on?"));
}

// Pairs of names that differ as strings but look the same or nearly so to a reader. Each pair must
// raise the question and still be storable as two items.
void TestItemsScreen::look_alike_names_are_pointed_out_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");

    QTest::newRow("case") << "Idli"
                          << "idli";
    QTest::newRow("a space at the end") << "Masala Dosa"
                                        << "Masala Dosa ";
    QTest::newRow("a space between") << "Masala Dosa"
                                     << "Masala  Dosa";
    // The stored name has é as one code point, the typed one as e followed by a combining accent.
    // They look the same on screen but compare unequal until both are brought to one Unicode form.
    QTest::newRow("another Unicode form") << "Caf\u00e9"
                                          << "Cafe\u0301";
    // Folding only the ASCII letters, as SQLite's built-in NOCASE does, would miss this pair.
    QTest::newRow("case in Greek") << "\u03a3\u03bf\u03c5\u03c0\u03b1"
                                   << "\u03c3\u03bf\u03c5\u03c0\u03b1";
}

// Saves a look-alike twice: declined, which must leave file and form alone, then accepted, which
// must add a separate item.
void TestItemsScreen::look_alike_names_are_pointed_out()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    TempHome home;
    // Vada is unrelated and comes first, so the question has to pick out the matching name. It
    // also puts the stored item in row 1 and the new one in row 2.
    seed_menu({{"Vada", 25}, {stored, 30}});
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), typed);
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("35"));

    {
        // Enter takes "Don't save".
        MessageBoxWatcher by_enter;
        by_enter.dismiss_key = Qt::Key_Return;
        QTest::keyClick(named<QLineEdit>(*app, "m_price"), Qt::Key_Return);
        QCOMPARE(by_enter.shown, 1);
        QCOMPARE(
            by_enter.text,
            QStringLiteral("\"%1\" looks like \"%2\", which is in the catalogue at \u20B930.00. "
                           "Save \"%1\" as an item of its own?")
                .arg(typed, stored));
    }
    QCOMPARE(count_rows("menu"), 2);
    QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), typed);
    // Here the name is what needs mending, so the focus goes to m_name. After a declined price
    // change it goes to m_price.
    QCOMPARE(keyboard_focus(), named<QLineEdit>(*app, "m_name"));

    MessageBoxWatcher saved_anyway;
    saved_anyway.answer = QStringLiteral("Save as a new item");
    click(app.get(), QStringLiteral("Save"));
    QCOMPARE(saved_anyway.shown, 1);
    QCOMPARE(count_rows("menu"), 3);
    // Two items of their own: neither replaces the other.
    QCOMPARE(cell(model_of(*app, "menu_tree"), 1, 2), QStringLiteral("30"));
    QCOMPARE(cell(model_of(*app, "menu_tree"), 2, 2), QStringLiteral("35"));
}

// A newly saved item goes to the end of the list, which may be far outside the visible part. The
// table has to scroll to it and select it without keeping the focus.
void TestItemsScreen::a_stored_row_is_shown_below_the_fold()
{
    TempHome home;
    std::vector<std::pair<QString, double>> items;
    for (int item = 1; item <= 300; ++item)
        items.emplace_back(QStringLiteral("Item %1").arg(item), item);
    seed_menu(items);
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    auto* table = named<QTableView>(*app, "menu_tree");
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Rava Idli"));
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("40"));
    click(app.get(), QStringLiteral("Save"));

    QCOMPARE(table->model()->rowCount(), 301);
    // Rows count from 0, so the new item after 300 seeded ones is row 300, and column 1 holds its
    // name.
    const QModelIndex stored = table->model()->index(300, 1);
    QCOMPARE(stored.data().toString(), QStringLiteral("Rava Idli"));
    QVERIFY(table->selectionModel()->isRowSelected(300, {}));
    // visualRect is given in the viewport's coordinates, so lying inside the viewport's rectangle
    // means the cell is scrolled into view as a whole.
    QVERIFY(table->viewport()->rect().contains(table->visualRect(stored)));
    // The cursor is back for the next item.
    QCOMPARE(keyboard_focus(), named<QLineEdit>(*app, "m_name"));
}

// Works out the width the ID and price columns need from every row, and expects the table to have
// found the same width although the widest texts come last.
void TestItemsScreen::every_row_is_shown_whole()
{
    TempHome home;
    // The widest number and price far below the first screenful, and a replaced row among them.
    std::vector<std::pair<QString, double>> items;
    for (int item = 1; item <= 12'000; ++item)
        items.emplace_back(QStringLiteral("Item %1").arg(item), 5);
    // The last of the 12,000 items, in row 11999, gets the long price. The row added next repeats
    // the name of row 11998 at another price, so that row's text grows from 5 to "5 (replaced)".
    items.back().second = 1234567.25;
    items.emplace_back(QStringLiteral("Item 11999"), 6);
    seed_menu(items);
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    auto* table = named<QTableView>(*app, "menu_tree");
    QAbstractItemModel* model = table->model();
    // Columns 0 and 2 are the ID and the price; the name column is not measured.
    for (int column : {0, 2}) {
        // The column has to fit its heading too, so the search for the widest cell starts from the
        // heading's width.
        int needed = table->horizontalHeader()->sectionSizeHint(column);
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.font = table->font();
        // Goes through all 12,001 rows on purpose. Qt's own sizing to contents looks at a limited
        // number of rows by default, and the wide ones here lie beyond it.
        for (int row = 0; row < model->rowCount(); ++row) {
            needed = std::max(
                needed, table->itemDelegate()->sizeHint(option, model->index(row, column)).width());
        }
        // As wide as that, with room for the grid line, and no wider.
        QVERIFY2(table->columnWidth(column) >= needed && table->columnWidth(column) <= needed + 1,
                 qPrintable(QStringLiteral("column %1: %2 < %3")
                                .arg(column)
                                .arg(table->columnWidth(column))
                                .arg(needed)));
    }
}

// Enter in the name box moves on to the price, and Enter in the price box saves.
void TestItemsScreen::keyboard_saves_an_item()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    // A price left in its box from before is replaced by the one typed after Enter.
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("99"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Samosa"));
    QTest::keyClick(named<QLineEdit>(*app, "m_name"), Qt::Key_Return);
    QVERIFY(named<QLineEdit>(*app, "m_price")->hasFocus());
    // keyClicks types into the box as it stands. Unless Enter had selected the old 99, the digits
    // would join it, as in 9915, and the stored price would not be 15.
    QTest::keyClicks(named<QLineEdit>(*app, "m_price"), QStringLiteral("15"));
    QTest::keyClick(named<QLineEdit>(*app, "m_price"), Qt::Key_Return);
    QCOMPARE(count_rows("menu"), 1);
    QCOMPARE(fresh_connection().execAndGet("SELECT price FROM menu").getDouble(), 15.0);
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);
}

// The name reaches the dropdown by two ways: from the save itself while the application runs, and
// from the file at the next start. The inner block ends the first application so that the second
// has only the file to go by.
void TestItemsScreen::item_joins_the_dropdown_at_once_and_at_the_next_start()
{
    TempHome home;
    {
        auto app = start_app();
        click(app.get(), QStringLiteral("Items"));
        type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Tea"));
        type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("10"));
        click(app.get(), QStringLiteral("Save"));
        QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 1);
        // The first name of an empty list does not stand in the box by itself.
        QCOMPARE(billing_screen(*app).bill_item_var(), QString());
    }
    auto app = start_app();
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 1);
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->itemText(0), QStringLiteral("Tea"));
    QCOMPARE(billing_screen(*app).bill_item_var(), QString());
}

void TestItemsScreen::columns_are_read_by_name()
{
    TempHome home;
    {
        // Another program's catalogue, its columns in another order.
        auto db = fresh_connection(SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The price stands first and the id last, so code reading by position would show 2.5 as
        // the ID. The block closes this connection before the application starts.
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
        // The price column has no declared type, so SQLite converts nothing: '12.5' stays text, 7
        // stays an integer and X'3132' stays a blob, although its two bytes are the characters 12.
        db.exec("INSERT INTO menu (item_name, price) VALUES ('a', 'abc'), ('b', NULL), "
                "('c', X'3132'), ('d', 7), ('e', '12.5'), ('f', 0.5), ('g', 'x' || char(10))");
    }
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    QStringList prices;
    for (int row = 0; row < model_of(*app, "menu_tree")->rowCount(); ++row)
        prices << cell(model_of(*app, "menu_tree"), row, 2);
    // In id order: text appears as it is, NULL as an empty cell, the blob as a literal in
    // hexadecimal, so it cannot be taken for the price 12, and the line feed after x as the
    // visible symbol U+240A, which keeps the cell on one line.
    QCOMPARE(prices, (QStringList{"abc", "", "x'3132'", "7", "12.5", "0.5", "x\u240A"}));
}

// Saving a known name needs its current price for the question. When reading that price fails, the
// failure must be reported as damage and not be taken for a price of some other kind.
void TestItemsScreen::a_price_that_cannot_be_read_is_no_price_that_is_no_number()
{
    TempHome home;
    // "Tea" first, then a catalogue whose later page is damaged: Tea is found at once, and its
    // price only by reading on into the damage.
    std::vector<std::pair<QString, double>> items{{QStringLiteral("Tea"), 10}};
    for (int item = 0; item < 3000; ++item)
        items.emplace_back(QStringLiteral("Item %1 with a longer name").arg(item), 1);
    seed_menu(items);
    const auto pages = leaf_pages("menu");
    // With more than four leaf pages, the last but one is well away from the first, which holds
    // Tea. Fewer pages could put Tea's own row in the damage.
    QVERIFY(pages.size() > 4);
    damage_page(pages[pages.size() - 2].first);
    auto app = new_app(no_daily_copies);
    app->show();
    // Set up before Items is opened, so it also answers dialogs that appear ahead of the save. It
    // gathers the text of each one in texts, which the loop below searches.
    MessageBoxWatcher dialogs;
    dialogs.answer = QStringLiteral("Not now");
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Tea"));
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("12"));
    // Starts after the screen has been opened, so what is captured comes from the save and not
    // from the first reading of the damaged list.
    StderrCapture errors;
    click(app.get(), QStringLiteral("Save"));
    // No question about "a price that is no number": the save fails for the damage, and says so.
    for (const QString& text : std::as_const(dialogs.texts))
        QVERIFY2(!text.contains(QStringLiteral("no number")), qPrintable(text));
    QVERIFY2(errors.text().contains(QStringLiteral("save_menu_item failed: database disk image "
                                                   "is malformed")),
             qPrintable(errors.text()));
    // Only the beginning is compared; the rest of the status line is left open.
    QVERIFY2(status_line_text(*app).startsWith(QStringLiteral("Item not saved: the shop's file is "
                                                              "damaged")),
             qPrintable(status_line_text(*app)));
}

// Supplies main with the application object the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestItemsScreen)
#include "test_items_screen.moc"
