#include "store/data_path.h"
#include "test_support.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Each fault with what the status line says of it, after what was not done. A bill that was not
// saved left nothing behind; an item may have been stored before a reload failed.
void add_fault_rows()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("bill_advice");
    QTest::addColumn<QString>("item_advice");
    QTest::newRow("locked by another program")
        << QStringLiteral("locked")
        << QStringLiteral("the shop's file was busy for 5 seconds (another program is using it).")
        << QStringLiteral(" Nothing was stored; try again.") << QStringLiteral(" Try again.");
    QTest::newRow("read-only database file")
        << QStringLiteral("read-only")
        << QStringLiteral("the shop's file cannot be written (it or its folder is read-only).")
        << QStringLiteral(" Nothing was stored.") << QString();
    QTest::newRow("data folder gone") << QStringLiteral("vanished")
                                      << QStringLiteral("the shop's file could not be opened (it "
                                                        "may have been moved, or its folder "
                                                        "removed).")
                                      << QStringLiteral(" Nothing was stored.") << QString();
    // A file that may grow no further fails as a write the disk refused (EFBIG).
    QTest::newRow("disk full") << QStringLiteral("full")
                               << QStringLiteral("the disk failed while reading or writing the "
                                                 "shop's file.")
                               << QStringLiteral(" Nothing was stored; try again.")
                               << QStringLiteral(" Try again.");
}

// Pastes `text` into an entry, as a user brings in text that no keyboard types.
void paste_into(QWidget* widget, const QString& text)
{
    QLineEdit* entry = qobject_cast<QLineEdit*>(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        entry = box->lineEdit();
    QGuiApplication::clipboard()->setText(text);
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
}

// Whether the end of `line` from `tail` on reads on after the rest, left to right, as the screen
// lays it out: a character before it that turned round the text after it would put its digits in
// the opposite order, or before what precedes them.
bool tail_reads_on(const QString& line, const QString& tail, const QFont& font)
{
    const qsizetype start = line.lastIndexOf(tail);
    if (start < 0)
        return false;
    QTextLayout layout(line, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine text_line = layout.createLine();
    layout.endLayout();
    const auto x = [&](qsizetype at) { return text_line.cursorToX(static_cast<int>(at)); };
    // Where a run of the other direction ends, the cursor before the tail may stand at either
    // of its edges; from the tail's first character on, nothing may stand to the left.
    qreal furthest = 0;
    for (qsizetype at = 0; at <= start; ++at)
        furthest = std::max(furthest, x(at));
    qreal previous = furthest;
    for (qsizetype at = start + 1; at <= line.size(); ++at) {
        if (x(at) < previous)
            return false;
        previous = x(at);
    }
    return true;
}

// Whether `text` holds a control or a line or paragraph break, which would act where it shows.
bool holds_controls(const QString& text)
{
    for (const char32_t code_point : text.toUcs4()) {
        const QChar::Category category = QChar::category(code_point);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

// Whether `text` holds, beside controls, invisible formatting other than the isolates that keep
// its parts to themselves: a name that could pass for another, or turn round what follows.
bool holds_hidden_characters(const QString& text)
{
    for (const char32_t code_point : text.toUcs4()) {
        if (QChar::category(code_point) == QChar::Other_Format && code_point != 0x2068 &&
            code_point != 0x2069)
            return true;
    }
    return holds_controls(text);
}

// Types `typed` into the item box and clicks the suggestion that is `name`, as a cashier picks a
// name no keyboard types.
void pick_suggestion(BillingApp& app, const QString& typed, const QString& name)
{
    type_into(named<QComboBox>(app, "item_dropdown"), typed);
    auto* list = named<QAbstractItemView>(app, "item_suggestions");
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex suggestion = list->model()->index(row, 0);
        if (suggestion.data(Qt::EditRole).toString() == name) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(suggestion).center());
            return;
        }
    }
    qWarning("no suggestion is %s", qPrintable(name));
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void failed_item_save_keeps_the_form_data() { add_fault_rows(); }
    void failed_item_save_keeps_the_form();
    void failed_bill_save_keeps_the_bill_data() { add_fault_rows(); }
    void failed_bill_save_keeps_the_bill();
    void failure_line_stays_until_an_action_succeeds_or_the_screen_changes();
    void hostile_text_is_kept_exactly_data();
    void hostile_text_is_kept_exactly();
    void hostile_names_cannot_forge_the_text_around_them_data();
    void hostile_names_cannot_forge_the_text_around_them();
};

void TestFaults::failed_item_save_keeps_the_form()
{
    QFETCH(QString, cause);
    QFETCH(QString, why);
    QFETCH(QString, item_advice);
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    // Long enough that the file must grow to hold it.
    const QString name = QStringLiteral("Thali ") + QString(20000, QLatin1Char('x'));
    paste_into(named<QLineEdit>(*app, "m_name"), name);
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("150"));
    {
        DatabaseFault fault(cause);
        if (!fault.usable())
            QSKIP("this fault cannot be made here");
        StderrCapture errors;
        click(app.get(), QStringLiteral("Save"));
        const QString reported = errors.text();
        QVERIFY2(reported.startsWith(QStringLiteral("tillvane: save_menu_item failed: ")),
                 qPrintable(reported));
        QCOMPARE(reported.count(u'\n'), 1);
        // In the window, where a user started from the menu can see it, in plain words.
        QCOMPARE(status_line_text(*app), QStringLiteral("Item not saved: ") + why + item_advice);
    }
    QCOMPARE(count_rows("menu"), 0);
    QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), name);
    QCOMPARE(named<QLineEdit>(*app, "m_price")->text(), QStringLiteral("150"));

    click(app.get(), QStringLiteral("Save"));
    QCOMPARE(status_line_text(*app), QString());
    QCOMPARE(count_rows("menu"), 1);
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);
    QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), QString());
}

void TestFaults::failed_bill_save_keeps_the_bill()
{
    QFETCH(QString, cause);
    QFETCH(QString, why);
    QFETCH(QString, bill_advice);
    TempHome home;
    const std::string long_name = "Wedding order " + std::string(3000, 'w');
    seed_menu({{long_name.c_str(), 99.5}, {"Tea", 10}});
    auto app = start_app();
    paste_into(named<QComboBox>(*app, "item_dropdown"), QString::fromStdString(long_name));
    for (int line = 0; line < 12; ++line) {
        type_into(named<QLineEdit>(*app, "bill_qty_entry"), QString::number(line + 1));
        click(app.get(), QStringLiteral("Add"));
    }
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    {
        DatabaseFault fault(cause);
        if (!fault.usable())
            QSKIP("this fault cannot be made here");
        MessageBoxWatcher dialog;
        StderrCapture errors;
        click(app.get(), QStringLiteral("Print & Save"));
        QCOMPARE(dialog.shown, 0);
        const QString reported = errors.text();
        QVERIFY2(reported.startsWith(QStringLiteral("tillvane: save_and_print failed: ")),
                 qPrintable(reported));
        QCOMPARE(reported.count(u'\n'), 1);
        QCOMPARE(status_line_text(*app), QStringLiteral("Not saved: ") + why + bill_advice);
    }
    QCOMPARE(count_rows("bills"), 0);
    QCOMPARE(count_rows("bill_items"), 0);
    QCOMPARE(model_of(*app, "bill_tree")->rowCount(), 13);

    MessageBoxWatcher dialog;
    click(app.get(), QStringLiteral("Print & Save"));
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(status_line_text(*app), QString());
    QCOMPARE(count_rows("bill_items"), 13);
    auto db = fresh_connection();
    QCOMPARE(db.execAndGet("SELECT total FROM bills").getDouble(), 99.5 * 78 + 20);
}

void TestFaults::hostile_text_is_kept_exactly_data()
{
    QTest::addColumn<QString>("text");
    // The text as the tables show it, and the business name as the receipt shows it, in upper
    // case: stored text is shown, never obeyed, so its controls stand as visible marks.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("upper");
    // The total label with the text as its currency, which must not turn the amount round.
    QTest::addColumn<QString>("total");
    const auto row = [](const char* label, const QString& text, const QString& upper) {
        QTest::newRow(label) << text << text << upper
                             << QStringLiteral("Total: ") + text + QStringLiteral("12.50");
    };
    row("quotes", QStringLiteral("O'Brien's \"best\" `tea`"),
        QStringLiteral("O'BRIEN'S \"BEST\" `TEA`"));
    row("SQL fragment", QStringLiteral("x'); DROP TABLE bills; --"),
        QStringLiteral("X'); DROP TABLE BILLS; --"));
    row("SQL in the other quote", QStringLiteral("\" OR 1=1; DELETE FROM menu; --"),
        QStringLiteral("\" OR 1=1; DELETE FROM MENU; --"));
    row("placeholders", QStringLiteral("?1 ?2 :name @x $y %s %n"),
        QStringLiteral("?1 ?2 :NAME @X $Y %S %N"));
    QTest::newRow("control characters")
        << QStringLiteral("tab\there bell\x07 esc\x1b[2J del\x7f")
        << QStringLiteral("tab\u2409here bell\u2407 esc\u241b[2J del\u2421")
        << QStringLiteral("TAB\u2409HERE BELL\u2407 ESC\u241b[2J DEL\u2421")
        << QStringLiteral("Total: tab\u2409here bell\u2407 esc\u241b[2J del\u242112.50");
    QTest::newRow("right-to-left")
        << QStringLiteral("شاي بالنعناع \u202Eevil\u202C עברית")
        << QStringLiteral("شاي بالنعناع \u202Eevil\u202C עברית")
        << QStringLiteral("شاي بالنعناع \u202EEVIL\u202C עברית")
        << QStringLiteral("Total: \u2068شاي بالنعناع \u202Eevil\u202C עברית\u206912.50");
    row("combining marks", QStringLiteral("e\u0301e\u0300\u0323 Z\u0351\u0352\u0353"),
        QStringLiteral("E\u0301E\u0300\u0323 Z\u0351\u0352\u0353"));
    row("emoji and joiners", QStringLiteral("🍵☕ 👩‍👩‍👧‍👦 🇮🇳 ✓"),
        QStringLiteral("🍵☕ 👩‍👩‍👧‍👦 🇮🇳 ✓"));
    row("leading byte order mark", QStringLiteral("\uFEFFTea \uFEFF"),
        QStringLiteral("\uFEFFTEA \uFEFF"));
    // Far beyond the 32,767 characters at which an entry would cut pasted text by default. Ω is
    // a capital already.
    row("very long", QStringLiteral("Ω").repeated(100000), QStringLiteral("Ω").repeated(100000));
}

void TestFaults::hostile_text_is_kept_exactly()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, upper);
    QFETCH(QString, total);
    TempHome home;
    auto app = start_app();

    click(app.get(), QStringLiteral("Items"));
    paste_into(named<QLineEdit>(*app, "m_name"), text);
    QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), text);
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("12.5"));
    click(app.get(), QStringLiteral("Save"));
    QCOMPARE(stored_text("SELECT item_name FROM menu"), text);
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 1), shown);

    click(app.get(), QStringLiteral("Billing"));
    paste_into(named<QComboBox>(*app, "item_dropdown"), text);
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);
    QCOMPARE(billing_screen(*app).current_bill_items().front().name, text);
    QCOMPARE(cell(model_of(*app, "bill_tree"), 0, 0), shown);

    click(app.get(), QStringLiteral("Settings"));
    paste_into(named<QLineEdit>(*app, "s_name"), text);
    paste_into(named<QLineEdit>(*app, "s_phone"), text);
    paste_into(named<QLineEdit>(*app, "s_gst"), text);
    paste_into(named<QComboBox>(*app, "s_curr"), text);
    {
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Save Settings"));
        QCOMPARE(dialog.shown, 1);
    }
    QCOMPARE(stored_text("SELECT name FROM settings WHERE id = 1"), text);
    QCOMPARE(stored_text("SELECT currency FROM settings WHERE id = 1"), text);
    const QStringList preview =
        named<ReceiptPreview>(*app, "preview_box")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(preview.at(0), upper);
    QCOMPARE(preview.at(1), QStringLiteral("Ph: ") + shown);
    QCOMPARE(preview.at(2), QStringLiteral("GST: ") + shown);
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), total);

    {
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Print & Save"));
        QCOMPARE(dialog.shown, 1);
    }
    QCOMPARE(stored_text("SELECT item_name FROM bill_items"), text);
    // Every statement stayed what it was: all four tables are there, with one row each.
    for (const char* table : {"settings", "menu", "bills", "bill_items"})
        QCOMPARE(count_rows(table), 1);
}

void TestFaults::hostile_names_cannot_forge_the_text_around_them_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a line feed") << QStringLiteral("Tea\nTOTAL: ₹1.00");
    QTest::newRow("a line separator") << QStringLiteral("Tea\u2028TOTAL: ₹1.00");
    QTest::newRow("C0 and C1 controls") << QStringLiteral("Tea\x01\x1b[31m\u0085\u009b");
    QTest::newRow("a right-to-left override at the end") << QStringLiteral("Tea\u202E");
    QTest::newRow("embeddings and overrides")
        << QStringLiteral("\u202A\u202B\u202C\u202D\u202ETea");
    QTest::newRow("isolates left open") << QStringLiteral("Tea\u2066\u2067\u2068");
    QTest::newRow("an isolate closed that was never opened") << QStringLiteral("Tea\u2069\u202E");
    QTest::newRow("a zero-width space") << QStringLiteral("Tea\u200B");
    QTest::newRow("a byte order mark") << QStringLiteral("Tea\uFEFF");
    QTest::newRow("right-to-left letters") << QStringLiteral("Tea شاي");
    QTest::newRow("format placeholders") << QStringLiteral("Tea %0 %1 %2");
    QTest::newRow("bold markup") << QStringLiteral("<b>Tea</b>");
    QTest::newRow("a heading and an image")
        << QStringLiteral("<h2>Bill Saved</h2><img src=\"photo.png\"> tea");
}

void TestFaults::hostile_names_cannot_forge_the_text_around_them()
{
    QFETCH(QString, name);
    TempHome home;
    seed_menu({{"Tea", 10}, {name, 12.34}});
    {
        // The same name once more, whose price another program stored as no number.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, 'abc')");
        insert.bind(1, (name + QStringLiteral("?")).toStdString());
        insert.exec();
    }
    auto app = start_app();
    pick_suggestion(*app, QStringLiteral("tea"), name);
    type_into(named<QLineEdit>(*app, "bill_qty_entry"), QStringLiteral("1"));
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);
    QCOMPARE(billing_screen(*app).current_bill_items().front().name, name);

    // The receipt keeps its lines, and the amount after the name reads as it should.
    auto* preview = named<ReceiptPreview>(*app, "preview_box");
    const QStringList receipt = preview->toPlainText().split(u'\n');
    QCOMPARE(receipt.size(), 11); // ten lines, each ended by a line feed
    QCOMPARE(receipt.at(9), QStringLiteral("TOTAL: ₹12.34"));
    QVERIFY(!holds_controls(receipt.at(7)));
    QVERIFY2(tail_reads_on(receipt.at(7), QStringLiteral("1    ₹12.34"), preview->font()),
             qPrintable(receipt.at(7)));
    QVERIFY(!holds_controls(cell(model_of(*app, "bill_tree"), 0, 0)));

    // Heard whole, the name never taken for placeholders.
    const QString heard = named<QWidget>(*app, "announcer")->accessibleName();
    QVERIFY2(heard.endsWith(QStringLiteral(", quantity 1, ₹12.34. Total: ₹12.34")),
             qPrintable(heard));
    QVERIFY(!holds_hidden_characters(heard));

    // Among the suggestions it cannot pass for "Tea".
    named<QComboBox>(*app, "item_dropdown")->setFocus(Qt::OtherFocusReason);
    type_keys(QStringLiteral("tea"));
    QStringList shown;
    const QAbstractItemModel* suggestions =
        named<QAbstractItemView>(*app, "item_suggestions")->model();
    for (int row = 0; row < suggestions->rowCount(); ++row)
        shown << cell(suggestions, row, 0);
    QCOMPARE(shown.count(QStringLiteral("Tea")), 1);
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    for (const QString& suggestion : shown)
        QVERIFY(!holds_hidden_characters(suggestion));
    press_key(Qt::Key_Escape);

    // Quoted in a message: the message around it reads as it should, and so does its tooltip.
    pick_suggestion(*app, QStringLiteral("tea"), name);
    named<QComboBox>(*app, "item_dropdown")->lineEdit()->end(false);
    QTest::keyClicks(named<QComboBox>(*app, "item_dropdown")->lineEdit(), QStringLiteral("x"));
    click(app.get(), QStringLiteral("Add"));
    const QString refused = status_line_text(*app);
    QVERIFY2(refused.startsWith(QStringLiteral("Not added: no item is named \"")),
             qPrintable(refused));
    QVERIFY(!holds_hidden_characters(refused));
    QVERIFY(tail_reads_on(refused, QStringLiteral("\"."), app->font()));
    QTextDocument tooltip;
    tooltip.setHtml(named<QLabel>(*app, "status_line")->toolTip());
    QCOMPARE(tooltip.toPlainText(), refused);

    // A failure naming it, on standard error and in the status line.
    pick_suggestion(*app, QStringLiteral("tea"), name + QStringLiteral("?"));
    StderrCapture errors;
    click(app.get(), QStringLiteral("Add"));
    const QString failed = errors.text();
    QVERIFY2(failed.startsWith(QStringLiteral("tillvane: add_item_to_bill failed: the stored "
                                              "price of \"")),
             qPrintable(failed));
    QCOMPARE(failed.count(u'\n'), 1);
    QVERIFY(!holds_hidden_characters(failed.chopped(1)));
    // The status line says what was not done, and why, with the name isolated as everywhere.
    const QString failure_words = status_line_text(*app);
    QVERIFY2(failure_words.startsWith(QStringLiteral("Not added: the stored price of \"")) &&
                 failure_words.endsWith(QStringLiteral("\" is not a number.")),
             qPrintable(failure_words));
    QVERIFY(!holds_hidden_characters(failure_words));
    QVERIFY(tail_reads_on(failure_words, QStringLiteral("\" is not a number."), app->font()));
    tooltip.setHtml(named<QLabel>(*app, "status_line")->toolTip());
    QCOMPARE(tooltip.toPlainText(), status_line_text(*app));
}

void TestFaults::failure_line_stays_until_an_action_succeeds_or_the_screen_changes()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    const QString locked =
        QStringLiteral("Not saved: the shop's file was busy for 5 seconds (another program is "
                       "using it). Nothing was stored; try again.");
    {
        DatabaseFault fault(QStringLiteral("locked"));
        click(app.get(), QStringLiteral("Print & Save"));
        QCOMPARE(status_line_text(*app), locked);

        // An action that fails again leaves its line; one that finishes clears it.
        click(app.get(), QStringLiteral("Print & Save"));
        QCOMPARE(status_line_text(*app), locked);
        click(app.get(), QStringLiteral("Clear"));
        QCOMPARE(status_line_text(*app), QString());

        ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
        click(app.get(), QStringLiteral("Print & Save"));
        QCOMPARE(status_line_text(*app), locked);
        // Another screen, and the line is gone with the screen it belonged to.
        click(app.get(), QStringLiteral("Settings"));
        QCOMPARE(status_line_text(*app), QString());
    }
    // A screen whose reload fails says what could not be read; SQLite's own words go to
    // standard error alone.
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE bills");
    }
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(status_line_text(*app),
             QStringLiteral("The bills could not be read: it failed in a way Tillvane has no words "
                            "for; the details are written to standard error."));
}

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
