/*
 * Drives the whole main window through its sidebar, shortcuts and forms, and checks what each
 * screen then shows, reloads, keeps or refuses. A test sets up a TempHome, opens a window on it,
 * acts through helpers such as click, type_into and ring_up, then reads widgets back by object
 * name. Several tests write to the database over a second connection, so that a change appears in
 * the window only if a screen reads its table again. Tests share no window or data, but within one
 * the order matters: database edits, window start and screen changes decide what has been loaded.
 */
#include "screens/record_table_model.h"
#include "store/data_path.h"
#include "store/database.h"
#include "store/schema.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <tuple>

// Qt Test runs the private slots as tests, in the order declared here. A slot whose name ends in
// _data is not a test itself: it supplies the rows for the slot of the same name without the
// suffix.
class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    void window_sidebar_and_first_preview();
    void preview_waits_for_the_timer();
    void items_and_history_reload_on_every_showing();
    void billing_and_settings_reload_nothing();
    void typed_text_survives_switching_screens();
    void item_text_is_selected_back_on_billing_data();
    void item_text_is_selected_back_on_billing();
    void one_screen_shows_at_a_time();
    void failing_handler_reports_one_line_and_the_program_goes_on();
    void closing_the_window_discards_the_bill();
    void failing_first_load_leaves_the_preview_for_the_next_rebuild();
    void table_models_keep_qt_model_rules();
    void numbers_stand_right_aligned();
    void pasted_controls_are_shown_never_obeyed();
};

void TestNavigation::window_sidebar_and_first_preview()
{
    // Declared before the window so that it is destroyed after it: locals go in reverse order, and
    // the window never outlives its home folder. The other tests keep the same order.
    TempHome home;
    auto app = start_app();
    QCOMPARE(app->windowTitle(), QStringLiteral("Tillvane"));
    QCOMPARE(app->size(), QSize(1150, 800));

    const auto* heading = named<QFrame>(*app, "sidebar_frame")->findChild<QLabel*>();
    QCOMPARE(heading->text(), QStringLiteral("TILLVANE"));
    QCOMPARE(heading->font().pointSize(), 20);
    QVERIFY(heading->font().bold());
    QStringList buttons;
    for (const auto* nav : named<QFrame>(*app, "sidebar_frame")->findChildren<QPushButton*>())
        buttons << nav->text();
    QCOMPARE(buttons, (QStringList{"Billing", "Items", "History", "Settings"}));

    QVERIFY(named<QWidget>(*app, "billing_frame")->isVisible());
    QVERIFY(!named<QWidget>(*app, "menu_frame")->isVisible());
    QVERIFY(named<ReceiptPreview>(*app, "preview_box")->isReadOnly());
    QVERIFY(QFontInfo(named<ReceiptPreview>(*app, "preview_box")->font()).fixedPitch());
    const QStringList preview =
        named<ReceiptPreview>(*app, "preview_box")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(preview.first(), QStringLiteral("MY BUSINESS"));
    // Split at newlines, the text has the total last but one, so exactly one piece, empty or not,
    // follows that line.
    QCOMPARE(preview.at(preview.size() - 2), QStringLiteral("TOTAL: ₹0.00"));
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), QStringLiteral("Total: ₹0.00"));

    // Every input and table is announced by name.
    for (const auto& [name, accessible] :
         std::initializer_list<std::pair<const char*, const char*>>{
             {"item_dropdown", "Item"},
             {"bill_qty_entry", "Qty"},
             {"bill_tree", "Bill lines"},
             {"preview_box", "Receipt preview"},
             {"m_name", "Item Name"},
             {"m_price", "Price"},
             {"menu_tree", "Items"},
             {"history_tree", "Bills"},
             {"s_name", "Business Name"},
             {"s_phone", "Phone"},
             {"s_gst", "GST"},
             {"s_curr", "Currency"}}) {
        const auto* widget = app->findChild<QWidget*>(QLatin1String(name));
        // Must come before the name is compared: a missing widget gives a null pointer, and the
        // message then tells which entry of the list was not found.
        QVERIFY2(widget, name);
        QCOMPARE(widget->accessibleName(), QString::fromUtf8(accessible));
    }
}

void TestNavigation::preview_waits_for_the_timer()
{
    TempHome home;
    auto window = new_app();
    BillingApp& app = *window;
    app.show();
    // Nothing here has gone back to the event loop since show(), so a timer's work is still to
    // come. The total has no currency sign yet, while a window from start_app() reads "Total:
    // ₹0.00".
    QVERIFY(named<ReceiptPreview>(app, "preview_box")->toPlainText().isEmpty());
    QCOMPARE(named<QLabel>(app, "total_label")->text(), QStringLiteral("Total: 0.00"));
    // QTRY_VERIFY runs the event loop while it waits, which is what lets the timer fire; a plain
    // QVERIFY would test the same empty preview again.
    QTRY_VERIFY(!named<ReceiptPreview>(app, "preview_box")->toPlainText().isEmpty());
}

void TestNavigation::items_and_history_reload_on_every_showing()
{
    TempHome home;
    auto app = start_app();
    // A connection of the test's own: the window gets no signal from these inserts, so the new
    // rows can reach a table only when its screen reads the database again.
    auto db = fresh_connection(SQLite::OPEN_READWRITE);

    db.exec("INSERT INTO menu (item_name, price) VALUES ('Tea', 10)");
    db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-01-02', '10:00:00', 5)");
    click(app.get(), QStringLiteral("Items"));
    QVERIFY(named<QWidget>(*app, "menu_frame")->isVisible());
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 1);

    db.exec("INSERT INTO menu (item_name, price) VALUES ('Coffee', 20)");
    db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-01-02', '11:00:00', 6)");
    click(app.get(), QStringLiteral("History")); // the screen already shown
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 2);
    click(app.get(), QStringLiteral("Items"));
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 2);
    // Nothing was added since the last showing, so the count must stay at 2. A reload that
    // appended to the rows already there would give 4.
    click(app.get(), QStringLiteral("Items"));
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 2);
}

void TestNavigation::billing_and_settings_reload_nothing()
{
    TempHome home;
    auto app = start_app();
    {
        // The block closes this connection before any screen is switched, with both changes
        // already written.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO menu (item_name, price) VALUES ('Tea', 10)");
        db.exec("UPDATE settings SET name = 'Other Name' WHERE id = 1");
    }
    // Taken after the database was changed but before any click, so an equal text at the end shows
    // that going back to Billing did not bring in "Other Name".
    const QString preview = named<ReceiptPreview>(*app, "preview_box")->toPlainText();
    click(app.get(), QStringLiteral("Settings"));
    QVERIFY(named<QWidget>(*app, "settings_frame")->isVisible());
    // The form shows the settings as the window read them.
    QCOMPARE(named<QLineEdit>(*app, "s_name")->text(), QStringLiteral("My Business"));
    click(app.get(), QStringLiteral("Billing"));
    QVERIFY(named<QWidget>(*app, "billing_frame")->isVisible());
    // Tea is in the menu table by now, yet the list stays as it was filled at the start, when the
    // menu was empty.
    QCOMPARE(named<QComboBox>(*app, "item_dropdown")->count(), 0);
    QCOMPARE(named<ReceiptPreview>(*app, "preview_box")->toPlainText(), preview);
}

void TestNavigation::typed_text_survives_switching_screens()
{
    TempHome home;
    auto app = start_app();
    // Each field gets a text of its own, and every one is read back only after other screens have
    // been shown, so a form that is cleared or refilled on showing would fail here.
    type_into(named<QLineEdit>(*app, "bill_qty_entry"), QStringLiteral("42"));
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Masala Dosa"));
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Samosa"));
    click(app.get(), QStringLiteral("Settings"));
    type_into(named<QLineEdit>(*app, "s_gst"), QStringLiteral("29ABCDE"));
    click(app.get(), QStringLiteral("History"));
    click(app.get(), QStringLiteral("Billing"));
    QCOMPARE(named<QLineEdit>(*app, "bill_qty_entry")->text(), QStringLiteral("42"));
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Masala Dosa"));
    click(app.get(), QStringLiteral("Items"));
    QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), QStringLiteral("Samosa"));
    click(app.get(), QStringLiteral("Settings"));
    QCOMPARE(named<QLineEdit>(*app, "s_gst")->text(), QStringLiteral("29ABCDE"));
}

void TestNavigation::item_text_is_selected_back_on_billing_data()
{
    // One column and two rows: the test runs once with the keyboard shortcuts and once with the
    // sidebar buttons, since the two ways of switching can treat focus differently.
    QTest::addColumn<bool>("by_shortcut");
    QTest::newRow("Ctrl+2, Ctrl+1") << true;
    QTest::newRow("the sidebar") << false;
}

void TestNavigation::item_text_is_selected_back_on_billing()
{
    QFETCH(bool, by_shortcut);
    TempHome home;
    auto app = start_app();
    // A line edit selects its text when focus comes by Tab or a shortcut, but not by mouse.
    // Starting with the mouse reason leaves no selection that the test did not mean to check.
    named<QComboBox>(*app, "item_dropdown")->setFocus(Qt::MouseFocusReason);
    type_keys(QStringLiteral("Tea"));
    press_key(Qt::Key_Escape);
    // Goes away to Items and then back to Billing; the selection is expected on the way back.
    for (const auto& [screen, key] : {std::pair{"Items", Qt::Key_2}, {"Billing", Qt::Key_1}}) {
        if (by_shortcut)
            press_key(key, Qt::ControlModifier);
        else
            click(app.get(), QLatin1String(screen));
    }
    // What is typed next replaces the old name.
    QVERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    // These keys go to whatever has focus. Were the old text not selected, they would be added to
    // it, giving for instance "TeaCoffee" in place of "Coffee".
    type_keys(QStringLiteral("Coffee"));
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Coffee"));
}

// However a screen is chosen, and from whichever screen, it is the one panel on show and its tab
// the one marked open.
void TestNavigation::one_screen_shows_at_a_time()
{
    TempHome home;
    auto app = start_app();
    const std::vector<std::tuple<QString, const char*, Qt::Key>> screens{
        {QStringLiteral("Items"), "menu", Qt::Key_2},
        {QStringLiteral("History"), "history", Qt::Key_3},
        {QStringLiteral("Settings"), "settings", Qt::Key_4},
        {QStringLiteral("Billing"), "billing", Qt::Key_1}};
    // Gathers every visible panel and every checked tab before comparing, so that no screen, two
    // screens, or a tab that disagrees with its panel all fail. A failed QCOMPARE returns only
    // from this lambda; Qt Test still marks the test as failed while the loops go on.
    const auto check_shown = [&](const char* wanted) {
        QStringList shown;
        QStringList open;
        for (const auto& [text, name, key] : screens) {
            if (named<QWidget>(*app, qPrintable(QLatin1String(name) + QStringLiteral("_frame")))
                    ->isVisible())
                shown << QLatin1String(name);
            if (named<QPushButton>(*app, qPrintable(QStringLiteral("nav_") + QLatin1String(name)))
                    ->isChecked())
                open << QLatin1String(name);
        }
        QCOMPARE(shown, QStringList{QLatin1String(wanted)});
        QCOMPARE(open, QStringList{QLatin1String(wanted)});
    };
    check_shown("billing");
    // Two ways of choosing times four starting screens times four targets makes 32 switches, among
    // them choosing the screen already open. The starting screen is always reached by the sidebar;
    // only the second step varies.
    for (const bool by_key : {false, true}) {
        for (const auto& [from_text, from, from_key] : screens) {
            for (const auto& [text, name, key] : screens) {
                click(app.get(), from_text);
                by_key ? press_key(key, Qt::ControlModifier) : click(app.get(), text);
                check_shown(name);
            }
        }
    }
}

void TestNavigation::failing_handler_reports_one_line_and_the_program_goes_on()
{
    TempHome home;
    auto app = start_app();
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-01-02', '10:00:00', 5)");
        // With the table renamed, the next read of menu fails inside SQLite, while the bills table
        // stays whole for the last step.
        db.exec("ALTER TABLE menu RENAME TO menu_elsewhere");
    }
    StderrCapture errors;
    click(app.get(), QStringLiteral("Items"));
    // Skipping empty parts drops the piece after the final newline, so the size counts real lines
    // of output.
    const QStringList lines = errors.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    // The screen is shown; what failed is the reading of its table.
    QVERIFY2(lines.first().contains(QStringLiteral("refresh_menu_table")),
             qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QStringLiteral("no such table: menu")),
             qPrintable(lines.first()));
    QVERIFY(named<QWidget>(*app, "menu_frame")->isVisible());
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 0);

    // A second screen that loads normally shows that the failure stayed within the one click.
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 1);
}

void TestNavigation::closing_the_window_discards_the_bill()
{
    TempHome home;
    {
        // This first window is there to create the tables, and is gone at the end of the block.
        // Tea is then inserted before the second start, because Billing takes in its items at the
        // start and not on showing.
        auto db_setup = start_app();
    }
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO menu (item_name, price) VALUES ('Tea', 10)");
    }
    auto app = start_app();
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"));
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(billing_screen(*app).current_bill_items().size(), 1u);

    QVERIFY(app->close());
    QVERIFY(!app->isVisible());
    // The window is destroyed before the rows are counted, so a bill written while closing or
    // while being destroyed would be found.
    app.reset();
    QCOMPARE(count_rows("bills"), 0);
    QCOMPARE(count_rows("bill_items"), 0);
}

void TestNavigation::failing_first_load_leaves_the_preview_for_the_next_rebuild()
{
    TempHome home;
    init_db(shop_file());
    {
        // Start-up creates only missing tables, so a catalogue of another shape stays in place.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE menu");
        db.exec("CREATE TABLE menu (id INTEGER PRIMARY KEY, label TEXT, price REAL)");
    }
    // Begun before the window exists, since the message comes from its delayed first load.
    StderrCapture errors;
    auto window = new_app();
    BillingApp& app = *window;
    app.show();
    QTRY_VERIFY2(
        errors.text().contains(QStringLiteral("delayed_init failed: no such column: item_name")),
        qPrintable(errors.text()));
    QVERIFY(named<ReceiptPreview>(app, "preview_box")->toPlainText().isEmpty());
    QCOMPARE(named<QComboBox>(app, "item_dropdown")->count(), 0);

    // Clear rebuilds the preview. That the heading has the business name shows the settings are at
    // hand even though the menu could not be read.
    click(&app, QStringLiteral("Clear"));
    QVERIFY(named<ReceiptPreview>(app, "preview_box")
                ->toPlainText()
                .startsWith(QStringLiteral("MY BUSINESS\n")));
}

void TestNavigation::table_models_keep_qt_model_rules()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Coffee", 20}});
    auto app = start_app();
    // In this mode a broken model rule is reported as a failure of the running test. The testers
    // stay attached to the end and check again as the models signal changes, so what follows adds,
    // clears and reloads rows on purpose.
    const auto mode = QAbstractItemModelTester::FailureReportingMode::QtTest;
    QAbstractItemModelTester bill_tester(model_of(*app, "bill_tree"), mode);
    QAbstractItemModelTester menu_tester(model_of(*app, "menu_tree"), mode);
    QAbstractItemModelTester history_tester(model_of(*app, "history_tree"), mode);

    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    ring_up(*app, QStringLiteral("Coffee"), QStringLiteral("1"));
    click(app.get(), QStringLiteral("Clear"));
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    {
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Print & Save"));
    }
    click(app.get(), QStringLiteral("Items"));
    click(app.get(), QStringLiteral("History"));
    // Shows History again while it already holds a row, so the reload has to replace existing rows
    // under the tester's eye.
    click(app.get(), QStringLiteral("History"));
    // Two bills were begun, but the first was dropped by Clear; only the one saved may be listed.
    QCOMPARE(model_of(*app, "history_tree")->rowCount(), 1);
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 2);
}

void TestNavigation::numbers_stand_right_aligned()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    {
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Print & Save"));
    }
    // Cells are read from row 0, so each table needs a row: the saved sale gives one to History,
    // and this unsaved one gives one to the bill table.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("3"));
    click(app.get(), QStringLiteral("Items"));
    click(app.get(), QStringLiteral("History"));

    // Name | Price Qty Subtotal, ID | Name | Price, Bill # | Date | Total: R for right-aligned.
    const auto alignments = [](const QAbstractItemModel* model, int role) {
        QString columns;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QVariant value =
                role == Qt::TextAlignmentRole
                    ? model->data(model->index(0, column), role)
                    : model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
            const auto alignment = Qt::Alignment(value.toInt());
            columns += alignment & Qt::AlignRight ? QLatin1Char('R') : QLatin1Char('L');
        }
        return columns;
    };
    for (const int role : {int(Qt::TextAlignmentRole), int(Qt::DisplayRole)}) {
        QCOMPARE(alignments(model_of(*app, "bill_tree"), role), QStringLiteral("LRRR"));
        QCOMPARE(alignments(model_of(*app, "menu_tree"), role), QStringLiteral("RLR"));
        QCOMPARE(alignments(model_of(*app, "history_tree"), role), QStringLiteral("RLR"));
    }
}

void TestNavigation::pasted_controls_are_shown_never_obeyed()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Tea"));
    // A price no one types, as it arrives from the clipboard: escape sequences, a bell, a
    // carriage return, a C1 control (U+009B, the one-character escape) and DEL.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("1\x1b]0;owned\x07\x1b[2J\r\n\u009b31m\x7f\u00e9"));
    named<QLineEdit>(*app, "m_price")->setFocus();
    // Pasted by a key press and not set as text, so that the characters take the path a user's
    // paste takes through the field.
    QTest::keyClick(named<QLineEdit>(*app, "m_price"), Qt::Key_V, Qt::ControlModifier);

    // Refused under the form, on one line, with every control shown as a mark and none obeyed;
    // nothing failed, so nothing goes to standard error.
    StderrCapture errors;
    click(app.get(), QStringLiteral("Save"));
    QCOMPARE(errors.text(), QString());
    const QString said = named<QLabel>(*app, "menu_message")->text();
    // This category covers the controls below U+0020, DEL and the C1 range, so one left raw
    // anywhere in the message fails, wherever it stands.
    for (const QChar character : said)
        QVERIFY2(character.category() != QChar::Other_Control, qPrintable(said));
    // A control below U+0020 appears as the picture at U+2400 plus its code: 0x1b becomes U+241B
    // and 0x07 becomes U+2407. DEL has its own picture, U+2421, the C1 control becomes U+FFFD, and
    // é passes unchanged.
    QVERIFY2(said.contains(
                 QStringLiteral("1\u241b]0;owned\u2407\u241b[2J\u240d\u240a\uFFFD31m\u2421\u00e9")),
             qPrintable(said));
    QCOMPARE(count_rows("menu"), 0);
}

// Provides main() with the application object that widgets need. The moc file has to be included
// below it because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
