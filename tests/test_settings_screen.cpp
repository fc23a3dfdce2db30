/*
 * Drives the Settings page of the whole running application through its widgets, then compares
 * what the settings table, the receipt preview and the form hold. A test makes its TempHome before
 * it touches the database, prepares the file where it needs to, and then starts the application on
 * it. Where a dialog is expected, its watcher is made before the click, because the dialog comes
 * up while the click is being handled. Some tests hold a lock from a second connection or damage
 * the settings table, to show that a failed read or save leaves the shop's settings alone. Copying
 * the bills to a chosen folder is tested here too.
 */
#include "store/data_path.h"
#include "store/database.h"
#include "store/schema.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <SQLiteCpp/Database.h>

namespace {

// One row of the settings table. The id is kept so that a test can tell which row a save wrote,
// the shop's own row 1 or a stray one.
struct StoredSettings {
    qint64 id;
    QString name, phone, gst, currency;
};

// Reads all rows, not just row 1, so that a save which adds a row by mistake shows in the size.
// Ordering by id makes rows[0] the row with the lowest id, whatever the order of insertion. The
// connection is a new one, so it sees what was committed, not what the application merely holds.
std::vector<StoredSettings> stored_settings()
{
    auto db = fresh_connection();
    SQLite::Statement query(db, "SELECT id, name, phone, gst, currency FROM settings ORDER BY id");
    std::vector<StoredSettings> rows;
    // getText gives an empty string for NULL, so a NULL column and an empty one look the same to
    // the tests.
    while (query.executeStep())
        rows.push_back({query.getColumn(0).getInt64(),
                        QString::fromUtf8(query.getColumn(1).getText()),
                        QString::fromUtf8(query.getColumn(2).getText()),
                        QString::fromUtf8(query.getColumn(3).getText()),
                        QString::fromUtf8(query.getColumn(4).getText())});
    return rows;
}

// Lines are picked by index in the tests: 0 is the business name and, with phone and GST number
// both set, 7 is the first item and 9 the total. An empty preview still gives one empty line, so
// first() has something to return.
QStringList preview_lines(const BillingApp& app)
{
    return named<ReceiptPreview>(app, "preview_box")->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

// Qt Test calls the slot ending in _data to feed the slot of the same name without it. No test
// leans on another's result, since they all start from a TempHome of their own.
class TestSettingsScreen : public QObject {
    Q_OBJECT

private slots:
    void saved_settings_show_at_once();
    void bills_are_copied_to_a_chosen_folder_data();
    void bills_are_copied_to_a_chosen_folder();
    void choosing_without_saving_changes_nothing();
    void form_shows_what_is_stored_across_restarts();
    void every_box_has_its_words_beside_it();
    void missing_row_is_created_by_saving();
    void table_whose_id_is_no_primary_key_is_saved_to();
    void failed_save_changes_nothing();
    void markup_in_the_currency_is_shown_as_typed();
    void settings_that_cannot_be_read_are_never_saved_over();
};

void TestSettingsScreen::saved_settings_show_at_once()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    // A line is put on the bill under the old currency, so the test can see that a save redraws
    // existing lines as well as the heading.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));

    click(app.get(), QStringLiteral("Settings"));
    // The outer spaces and the accented letter are deliberate: the name must be stored untrimmed
    // and intact, and the preview must capitalise é too.
    type_into(named<QLineEdit>(*app, "s_name"), QStringLiteral("  Corner café "));
    type_into(named<QLineEdit>(*app, "s_phone"), QStringLiteral("+91 98450 12345"));
    type_into(named<QLineEdit>(*app, "s_gst"), QStringLiteral("29ABCDE1234F1Z5"));
    named<QComboBox>(*app, "s_curr")->setFocus();
    QTest::keyClick(named<QComboBox>(*app, "s_curr"), Qt::Key_Down); // "$", the second value
    QCOMPARE(named<QComboBox>(*app, "s_curr")->currentText(), QStringLiteral("$"));

    QStringList preview_while_up;
    // The click below returns only after the confirmation has closed. The lambda therefore takes
    // the preview while the dialog is up, which a check placed after the click could not do.
    MessageBoxWatcher dialog([&] { preview_while_up = preview_lines(*app); });
    click(app.get(), QStringLiteral("Save Settings"));
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(dialog.title, QStringLiteral("Success"));
    QCOMPARE(dialog.text, QStringLiteral("Settings Saved"));

    const auto rows = stored_settings();
    // Still one row: the save changed the existing row and did not add a second.
    QCOMPARE(rows.size(), 1u);
    QCOMPARE(rows[0].name, QStringLiteral("  Corner café "));
    QCOMPARE(rows[0].phone, QStringLiteral("+91 98450 12345"));
    QCOMPARE(rows[0].gst, QStringLiteral("29ABCDE1234F1Z5"));
    QCOMPARE(rows[0].currency, QStringLiteral("$"));
    // The expected heading is built from the stored row, not from the typed text, so the screen
    // and the file have to agree.
    QCOMPARE(shown_heading(*app),
             receipt_heading({rows[0].name, rows[0].phone, rows[0].gst, rows[0].currency}));

    // Already redrawn while the confirmation is up, including the line already on the bill.
    QCOMPARE(preview_while_up.mid(0, 3),
             (QStringList{"  CORNER CAFÉ ", "Ph: +91 98450 12345", "GST: 29ABCDE1234F1Z5"}));
    // Two teas at 10 make 20.00, now with "$" although the line was rung up before the currency
    // changed.
    QCOMPARE(preview_while_up.at(7), QStringLiteral("Tea            2    $20.00     "));
    QCOMPARE(preview_while_up.at(9), QStringLiteral("TOTAL: $20.00"));
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), QStringLiteral("Total: $20.00"));
}

void TestSettingsScreen::choosing_without_saving_changes_nothing()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Settings"));
    type_into(named<QComboBox>(*app, "s_curr"), QStringLiteral("€"));
    type_into(named<QLineEdit>(*app, "s_name"), QStringLiteral("Unsaved"));
    // Leaving the page is the moment when unsaved choices could leak into the bill or the file.
    click(app.get(), QStringLiteral("Billing"));
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), QStringLiteral("Total: ₹0.00"));
    QCOMPARE(preview_lines(*app).first(), QStringLiteral("MY BUSINESS"));
    // A new file starts with the name "My Business", which the preview shows in capitals.
    QCOMPARE(stored_settings()[0].name, QStringLiteral("My Business"));
}

void TestSettingsScreen::form_shows_what_is_stored_across_restarts()
{
    TempHome home;
    // The texts come in the order name, phone, GST number, currency, which the expected lists
    // below must follow.
    const auto form_texts = [](const BillingApp& app) {
        return QStringList{
            named<QLineEdit>(app, "s_name")->text(), named<QLineEdit>(app, "s_phone")->text(),
            named<QLineEdit>(app, "s_gst")->text(), named<QComboBox>(app, "s_curr")->currentText()};
    };
    {
        // This application is destroyed at the end of the block, before the next one starts. That
        // makes it a restart, while the TempHome outside the block keeps the same file for both.
        auto app = start_app();
        click(app.get(), QStringLiteral("Settings"));
        QCOMPARE(form_texts(*app), (QStringList{"My Business", "", "", "₹"}));
        // Saved untouched, the form stores what it shows: the shop's settings as they were.
        {
            // This watcher ends with its block, so the second save is counted from zero by a
            // watcher of its own.
            MessageBoxWatcher untouched;
            click(app.get(), QStringLiteral("Save Settings"));
            QCOMPARE(untouched.shown, 1);
            QCOMPARE(stored_settings()[0].name, QStringLiteral("My Business"));
        }

        type_into(named<QLineEdit>(*app, "s_name"), QStringLiteral("Asha Tiffin"));
        type_into(named<QLineEdit>(*app, "s_gst"), QStringLiteral("29ABCDE1234F1Z5"));
        type_into(named<QComboBox>(*app, "s_curr"), QStringLiteral("Rs."));
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Save Settings"));
        QCOMPARE(dialog.shown, 1);
    }

    // The next day only the phone changes: the name, the GST number and the currency stay.
    auto app = start_app();
    click(app.get(), QStringLiteral("Settings"));
    QCOMPARE(form_texts(*app), (QStringList{"Asha Tiffin", "", "29ABCDE1234F1Z5", "Rs."}));
    type_into(named<QLineEdit>(*app, "s_phone"), QStringLiteral("080 2345 6789"));
    MessageBoxWatcher dialog;
    click(app.get(), QStringLiteral("Save Settings"));
    QCOMPARE(dialog.text, QStringLiteral("Settings Saved"));

    // Save writes the whole form, not just the box that was changed. The name, GST number and
    // currency survive here only because the form was filled from the file when it was opened.
    const auto rows = stored_settings();
    QCOMPARE(rows[0].name, QStringLiteral("Asha Tiffin"));
    QCOMPARE(rows[0].phone, QStringLiteral("080 2345 6789"));
    QCOMPARE(rows[0].gst, QStringLiteral("29ABCDE1234F1Z5"));
    QCOMPARE(rows[0].currency, QStringLiteral("Rs."));
    QCOMPARE(preview_lines(*app).mid(0, 3),
             (QStringList{"ASHA TIFFIN", "Ph: 080 2345 6789", "GST: 29ABCDE1234F1Z5"}));
    QCOMPARE(form_texts(*app),
             (QStringList{"Asha Tiffin", "080 2345 6789", "29ABCDE1234F1Z5", "Rs."}));
}

void TestSettingsScreen::every_box_has_its_words_beside_it()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Settings"));
    // Object names on the left, the exact words expected beside them on the right.
    const std::vector<std::pair<const char*, QString>> boxes{{"s_name", "Business Name"},
                                                             {"s_phone", "Phone"},
                                                             {"s_gst", "GST"},
                                                             {"s_curr", "Currency"}};
    for (const auto& [box_name, words] : boxes) {
        auto* box = named<QWidget>(*app, box_name);
        QLabel* beside = nullptr;
        // The label is looked up by its buddy, the link Qt keeps from a label to the box it names,
        // and not by its position. Labels of the whole window are searched, as the box's parent
        // need not hold the label.
        for (auto* label : app->findChildren<QLabel*>()) {
            if (label->buddy() == box)
                beside = label;
        }
        // Must come before beside is used, since it stays null when no label names the box.
        // QVERIFY2 leaves the test at once and reports which box it was.
        QVERIFY2(beside, box_name);
        QCOMPARE(beside->text(), words);
        QVERIFY(beside->isVisible());
        // Beside the box, on its row, whatever the box holds.
        const QRect label_area(beside->mapTo(app.get(), QPoint()), beside->size());
        // Both areas are mapped into the window's coordinates, because positions relative to
        // different parents could not be compared.
        const QRect box_area(box->mapTo(app.get(), QPoint()), box->size());
        QVERIFY(label_area.right() < box_area.left());
        // Two vertical ranges overlap when each starts no later than the other ends. A label from
        // 10 to 25 beside a box from 5 to 30 passes; a label from 35 to 50 fails, as 35 is below
        // the box's end at 30.
        QVERIFY(label_area.bottom() >= box_area.top() && label_area.top() <= box_area.bottom());
    }
}

void TestSettingsScreen::missing_row_is_created_by_saving()
{
    TempHome home;
    // The tables and the first row are made here so that the row can be changed before the
    // application first reads it.
    init_db(shop_file());
    {
        // The block closes this connection before the application opens the file. Moving row 1 to
        // id 7 leaves a table that is not empty yet has no row for the shop.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("UPDATE settings SET id = 7, name = 'Old Row' WHERE id = 1");
    }
    auto app = start_app();
    // The defaults are shown, not "Old Row": a row under another id is not taken for the shop's
    // settings.
    QCOMPARE(shown_heading(*app), receipt_heading(BusinessInfo{}));
    click(app.get(), QStringLiteral("Settings"));
    type_into(named<QLineEdit>(*app, "s_name"), QStringLiteral("New Name"));
    type_into(named<QComboBox>(*app, "s_curr"), QStringLiteral("Rs."));
    MessageBoxWatcher dialog;
    click(app.get(), QStringLiteral("Save Settings"));
    QCOMPARE(dialog.text, QStringLiteral("Settings Saved"));

    const auto rows = stored_settings();
    // The save adds row 1 and leaves row 7 as it was. The new row comes first because the rows are
    // read in order of id.
    QCOMPARE(rows.size(), 2u);
    QCOMPARE(rows[0].id, 1);
    QCOMPARE(rows[0].name, QStringLiteral("New Name"));
    QCOMPARE(rows[0].currency, QStringLiteral("Rs."));
    QCOMPARE(rows[1].id, 7);
    QCOMPARE(rows[1].name, QStringLiteral("Old Row"));
    QCOMPARE(preview_lines(*app).first(), QStringLiteral("NEW NAME"));
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), QStringLiteral("Total: Rs.0.00"));
}

void TestSettingsScreen::table_whose_id_is_no_primary_key_is_saved_to()
{
    TempHome home;
    {
        // A settings table made by another version of the program, without a primary key.
        SQLite::Database db(DB_PATH, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Without a primary key SQLite sees no conflict between two rows of the same id. A save
        // that relied on such a conflict to replace the row would add another one each time.
        db.exec("CREATE TABLE settings (id INTEGER, name TEXT, phone TEXT, gst TEXT, "
                "currency TEXT)");
        db.exec("INSERT INTO settings VALUES (5, 'Elsewhere', '', '', '$')");
    }
    auto app = start_app();
    click(app.get(), QStringLiteral("Settings"));
    // Two saves are needed: the first finds no row 1 and must add it, the second finds it and must
    // change it.
    for (const QString& name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        type_into(named<QLineEdit>(*app, "s_name"), name);
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Save Settings"));
        QCOMPARE(dialog.shown, 1);
        QCOMPARE(shown_heading(*app).first(), name.toUpper());
    }
    const auto rows = stored_settings();
    // Row 5 and a single row 1. Three rows would mean that the second save had added its own.
    QCOMPARE(rows.size(), 2u);
    QCOMPARE(rows[0].id, 1);
    QCOMPARE(rows[0].name, QStringLiteral("Second"));
    QCOMPARE(rows[1].name, QStringLiteral("Elsewhere"));
}

void TestSettingsScreen::failed_save_changes_nothing()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Settings"));
    type_into(named<QLineEdit>(*app, "s_name"), QStringLiteral("Blocked"));
    // Taken after typing and before the failed save, so any difference later is the save's doing.
    const QString preview = named<ReceiptPreview>(*app, "preview_box")->toPlainText();
    {
        SQLite::Database other_program(DB_PATH, SQLite::OPEN_READWRITE);
        // Takes SQLite's write lock: other connections can still read, but the application's save
        // cannot get through. The lock lasts until other_program is closed at the end of the
        // block.
        other_program.exec("BEGIN IMMEDIATE");
        StderrCapture errors;
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Save Settings"));
        // No dialog may come up, as "Settings Saved" would be untrue; the reason goes to the error
        // output instead.
        QCOMPARE(dialog.shown, 0);
        QVERIFY(
            errors.text().contains(QStringLiteral("update_settings failed: database is locked")));
    }
    // The heading must still be the default one, so the typed name was not taken over ahead of a
    // successful save.
    QCOMPARE(shown_heading(*app), receipt_heading(BusinessInfo{}));
    QCOMPARE(named<ReceiptPreview>(*app, "preview_box")->toPlainText(), preview);
    QCOMPARE(stored_settings()[0].name, QStringLiteral("My Business"));
}

void TestSettingsScreen::markup_in_the_currency_is_shown_as_typed()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Settings"));
    // Holds both a tag and an entity, two things that rich text would not draw as typed. The box
    // accepts text that is typed in, not just its listed values.
    type_into(named<QComboBox>(*app, "s_curr"), QStringLiteral("<b>Rs</b>&nbsp;"));
    MessageBoxWatcher dialog;
    click(app.get(), QStringLiteral("Save Settings"));
    QCOMPARE(dialog.shown, 1);

    const QString shown = QStringLiteral("Total: <b>Rs</b>&nbsp;0.00");
    // This alone does not settle it: text() gives back the string as it was set, even when the
    // label draws it as rich text. The width measured below tells the two apart.
    QCOMPARE(named<QLabel>(*app, "total_label")->text(), shown);
    // Drawn character for character: as markup the tags would vanish and the label shrink.
    const int drawn_width =
        QFontMetrics(named<QLabel>(*app, "total_label")->font()).horizontalAdvance(shown);
    QVERIFY2(named<QLabel>(*app, "total_label")->sizeHint().width() >= drawn_width,
             qPrintable(QStringLiteral("%1 < %2")
                            .arg(named<QLabel>(*app, "total_label")->sizeHint().width())
                            .arg(drawn_width)));
}

void TestSettingsScreen::bills_are_copied_to_a_chosen_folder_data()
{
    QTest::addColumn<int>("bills");
    // The sentence that opens the dialog's details. Its wording differs for no bills, for a single
    // bill "of" a day and for several "up to" a day.
    QTest::addColumn<QString>("held");
    QTest::newRow("a new shop") << 0 << "No bills yet: the items and the settings.";
    QTest::newRow("one bill") << 1 << "1 bill, of 16-12-2026, with the items and the settings.";
    QTest::newRow("two bills") << 2
                               << "2 bills, up to 16-12-2026, with the items and the settings.";
}

void TestSettingsScreen::bills_are_copied_to_a_chosen_folder()
{
    QFETCH(int, bills);
    QFETCH(QString, held);
    TempHome home;
    seed_bills(bills, 2, "2026-12-16");
    // The fixed day goes into the copy's file name. It is one day after the bills' own date, so
    // the two dates cannot be mistaken for each other in the messages.
    auto app = start_app({.today = [] { return QDate(2026, 12, 17); }});
    // A stick mounted in the home folder, where the chooser opens.
    const QString stick = home.path() + QStringLiteral("/USB stick");
    QVERIFY(QDir().mkpath(stick));
    click(app.get(), QStringLiteral("Settings"));

    // The folder chooser: the stick's name typed into its name field, and Enter.
    int choosers = 0;
    // The click that opens the chooser does not return until the chooser is closed, so the test
    // cannot type into it from the next line. The timer fires inside the chooser's own event loop
    // and does the typing there.
    QTimer chooser;
    connect(&chooser, &QTimer::timeout, &chooser, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The timer ticks every 10 milliseconds; ticks before the chooser is up and visible do
        // nothing.
        if (!dialog || !dialog->isVisible())
            return;
        ++choosers;
        // This is the name field of Qt's own file dialog. A native dialog has no such widget, so
        // the test depends on Qt's being used.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Inside a lambda QVERIFY leaves the lambda and not the test: the failure is recorded, but
        // the code after the click still runs.
        QVERIFY(name);
        // Selected first, so that the typed name replaces whatever the field already holds.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("USB stick"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    chooser.start(10);
    MessageBoxWatcher told;
    click(app.get(), QStringLiteral("Copy the bills to\u2026"));
    // Stopped at once, or the timer would go on looking for a chooser during the waits below.
    chooser.stop();
    QCOMPARE(choosers, 1);

    // Told in a dialog, as every other action is: what, up to which day, and where.
    const QString copy = stick + QStringLiteral("/business_data-2026-12-17.db");
    // Waits for the dialog, since the copy may finish after the click has returned.
    QTRY_COMPARE(told.shown, 1);
    QCOMPARE(told.text, QStringLiteral("The bills are copied."));
    // The size is read from the copy itself and written in SI units with one decimal: 40960 bytes
    // would read "41.0 kB".
    QCOMPARE(told.details,
             held + QStringLiteral("\n\nThe copy is %1 (%2).")
                        .arg(QDir::toNativeSeparators(copy),
                             QLocale::c().formattedDataSize(QFileInfo(copy).size(), 1,
                                                            QLocale::DataSizeSIFormat)));
    QVERIFY(status_line_text(*app).startsWith(QStringLiteral("Copied the bills to ")));
    QCOMPARE(status_line_text(*app),
             QStringLiteral("Copied the bills to %1 (%2).")
                 .arg(QDir::toNativeSeparators(copy),
                      QLocale::c().formattedDataSize(QFileInfo(copy).size(), 1,
                                                     QLocale::DataSizeSIFormat)));
    {
        // Read as another program would, and closed again: Windows replaces no file that a
        // program holds open.
        SQLite::Database copied(copy.toStdString(), SQLite::OPEN_READONLY);
        // The copy must be a database that opens by itself and holds all the bills, not just a
        // file of the right name.
        QCOMPARE(copied.execAndGet("SELECT count(*) FROM bills").getInt(), bills);
        QCOMPARE(copied.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
    }
    // Nothing but the copy on the stick.
    QCOMPARE(QDir(stick).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Another till's copy of today under the same name: asked about, and kept unless the
    // shopkeeper chooses to replace it.
    const QByteArray other_till("another till's copy");
    // Written over the first copy, which has the same name because the day is the same. The bytes
    // are no database, so an untouched file is easy to recognise.
    write_file(copy, other_till);
    // "Keep it" has to come first, as replacing would leave no other till's file to ask about.
    for (const QString& answer : {QStringLiteral("Keep it"), QStringLiteral("Replace")}) {
        told.answer = answer;
        // The watcher goes on counting from the first copy, so before is also the index of this
        // round's first message. In the first round it is 1, and texts[1] is the question.
        const int before = told.shown;
        choosers = 0;
        chooser.start(10);
        click(app.get(), QStringLiteral("Copy the bills to\u2026"));
        chooser.stop();
        QCOMPARE(choosers, 1);
        QTRY_VERIFY(told.shown > before);
        QCOMPARE(told.texts[before], QStringLiteral("business_data-2026-12-17.db is already in "
                                                    "that folder. Replace it with the bills as "
                                                    "they are now?"));
        if (answer == QStringLiteral("Keep it")) {
            QCOMPARE(file_bytes(copy), other_till);
        } else {
            // Replacing shows two dialogs, the question and then the confirmation, hence before +
            // 2.
            QTRY_COMPARE(told.shown, before + 2);
            QCOMPARE(told.texts.last(), QStringLiteral("The bills are copied."));
            SQLite::Database replaced(copy.toStdString(), SQLite::OPEN_READONLY);
            QCOMPARE(replaced.execAndGet("SELECT count(*) FROM bills").getInt(), bills);
        }
    }
}

void TestSettingsScreen::settings_that_cannot_be_read_are_never_saved_over()
{
    TempHome home;
    {
        // A settings table another program left without the columns the receipt reads.
        SQLite::Database db(DB_PATH, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The table holds a name worth keeping but lacks phone, gst and currency, so reading the
        // settings fails while the row itself is there.
        db.exec("CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT)");
        db.exec("INSERT INTO settings VALUES (1, 'Anand Stores')");
    }
    // Made before the application starts, because the failed read is reported during the start.
    StderrCapture errors;
    auto app = start_app();
    // Said, and no defaults taken for the shop's settings: the receipt is headed by nothing.
    QVERIFY2(status_line_text(*app).startsWith(QStringLiteral("The settings could not be read")),
             qPrintable(status_line_text(*app)));
    QVERIFY(errors.text().contains(QStringLiteral("read_settings failed: no such column")));
    QVERIFY(!preview_lines(*app).contains(QStringLiteral("MY BUSINESS")));
    // The preview's first line is empty, so neither the default name nor a partly read one stands
    // at the head of the receipt.
    QCOMPARE(preview_lines(*app).first(), QString());

    // The table mended, while another program holds the file: opening Settings reads them
    // again, and fails again.
    {
        // The block closes this connection before the next one asks for its lock.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE settings");
        db.exec("CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT, phone TEXT, gst TEXT, "
                "currency TEXT)");
        db.exec("INSERT INTO settings VALUES (1, 'Anand Stores', '98450', '29ABCDE', '$')");
    }
    const QString refused = QStringLiteral("Settings not saved: the stored settings could not be "
                                           "read, and the form would be written over them.");
    {
        auto other_program = fresh_connection(SQLite::OPEN_READWRITE);
        // An exclusive lock keeps readers out here too, whereas the BEGIN IMMEDIATE in
        // failed_save_changes_nothing stops writers only. Reading the settings has to fail for
        // this test, not just saving them.
        other_program.exec("BEGIN EXCLUSIVE");
        // Opening the page reads the settings again, and the message shows that the read waits 5
        // seconds for the lock before it gives up.
        click(app.get(), QStringLiteral("Settings"));
        QVERIFY2(status_line_text(*app).startsWith(QStringLiteral(
                     "The settings could not be read: the shop's file was busy for 5 seconds")),
                 qPrintable(status_line_text(*app)));
        // A Save would write the form's empty boxes over the stored settings: it is refused.
        type_into(named<QLineEdit>(*app, "s_name"), QStringLiteral("Typed Over"));
        MessageBoxWatcher dialog;
        click(app.get(), QStringLiteral("Save Settings"));
        // The refusal is told in the status line and no dialog comes up. Its text names the failed
        // read as the reason, not the lock that is still held.
        QCOMPARE(dialog.shown, 0);
        QCOMPARE(status_line_text(*app), refused);
    }
    // Read after the lock is gone: "Typed Over" never reached the file.
    QCOMPARE(stored_settings()[0].name, QStringLiteral("Anand Stores"));

    // Once they can be read, the form and the receipt show them, and Save stores.
    click(app.get(), QStringLiteral("Items"));
    // Leaving for Items and coming back opens the page anew, which is what makes it read the
    // settings again.
    click(app.get(), QStringLiteral("Settings"));
    // The refusal must not linger once a read has succeeded.
    QCOMPARE(status_line_text(*app), QString());
    QCOMPARE(named<QLineEdit>(*app, "s_name")->text(), QStringLiteral("Anand Stores"));
    QCOMPARE(named<QLineEdit>(*app, "s_gst")->text(), QStringLiteral("29ABCDE"));
    QCOMPARE(preview_lines(*app).first(), QStringLiteral("ANAND STORES"));
    type_into(named<QLineEdit>(*app, "s_phone"), QStringLiteral("98451"));
    MessageBoxWatcher dialog;
    click(app.get(), QStringLiteral("Save Settings"));
    QCOMPARE(dialog.text, QStringLiteral("Settings Saved"));
    // Only the phone was typed, so the right name and GST number show that the form was refilled
    // from the mended table before it was saved.
    const auto rows = stored_settings();
    QCOMPARE(rows[0].name, QStringLiteral("Anand Stores"));
    QCOMPARE(rows[0].phone, QStringLiteral("98451"));
    QCOMPARE(rows[0].gst, QStringLiteral("29ABCDE"));
}

QTEST_MAIN(TestSettingsScreen)
#include "test_settings_screen.moc"
