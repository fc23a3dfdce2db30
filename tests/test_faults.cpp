#include "store/data_path.h"
#include "test_support.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

namespace {

void add_fault_rows()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("locked by another program") << QStringLiteral("locked");
    QTest::newRow("read-only database file") << QStringLiteral("read-only");
    QTest::newRow("data folder gone") << QStringLiteral("vanished");
    QTest::newRow("disk full") << QStringLiteral("full");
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
};

void TestFaults::failed_item_save_keeps_the_form()
{
    QFETCH(QString, cause);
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
        // The same line in the window, where a user started from the menu can see it.
        QCOMPARE(status_line_text(*app) + QLatin1Char('\n'), reported);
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
        QCOMPARE(status_line_text(*app) + QLatin1Char('\n'), reported);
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
    // The business name as the receipt shows it, in upper case.
    QTest::addColumn<QString>("upper");
    QTest::newRow("quotes") << QStringLiteral("O'Brien's \"best\" `tea`")
                            << QStringLiteral("O'BRIEN'S \"BEST\" `TEA`");
    QTest::newRow("SQL fragment") << QStringLiteral("x'); DROP TABLE bills; --")
                                  << QStringLiteral("X'); DROP TABLE BILLS; --");
    QTest::newRow("SQL in the other quote") << QStringLiteral("\" OR 1=1; DELETE FROM menu; --")
                                            << QStringLiteral("\" OR 1=1; DELETE FROM MENU; --");
    QTest::newRow("placeholders") << QStringLiteral("?1 ?2 :name @x $y %s %n")
                                  << QStringLiteral("?1 ?2 :NAME @X $Y %S %N");
    QTest::newRow("control characters") << QStringLiteral("tab\there bell\x07 esc\x1b[2J del\x7f")
                                        << QStringLiteral("TAB\tHERE BELL\x07 ESC\x1b[2J DEL\x7f");
    QTest::newRow("right-to-left") << QStringLiteral("شاي بالنعناع \u202Eevil\u202C עברית")
                                   << QStringLiteral("شاي بالنعناع \u202EEVIL\u202C עברית");
    QTest::newRow("combining marks") << QStringLiteral("e\u0301e\u0300\u0323 Z\u0351\u0352\u0353")
                                     << QStringLiteral("E\u0301E\u0300\u0323 Z\u0351\u0352\u0353");
    QTest::newRow("emoji and joiners")
        << QStringLiteral("🍵☕ 👩‍👩‍👧‍👦 🇮🇳 ✓")
        << QStringLiteral("🍵☕ 👩‍👩‍👧‍👦 🇮🇳 ✓");
    QTest::newRow("leading byte order mark")
        << QStringLiteral("\uFEFFTea \uFEFF") << QStringLiteral("\uFEFFTEA \uFEFF");
    // Far beyond the 32,767 characters at which an entry would cut pasted text by default. Ω is
    // a capital already.
    QTest::newRow("very long") << QStringLiteral("Ω").repeated(100000)
                               << QStringLiteral("Ω").repeated(100000);
}

void TestFaults::hostile_text_is_kept_exactly()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    TempHome home;
    auto app = start_app();

    click(app.get(), QStringLiteral("Items"));
    paste_into(named<QLineEdit>(*app, "m_name"), text);
    QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), text);
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("12.5"));
    click(app.get(), QStringLiteral("Save"));
    QCOMPARE(stored_text("SELECT item_name FROM menu"), text);
    QCOMPARE(cell(model_of(*app, "menu_tree"), 0, 1), text);

    click(app.get(), QStringLiteral("Billing"));
    paste_into(named<QComboBox>(*app, "item_dropdown"), text);
    click(app.get(), QStringLiteral("Add"));
    QCOMPARE(app->current_bill_items.size(), 1u);
    QCOMPARE(cell(model_of(*app, "bill_tree"), 0, 0), text);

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
    QCOMPARE(preview.at(1), QStringLiteral("Ph: ") + text);
    QCOMPARE(preview.at(2), QStringLiteral("GST: ") + text);
    QCOMPARE(named<QLabel>(*app, "total_label")->text(),
             QStringLiteral("Total: ") + text + QStringLiteral("12.50"));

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

void TestFaults::failure_line_stays_until_an_action_succeeds_or_the_screen_changes()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    const QString locked = QStringLiteral("tillvane: save_and_print failed: database is locked");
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
    // A screen whose reload fails says so.
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE bills");
    }
    click(app.get(), QStringLiteral("History"));
    QCOMPARE(status_line_text(*app),
             QStringLiteral("tillvane: select_frame failed: no such table: bills"));
}

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
