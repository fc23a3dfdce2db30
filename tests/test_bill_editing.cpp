/*
 * Drives the billing screen through its widgets: each test makes a temporary home, starts the app,
 * then types, clicks or presses keys and reads the outcome from the bill table, the preview, the
 * total, the messages or the stored rows. A catalogue meant for the item box's list is stored
 * before start_app; a change made behind the app's back afterwards shows what Add reads from the
 * database itself. Tests with a _data twin run once for each of its rows. The rules they hold to
 * are that names match exactly, equal lines are not merged, and a refused line leaves the bill as
 * it was.
 */
#include "test_support.h"
#include "widgets/row_table.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// Joins the first four cells of each row with bars, as in "Tea|10.00|12|120.00" for name, price,
// quantity and subtotal, so a whole bill is compared at once. An empty bill gives an empty list.
QStringList bill_rows(const BillingApp& app)
{
    QStringList rows;
    for (int row = 0; row < model_of(app, "bill_tree")->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << cell(model_of(app, "bill_tree"), row, column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Blank lines are dropped first, so an empty line after the total does not hide it. The preview
// must hold some text, since last() may not be called on an empty list.
QString last_preview_line(const BillingApp& app)
{
    const QStringList lines = named<ReceiptPreview>(app, "preview_box")
                                  ->toPlainText()
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.last();
}

} // namespace

// There is no shared setup: home and app are locals of each test, so no bill or catalogue passes
// from one to the next. The app is declared after the home and therefore destroyed before it.
class TestBillEditing : public QObject {
    Q_OBJECT

private slots:
    void add_line_data();
    void add_line();
    void lines_accumulate_and_are_never_merged();
    void duplicate_names_bill_the_newest_price();
    void a_lookup_that_fails_is_told_in_the_programs_words();
    void item_saved_after_start_is_added_when_typed();
    void keyboard_rings_up_a_bill();
    void keys_after_a_click_on_add_reach_the_item_box();
    void a_shops_name_is_billed_from_how_it_sounds_data();
    void a_shops_name_is_billed_from_how_it_sounds();
    void an_empty_catalogue_says_where_to_begin();
    void a_refusal_goes_when_it_no_longer_holds_data();
    void a_refusal_goes_when_it_no_longer_holds();
    void line_refused_by_keys_keeps_the_place();
    void item_box_never_changes_the_typed_name();
    void clear_full_and_empty_bill();
    void line_that_would_make_the_total_infinite_is_not_added();
    void name_is_compared_exactly_whatever_the_column_declares();
    void stored_price_is_read_as_sqlite_reads_numbers_data();
    void stored_price_is_read_as_sqlite_reads_numbers();
};

// Accepted and refused lines share one table. An accepted one fills row and preview and leaves
// message and mend empty, a refused one the other way round, and add_line picks its checks by
// whether row is empty.
void TestBillEditing::add_line_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("row");     // the bill table's row, empty when nothing is added
    QTest::addColumn<QString>("preview"); // the preview's line for it
    QTest::addColumn<QString>("message"); // why nothing was added
    QTest::addColumn<QString>("mend");    // the entry the cursor goes to then

    const auto added = [](const char* label, const char* name, const char* qty, const char* row,
                          const char* preview) {
        QTest::newRow(label) << name << qty << row << preview << QString() << QString();
    };
    // The preview cuts the name to 14 characters and pads it to 15 places, the quantity to 5 and
    // the amount to 11. The bill table keeps the name whole.
    added("one", "Masala Dosa Special", "1", "Masala Dosa Special|120.50|1|120.50",
          "Masala Dosa Sp 1    ₹120.50    ");
    added("zero", "Tea", "0", "Tea|10.00|0|0.00", "Tea            0    ₹0.00      ");
    added("leading zeros", "Tea", "007", "Tea|10.00|7|70.00", "Tea            7    ₹70.00     ");
    // Decimal digits of other scripts count by their value: १२ is 12, so 10 × 12 gives 120.00, and
    // both table and preview show the quantity in Latin digits.
    added("Devanagari", "Tea", "१२", "Tea|10.00|12|120.00", "Tea            12   ₹120.00    ");
    added("Arabic-Indic", "Tea", "٣", "Tea|10.00|3|30.00", "Tea            3    ₹30.00     ");
    // 0.125 has an exact binary form, so it lies truly halfway between 0.12 and 0.13. The even
    // last digit wins; rounding halves up would show 0.13.
    added("exact tie rounds to even", "Mint", "1", "Mint|0.12|1|0.12",
          "Mint           1    ₹0.12      ");
    // As a double this quantity, 2^63 - 1, rounds to 9223372036854775808, which times 10 gives the
    // amount shown. Its 19 digits overrun the preview's 5 places and are not cut, so the amount
    // follows with no space between.
    added("largest 64-bit quantity", "Tea", "9223372036854775807",
          "Tea|10.00|9223372036854775807|92233720368547758080.00",
          "Tea            9223372036854775807₹92233720368547758080.00");

    const auto refused = [](const char* label, const char* name, const char* qty,
                            const char* message, const char* mend) {
        QTest::newRow(label) << name << qty << ""
                             << "" << message << mend;
    };
    refused("empty quantity", "Tea", "", "Not added: no quantity typed.", "qty");
    // A quantity is decimal digits and nothing else: the space is not trimmed, and in the next
    // rows no point or sign is read.
    refused("leading space", "Tea", " 1", "Not added: the quantity \" 1\" is not a whole number.",
            "qty");
    refused("decimal point", "Tea", "1.5", "Not added: the quantity \"1.5\" is not a whole number.",
            "qty");
    refused("minus sign", "Tea", "-1", "Not added: the quantity \"-1\" is not a whole number.",
            "qty");
    refused("a word", "Tea", "two", "Not added: the quantity \"two\" is not a whole number.",
            "qty");
    refused("empty name", "", "1", "Not added: no item name typed.", "item");
    refused("unknown name", "Cola", "1", "Not added: no item is named \"Cola\".", "item");
    // A name that is off only in case or spacing is offered as a suggestion but still not billed;
    // the cashier has to enter it.
    refused("name differing in case", "masala dosa special", "1",
            "Not added: no item is named \"masala dosa special\". Did you mean \"Masala Dosa "
            "Special\"?",
            "item");
    refused("name with a trailing space", "Tea ", "1",
            "Not added: no item is named \"Tea \". Did you mean \"Tea\"?", "item");
    refused("name with a space doubled", "Masala  Dosa Special", "1",
            "Not added: no item is named \"Masala  Dosa Special\". Did you mean \"Masala Dosa "
            "Special\"?",
            "item");
    // Unicode gives ² and ① a digit value but does not class them as decimal digits, which sets
    // them apart from १२ and ٣ above.
    refused("superscript digits do not convert", "Tea", "²",
            "Not added: the quantity \"²\" is not a whole number.", "qty");
    refused("circled digit does not convert", "Tea", "①",
            "Not added: the quantity \"①\" is not a whole number.", "qty");
    // With both entries wrong, the name is reported first, and the cursor goes there.
    refused("superscript with an unknown name is the name's fault", "Cola", "²",
            "Not added: no item is named \"Cola\".", "item");
    // One more than the largest 64-bit quantity. It is a whole number, so the message speaks of
    // size and not of form.
    refused("beyond the 64-bit range", "Tea", "9223372036854775808",
            "Not added: the quantity \"9223372036854775808\" is too large.", "qty");
    // 1e308 × 10 is past the largest double, about 1.8e308, so the subtotal would be infinite.
    refused("subtotal that is no finite number", "Gold", "10",
            "Not added: the amount would be too large.", "qty");
}

// Both paths end by checking that the entries still hold what was typed, since neither a refusal
// nor an accepted line may clear them.
void TestBillEditing::add_line()
{
    QFETCH(QString, name);
    QFETCH(QString, qty);
    QFETCH(QString, row);
    QFETCH(QString, preview);
    QFETCH(QString, message);
    QFETCH(QString, mend);

    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}, {"Tea", 10}, {"Mint", 0.125}, {"Gold", 1e308}});
    auto app = start_app();
    type_into(named<QComboBox>(*app, "item_dropdown"), name);
    type_into(named<QLineEdit>(*app, "bill_qty_entry"), qty);

    // Started just before the click, so that only what Add writes to standard error is caught, not
    // output from the start of the app.
    StderrCapture errors;
    click(app.get(), QStringLiteral("Add"));
    // A line not added is the cashier's to mend, not a failure of the program.
    QCOMPARE(errors.text(), QString());

    if (row.isEmpty()) {
        QVERIFY(billing_screen(*app).current_bill_items().empty());
        QCOMPARE(bill_rows(*app), QStringList());
        QCOMPARE(named<QLabel>(*app, "total_label")->text(), QStringLiteral("Total: ₹0.00"));
        // Said under the item row, in the status line and to a screen reader.
        QVERIFY(named<QLabel>(*app, "bill_message")->isVisible());
        QCOMPARE(named<QLabel>(*app, "bill_message")->text(), message);
        QCOMPARE(status_line_text(*app), message);
        QCOMPARE(named<QWidget>(*app, "announcer")->accessibleName(), message);
        // The cursor is in the entry to mend, its text selected, so that typing replaces it.
        const bool mend_item = mend == QLatin1String("item");
        // Focus is asked of the combo box, the selection of the line edit inside it. The cast
        // gives both branches one pointer type.
        QWidget* field = mend_item ? static_cast<QWidget*>(named<QComboBox>(*app, "item_dropdown"))
                                   : named<QLineEdit>(*app, "bill_qty_entry");
        QLineEdit* text = mend_item ? named<QComboBox>(*app, "item_dropdown")->lineEdit()
                                    : named<QLineEdit>(*app, "bill_qty_entry");
        keyboard_focus();
        QVERIFY(field->hasFocus());
        // For the rows with an empty entry both sides are empty strings, so there the focus check
        // alone carries the proof.
        QCOMPARE(text->selectedText(), mend_item ? name : qty);
        QCOMPARE(billing_screen(*app).bill_item_var(), name);
        QCOMPARE(named<QLineEdit>(*app, "bill_qty_entry")->text(), qty);
        return;
    }
    QVERIFY(named<QLabel>(*app, "bill_message")->isHidden());
    QCOMPARE(status_line_text(*app), QString());
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);
    const BillLine& line = billing_screen(*app).current_bill_items().front();
    QCOMPARE(line.name, name);
    // The subtotal is kept unrounded: Mint's is 0.125 here although the table shows 0.12.
    QCOMPARE(line.subtotal, line.price * static_cast<double>(line.qty));
    QCOMPARE(bill_rows(*app), QStringList{row});
    const QStringList lines =
        named<ReceiptPreview>(*app, "preview_box")->toPlainText().split(QLatin1Char('\n'));
    // Seven lines stand above the first bill line in the preview, so the line added is at index 7.
    QCOMPARE(lines.at(7), preview);
    // With a single line the total equals its subtotal, the fourth cell of the expected row.
    QCOMPARE(named<QLabel>(*app, "total_label")->text(),
             QStringLiteral("Total: ₹") + row.section(QLatin1Char('|'), 3));
    // The entries are left as they were, ready for the same line again.
    QCOMPARE(billing_screen(*app).bill_item_var(), name);
    QCOMPARE(named<QLineEdit>(*app, "bill_qty_entry")->text(), qty);
}

void TestBillEditing::lines_accumulate_and_are_never_merged()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}, {"Tea", 10}});
    auto app = start_app();
    // No quantity is typed for this line: the entry starts at 1.
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Masala Dosa Special"));
    click(app.get(), QStringLiteral("Add"));
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"));
    type_into(named<QLineEdit>(*app, "bill_qty_entry"), QStringLiteral("12"));
    click(app.get(), QStringLiteral("Add"));
    // The entries are still filled, so a second click bills the same Tea again, as a line of its
    // own and not as one line of 24.
    click(app.get(), QStringLiteral("Add"));

    QCOMPARE(bill_rows(*app), (QStringList{"Masala Dosa Special|120.50|1|120.50",
                                           "Tea|10.00|12|120.00", "Tea|10.00|12|120.00"}));
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 3u);
    // 120.50 + 120.00 + 120.00, so the repeated line is counted twice in the total as well.
    QCOMPARE(last_preview_line(*app), QStringLiteral("TOTAL: ₹360.50"));
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), QStringLiteral("Total: ₹360.50"));
}

// Both Tea rows stay in the drop-down, hence the count of 3, but a typed name cannot tell them
// apart. The row stored last decides, so 99 is billed and not 10.
void TestBillEditing::duplicate_names_bill_the_newest_price()
{
    TempHome home;
    seed_menu({{"Coffee", 5}, {"Tea", 10}, {"Tea", 99}});
    auto app = start_app();
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 3);
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"));
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(billing_screen(*app).current_bill_items().front().price, 99.0);
}

void TestBillEditing::a_lookup_that_fails_is_told_in_the_programs_words()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    // Done after the start, so the app comes up as usual and the lookup made by Add is what fails.
    // It also shows that Add asks the database and does not rely on the list already loaded.
    fresh_connection(SQLite::OPEN_READWRITE).exec("ALTER TABLE menu RENAME TO menu_elsewhere");
    StderrCapture errors;
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"));
    click(app.get(), QStringLiteral("Add"));
    QVERIFY(billing_screen(*app).current_bill_items().empty());
    // SQLite's own words go to standard error; under the item row, the program's.
    QVERIFY2(errors.text().contains(QStringLiteral("add_item_to_bill failed: no such table: menu")),
             qPrintable(errors.text()));
    const QString words = QStringLiteral("Not added: it failed in a way Tillvane has no words "
                                         "for; the details are written to standard error.");
    QCOMPARE(named<QLabel>(*app, "bill_message")->text(), words);
    QCOMPARE(status_line_text(*app), words);
}

void TestBillEditing::item_saved_after_start_is_added_when_typed()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Samosa"));
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("15"));
    click(app.get(), QStringLiteral("Save"));
    click(app.get(), QStringLiteral("Billing"));

    // The catalogue began empty, so a count of 1 means that saving on the Items screen put Samosa
    // in the drop-down without a restart.
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 1);
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Samosa"));
    type_into(named<QLineEdit>(*app, "bill_qty_entry"), QStringLiteral("2"));
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(bill_rows(*app), QStringList{"Samosa|15.00|2|30.00"});
}

void TestBillEditing::keys_after_a_click_on_add_reach_the_item_box()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Coffee", 20}});
    auto app = start_app();
    auto* box = named<QComboBox>(*app, "item_dropdown");
    type_into(box, QStringLiteral("Tea"));
    type_into(named<QLineEdit>(*app, "bill_qty_entry"), QStringLiteral("2"));
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
    // The next name typed replaces the last, in the item box, as after Enter.
    QCOMPARE(keyboard_focus(), box);
    QCOMPARE(box->lineEdit()->selectedText(), QStringLiteral("Tea"));
    // type_keys is given no widget, so Coffee reaches the item box only because the focus is
    // there, and it replaces Tea because Tea is selected.
    type_keys(QStringLiteral("Coffee"));
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Coffee"));
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(billing_screen(*app).current_bill_items().back().name, QStringLiteral("Coffee"));

    // Clear and Print & Save, clicked, leave the keyboard in the item box too.
    click(app.get(), QStringLiteral("Clear"));
    QCOMPARE(keyboard_focus(), box);
    // Clear has emptied the bill, so a line is needed again before there is something to print and
    // save.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    // Set up before the click, because the message box comes up while the click is still being
    // handled: the count is checked straight after it, without waiting.
    MessageBoxWatcher saved;
    click(app.get(), QStringLiteral("Print & Save"));
    QCOMPARE(saved.shown, 1);
    QCOMPARE(keyboard_focus(), box);
}

void TestBillEditing::an_empty_catalogue_says_where_to_begin()
{
    TempHome home;
    auto app = start_app();
    // Said in the empty bill, where the eye is, and with the item box to a screen reader.
    auto* bill = named<RowTable>(*app, "bill_tree");
    const QString hint = QStringLiteral("No items yet: add them on the Items screen, Ctrl+2");
    // Waits, since the hint may appear only some time after the window does.
    QTRY_COMPARE(bill->empty_text(), hint);
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->accessibleDescription(), hint);

    // The hint promises Ctrl+2, so the test follows it to the letter instead of clicking the Items
    // button.
    press_key(Qt::Key_2, Qt::ControlModifier);
    QVERIFY(named<QWidget>(*app, "menu_frame")->isVisible());
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Tea"));
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("10"));
    click(app.get(), QStringLiteral("Save"));
    click(app.get(), QStringLiteral("Billing"));
    QCOMPARE(bill->empty_text(), QString());
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->accessibleDescription(), QString());

    // A shop with items never shows it.
    app.reset();
    app = start_app();
    // Waits for the item to be listed first; otherwise an empty hint could simply mean that the
    // catalogue had not been read yet.
    QTRY_COMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 1);
    QCOMPARE(named<RowTable>(*app, "bill_tree")->empty_text(), QString());
}

// Each row names one way for the message about Rava Idli to become out of date. "screen" has no
// test of its own name below: it is what the last branch handles.
void TestBillEditing::a_refusal_goes_when_it_no_longer_holds_data()
{
    QTest::addColumn<QString>("mended_by");
    QTest::newRow("the item added to the catalogue") << "catalogue";
    QTest::newRow("the name edited") << "name";
    QTest::newRow("the quantity edited") << "quantity";
    QTest::newRow("another screen shown") << "screen";
}

void TestBillEditing::a_refusal_goes_when_it_no_longer_holds()
{
    QFETCH(QString, mended_by);
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    // An accepted line first, so the table has content and its place can be measured while no
    // message is shown.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    auto* table = named<QTableView>(*app, "bill_tree");
    // In window coordinates, so a shift of any layout around the table would show. It is compared
    // once with the message up and once after it has gone.
    const QPoint table_at = table->mapTo(app.get(), QPoint());

    ring_up(*app, QStringLiteral("Rava Idli"), QStringLiteral("1"));
    auto* message = named<QLabel>(*app, "bill_message");
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("Not added: no item is named \"Rava Idli\"."));
    // The refusal has a line of its own: the bill does not move for it.
    QCOMPARE(table->mapTo(app.get(), QPoint()), table_at);

    if (mended_by == QLatin1String("catalogue")) {
        click(app.get(), QStringLiteral("Items"));
        type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Rava Idli"));
        type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("40"));
        click(app.get(), QStringLiteral("Save"));
        click(app.get(), QStringLiteral("Billing"));
    } else if (mended_by == QLatin1String("name")) {
        // One Backspace is enough: whatever it leaves is no longer the name that was refused.
        QTest::keyClick(named<QComboBox>(*app, "item_dropdown")->lineEdit(), Qt::Key_Backspace);
    } else if (mended_by == QLatin1String("quantity")) {
        // The quantity was not at fault, yet editing it takes the message away too, since the
        // entries are no longer those that were refused.
        QTest::keyClicks(named<QLineEdit>(*app, "bill_qty_entry"), QStringLiteral("2"));
    } else {
        click(app.get(), QStringLiteral("History"));
        click(app.get(), QStringLiteral("Billing"));
    }
    QVERIFY(!message->isVisible());
    QCOMPARE(status_line_text(*app), QString());
    QCOMPARE(table->mapTo(app.get(), QPoint()), table_at);
}

// Enter in the item box moves to the quantity; Enter there adds the line and goes back to the item
// box with the name selected. That loop lets the second item be rung up without the mouse.
void TestBillEditing::keyboard_rings_up_a_bill()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Coffee", 20}});
    auto app = start_app();
    for (const auto& [name, qty] : {std::pair{"Tea", "3"}, {"Coffee", "1"}}) {
        type_into(named<QComboBox>(*app, "item_dropdown"), QString::fromUtf8(name));
        QTest::keyClick(named<QComboBox>(*app, "item_dropdown")->lineEdit(), Qt::Key_Return);
        QVERIFY(named<QLineEdit>(*app, "bill_qty_entry")->hasFocus());
        QTest::keyClicks(named<QLineEdit>(*app, "bill_qty_entry"),
                         QString::fromUtf8(qty)); // replaces the selection
        QTest::keyClick(named<QLineEdit>(*app, "bill_qty_entry"), Qt::Key_Return);
        QVERIFY(named<QComboBox>(*app, "item_dropdown")->lineEdit()->hasFocus());
        QCOMPARE(named<QComboBox>(*app, "item_dropdown")->lineEdit()->selectedText(),
                 QString::fromUtf8(name));
    }
    QCOMPARE(bill_rows(*app), (QStringList{"Tea|10.00|3|30.00", "Coffee|20.00|1|20.00"}));
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 2);
}

void TestBillEditing::a_shops_name_is_billed_from_how_it_sounds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("billed"); // empty: nothing is billed
    // The typed word need not be a full spelling: "paner" has one e fewer than the usual Latin
    // form and still finds the name.
    QTest::newRow("Latin letters for a Hindi name") << "paner" << QStringLiteral("पनीर");
    QTest::newRow("a short vowel for a long one")
        << QStringLiteral("चिनी") << QStringLiteral("चीनी");
    QTest::newRow("Latin letters for a Tamil name") << "sakkarai" << QStringLiteral("சர்க்கரை");
    // पनीर is in the same catalogue and sounds like this word, but Paneer Tikka begins with the
    // very letters typed, so it is the one highlighted.
    QTest::newRow("a name that matches as typed goes first") << "paneer"
                                                             << "Paneer Tikka";
    // None of the four stored names is taken for this one, so it stays as typed and is refused. A
    // likeness in sound must not bill something else.
    QTest::newRow("a Latin name the shop lacks") << "chai" << QString();
}

void TestBillEditing::a_shops_name_is_billed_from_how_it_sounds()
{
    QFETCH(QString, typed);
    QFETCH(QString, billed);
    TempHome home;
    seed_menu({{QStringLiteral("पनीर"), 250},
               {QStringLiteral("चीनी"), 45},
               {QStringLiteral("சர்க்கரை"), 50},
               {QStringLiteral("Paneer Tikka"), 180}});
    auto app = start_app();
    auto* box = named<QComboBox>(*app, "item_dropdown");
    box->setFocus(Qt::OtherFocusReason);
    type_keys(typed);
    // The name the list highlights is the one Enter takes, and the one billed, byte for byte.
    if (!billed.isEmpty()) {
        auto* list = app->findChild<QAbstractItemView*>(QStringLiteral("item_suggestions"));
        // The list may not exist or be filled right after typing, so it is waited for, and the
        // pointer is tested before it is used.
        QTRY_VERIFY(list && list->isVisible() && list->currentIndex().isValid());
        QCOMPARE(list->currentIndex().data(Qt::EditRole).toString(), billed);
    }
    // The first Enter takes the highlighted name and moves to the quantity, the 2 replaces what is
    // there, and the second Enter adds the line.
    press_key(Qt::Key_Return);
    type_keys(QStringLiteral("2"));
    press_key(Qt::Key_Return);
    if (billed.isEmpty()) {
        QVERIFY(billing_screen(*app).current_bill_items().empty());
        QCOMPARE(named<QLabel>(*app, "bill_message")->text(),
                 QStringLiteral("Not added: no item is named \"chai\"."));
        return;
    }
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);
    QCOMPARE(billing_screen(*app).current_bill_items().front().name, billed);
    MessageBoxWatcher saved;
    click(named<QPushButton>(*app, "print_save_button"));
    QTRY_COMPARE(saved.shown, 1);
    // Opened only once the message box has been shown, by which time the bill has been stored. The
    // home is new and one line was billed, so the first row is that line.
    auto db = fresh_connection();
    SQLite::Statement line(db, "SELECT item_name FROM bill_items");
    QVERIFY(line.executeStep());
    // Compared as UTF-8 bytes, because names that look alike on screen can differ in their code
    // points.
    QCOMPARE(QByteArray(line.getColumn(0).getText()), billed.toUtf8());
}

void TestBillEditing::line_refused_by_keys_keeps_the_place()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Masala Dosa", 60}});
    auto app = start_app();
    auto* box = named<QComboBox>(*app, "item_dropdown");
    auto* qty = named<QLineEdit>(*app, "bill_qty_entry");
    auto* message = named<QLabel>(*app, "bill_message");
    box->setFocus(Qt::OtherFocusReason);

    // A name kept as typed, in the wrong case: back to the name, which typing then replaces.
    type_keys(QStringLiteral("masala dosa"));
    // Closes the suggestions. Otherwise the Enter that follows could take "Masala Dosa" from the
    // list, and the wrong case would never be put to Add.
    press_key(Qt::Key_Escape);
    press_key(Qt::Key_Return);
    QVERIFY(qty->hasFocus());
    // The quantity still holds its starting 1, so this Enter in it tries to add the line with only
    // the name at fault.
    press_key(Qt::Key_Return);
    QVERIFY(billing_screen(*app).current_bill_items().empty());
    QCOMPARE(message->text(), QStringLiteral("Not added: no item is named \"masala dosa\". Did "
                                             "you mean \"Masala Dosa\"?"));
    QVERIFY(box->hasFocus());
    QCOMPARE(box->lineEdit()->selectedText(), QStringLiteral("masala dosa"));

    // A quantity in words: the cursor stays in the quantity, not where a good line sends it.
    type_keys(QStringLiteral("Tea"));
    press_key(Qt::Key_Return);
    type_keys(QStringLiteral("two"));
    press_key(Qt::Key_Return);
    QVERIFY(billing_screen(*app).current_bill_items().empty());
    QCOMPARE(message->text(),
             QStringLiteral("Not added: the quantity \"two\" is not a whole number."));
    QVERIFY(qty->hasFocus());
    QCOMPARE(qty->selectedText(), QStringLiteral("two"));

    // Clearing the bill takes the message away too.
    click(app.get(), QStringLiteral("Clear"));
    QVERIFY(message->isHidden());
    box->setFocus(Qt::OtherFocusReason);
    type_keys(QStringLiteral("Tea"));
    press_key(Qt::Key_Return);
    type_keys(QStringLiteral("two"));
    press_key(Qt::Key_Return);
    QVERIFY(message->isVisible());

    // Mended, the line goes in and the message goes away.
    type_keys(QStringLiteral("2"));
    press_key(Qt::Key_Return);
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);
    QCOMPARE(billing_screen(*app).current_bill_items().front().qty, 2);
    QVERIFY(message->isHidden());
    QCOMPARE(status_line_text(*app), QString());
    QVERIFY(box->hasFocus());
    QCOMPARE(box->lineEdit()->selectedText(), QStringLiteral("Tea"));
}

void TestBillEditing::item_box_never_changes_the_typed_name()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    {
        // Opened after the start, so the app has already filled its drop-down, and closed at the
        // end of the block, before the app is used again.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO menu (item_name, price) VALUES ('tea', 20)");
    }
    // The drop-down lists "Tea" only; the box must not turn "tea" into it on Enter or focus loss
    // once the suggestions are closed.
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("tea"));
    QTest::keyClick(named<QComboBox>(*app, "item_dropdown")->lineEdit(), Qt::Key_Escape);
    QTest::keyClick(named<QComboBox>(*app, "item_dropdown")->lineEdit(), Qt::Key_Return);
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("tea"));
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 1);
    click(app.get(), QStringLiteral("Add"));
    // The price tells which item was billed: tea costs 20.00, Tea 10.00. The match comes from the
    // database, as the drop-down does not list tea.
    QCOMPARE(bill_rows(*app), QStringList{"tea|20.00|1|20.00"});

    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Cola"));
    QTest::keyClick(named<QComboBox>(*app, "item_dropdown")->lineEdit(), Qt::Key_Return);
    // By default an editable QComboBox appends an unknown text to its list on Enter. The count of
    // 1 shows that Cola did not become an item that way.
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 1);
}

void TestBillEditing::clear_full_and_empty_bill()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"));
    type_into(named<QLineEdit>(*app, "bill_qty_entry"), QStringLiteral("4"));
    click(app.get(), QStringLiteral("Add"));
    // A second line, so that Clear has to remove more than one.
    click(app.get(), QStringLiteral("Add"));

    click(app.get(), QStringLiteral("Clear"));
    QVERIFY(billing_screen(*app).current_bill_items().empty());
    QCOMPARE(model_of(*app, "bill_tree")->rowCount(), 0);
    QCOMPARE(last_preview_line(*app), QStringLiteral("TOTAL: ₹0.00"));
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), QStringLiteral("Total: ₹0.00"));
    // The next customer starts from an empty item row.
    QCOMPARE(billing_screen(*app).bill_item_var(), QString());
    QCOMPARE(named<QLineEdit>(*app, "bill_qty_entry")->text(), QStringLiteral("1"));

    // An empty bill is drawn again too, with the date and time of now.
    const QSignalSpy redrawn(named<ReceiptPreview>(*app, "preview_box"),
                             &QPlainTextEdit::textChanged);
    click(app.get(), QStringLiteral("Clear"));
    QVERIFY(redrawn.count() >= 1);
    QCOMPARE(last_preview_line(*app), QStringLiteral("TOTAL: ₹0.00"));
    QVERIFY(named<ReceiptPreview>(*app, "preview_box")->isReadOnly());
}

void TestBillEditing::line_that_would_make_the_total_infinite_is_not_added()
{
    TempHome home;
    seed_menu({{"Gold", 1e300}, {"Tea", 10}});
    auto app = start_app();
    // Each subtotal, 1e308, is a finite double; two of them are not.
    ring_up(*app, QStringLiteral("Gold"), QStringLiteral("100000000"));
    // Noted from the screen instead of written out, since an amount near 1e308 runs to over 300
    // digits.
    const QString label = named<QLabel>(*app, "total_label")->text();
    const QString preview_total = last_preview_line(*app);
    // The entries still hold Gold, so the same line is offered again. Its subtotal passes by
    // itself; only the sum, 2e308, is past the largest double, so the check has to look at the
    // total.
    click(app.get(), QStringLiteral("Add"));

    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);
    QCOMPARE(model_of(*app, "bill_tree")->rowCount(), 1);
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), label);
    QCOMPARE(last_preview_line(*app), preview_total);
    QVERIFY(!label.contains(QStringLiteral("inf")));

    // A line that keeps the total finite still joins the bill.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    // 1e308 + 10 is still finite, so one refusal does not close the bill to smaller lines.
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 2u);
}

void TestBillEditing::name_is_compared_exactly_whatever_the_column_declares()
{
    TempHome home;
    {
        // A catalogue whose maker declared the names to ignore case.
        auto db = fresh_connection(SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // With NOCASE on the column, a plain = in SQLite would match "tea" to "Tea", so the lookup
        // must ask for an exact comparison itself.
        db.exec("CREATE TABLE menu (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                "item_name TEXT COLLATE NOCASE, price REAL)");
        db.exec("INSERT INTO menu (item_name, price) VALUES ('Tea', 10)");
    }
    auto app = start_app();
    ring_up(*app, QStringLiteral("tea"), QStringLiteral("1"));
    QVERIFY(billing_screen(*app).current_bill_items().empty());
    // The same item in its exact case goes in, which shows that the refusal above came from the
    // case and not from an unreadable table.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);
}

void TestBillEditing::stored_price_is_read_as_sqlite_reads_numbers_data()
{
    QTest::addColumn<QString>("price_type");
    // Written as an SQL literal, quotes included, so a row sets the stored type as well as the
    // value.
    QTest::addColumn<QString>("stored");
    // 0 when the price is no number and nothing may be added.
    QTest::addColumn<double>("billed");

    // A REAL column converts text only when it looks like a number; 'abc' stays text, so the
    // declared type promises nothing about what is stored.
    QTest::newRow("text that is no number") << "REAL"
                                            << "'abc'" << 0.0;
    QTest::newRow("NULL") << "REAL"
                          << "NULL" << 0.0;
    // These two bytes spell "12" in ASCII, but a BLOB is not read as a number even so.
    QTest::newRow("a BLOB") << "REAL"
                            << "X'3132'" << 0.0;
    // SQLite reads this literal as infinity, since it is beyond the range of a double. A stored
    // infinity is refused like a price that is no number.
    QTest::newRow("infinity") << "REAL"
                              << "9e999" << 0.0;
    QTest::newRow("an integer") << "REAL"
                                << "7" << 7.0;
    QTest::newRow("text column, a decimal") << "TEXT"
                                            << "'12.5'" << 12.5;
    // Spaces around the number are passed over here, unlike in the typed quantity, where a leading
    // space is refused.
    QTest::newRow("text column, spaces around") << "TEXT"
                                                << "' 8 '" << 8.0;
    // A CAST in SQLite would take the leading 12 and bill it. Here the whole text has to be a
    // number.
    QTest::newRow("text column, a number and more") << "TEXT"
                                                    << "'12abc'" << 0.0;
    QTest::newRow("text column, empty") << "TEXT"
                                        << "''" << 0.0;
}

void TestBillEditing::stored_price_is_read_as_sqlite_reads_numbers()
{
    QFETCH(QString, price_type);
    QFETCH(QString, stored);
    QFETCH(double, billed);
    TempHome home;
    store_tea_as_another_program(price_type, stored);
    auto app = start_app();
    StderrCapture errors;
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));

    // No accepted row has a price of 0, so 0 can stand for "nothing is added".
    if (billed == 0.0) {
        QCOMPARE(billing_screen(*app).current_bill_items().size(), 0u);
        QCOMPARE(model_of(*app, "bill_tree")->rowCount(), 0);
        // Standard error is written to here, while a cashier's mistake in add_line leaves it
        // empty: a bad stored price is not something the entries can mend. The text is compared
        // whole, so nothing more may be written.
        QCOMPARE(errors.text(), QStringLiteral("tillvane: add_item_to_bill failed: the stored "
                                               "price of \"Tea\" is not a number.\n"));
        return;
    }
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);
    QCOMPARE(billing_screen(*app).current_bill_items()[0].price, billed);
    // The quantity rung up is 2, so '12.5' gives 25 and ' 8 ' gives 16: the text was turned into a
    // number before the sum.
    QCOMPARE(billing_screen(*app).current_bill_items()[0].subtotal, 2 * billed);
    QCOMPARE(errors.text(), QString());
}

// Builds a full QApplication, which these tests need because they create widgets and send them
// keys and clicks.
QTEST_MAIN(TestBillEditing)
#include "test_bill_editing.moc"
