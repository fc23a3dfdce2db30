// The window in the desktop's language: run once each on a Hindi, a Tamil and an English (C)
// desktop, as CTest sets LANG.

#include "app/read_back_progress.h"
#include "screens/day_takings.h"
#include "store/recovery.h"
#include "test_support.h"
#include "widgets/failure_words.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <string>

// The expected words are picked at run time from QLocale::system(), so the same program checks
// whichever language it is started in. Any language other than Hindi and Tamil is expected to show
// the English words.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void the_window_speaks_the_desktops_language();
    void no_word_of_the_program_is_left_in_english();
    void the_folder_chooser_speaks_the_desktops_language();
    void a_sale_is_stored_and_previewed_alike_in_every_language();
    void a_count_takes_the_languages_form_for_it_data();
    void a_count_takes_the_languages_form_for_it();
    void names_in_devanagari_and_tamil_draw_as_letters_data();
    void names_in_devanagari_and_tamil_draw_as_letters();
};

void TestTranslations::the_window_speaks_the_desktops_language()
{
    // Filled by position below, so the order of these members must match the order of the words in
    // all three lists.
    struct Words {
        QString hint, items_tab, add, takings, saved, ok;
    };
    // Keeps what stands before the underscore: "hi_IN" gives "hi". The C locale's name has no
    // underscore, stays "C" and so takes the English words.
    const QString language = QLocale::system().name().section(u'_', 0, 0);
    const Words words =
        language == u"hi"
            ? Words{QStringLiteral("अभी कोई सामान नहीं: सामान वाली स्क्रीन पर जोड़ें, Ctrl+2"),
                    QStringLiteral("सामान"),
                    QStringLiteral("जोड़ें"),
                    QStringLiteral("आज, 17-12-2026: अभी कोई बिल नहीं"),
                    QStringLiteral("सेटिंग सेव हो गई"),
                    QStringLiteral("ठीक है")}
        : language == u"ta"
            ? Words{QStringLiteral("இன்னும் பொருட்கள் இல்லை: பொருட்கள் திரையில் சேர்க்கவும், "
                                   "Ctrl+2"),
                    QStringLiteral("பொருட்கள்"),
                    QStringLiteral("சேர்"),
                    QStringLiteral("இன்று, 17-12-2026: இன்னும் பில்கள் இல்லை"),
                    QStringLiteral("அமைப்புகள் சேமிக்கப்பட்டன"),
                    QStringLiteral("சரி")}
            : Words{QStringLiteral("No items yet: add them on the Items screen, Ctrl+2"),
                    QStringLiteral("Items"),
                    QStringLiteral("Add"),
                    QStringLiteral("Today, 17-12-2026: no bills yet"),
                    QStringLiteral("Settings Saved"),
                    QStringLiteral("OK")};
    TempHome home;
    // The window's idea of today is fixed, because the takings line names the day and the expected
    // words spell it out as 17-12-2026.
    auto app =
        start_app({.today = [] { return QDate(2026, 12, 17); }, .makes_daily_copies = false});
    // An empty catalogue says where to begin, in the desktop's language, and so do the tabs,
    // the buttons and the takings.
    QTRY_COMPARE(named<QComboBox>(*app, "item_dropdown")->accessibleDescription(), words.hint);
    QCOMPARE(named<QPushButton>(*app, "nav_menu")->text(), words.items_tab);
    QCOMPARE(named<QPushButton>(*app, "add_button")->accessibleName(), words.add);
    app->select_frame(QStringLiteral("history"));
    QCOMPARE(named<QLabel>(*app, "today_takings")->text(), words.takings);

    // A confirmation, its button included.
    app->select_frame(QStringLiteral("settings"));
    QString ok;
    MessageBoxWatcher confirmation;
    // Has to be set before the click that brings up the box. The button's text is read while the
    // box is still open, as clicking OK ends it.
    confirmation.respond = [&ok](QMessageBox* box) {
        ok = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    };
    click(named<QPushButton>(*app, "settings_save_button"));
    QCOMPARE(confirmation.text, words.saved);
    QCOMPARE(ok, words.ok);
}

namespace {

// How many characters of `text` no installed font has, so that Qt can only draw them as empty
// boxes, whatever font it falls back on. (Qt 6.4 draws such a character with a box engine whose
// glyphs are no font's, so the glyphs laid out do not tell it.)
int characters_in_no_font(const QString& text)
{
    const QStringList families = QFontDatabase::families();
    int missing = 0;
    // Walks whole code points, not UTF-16 units: a character such as U+1FFFD takes two units in a
    // QString but counts once here.
    for (const char32_t code_point : text.toUcs4()) {
        // A space draws nothing, so a font without it does no harm.
        if (QChar::isSpace(code_point))
            continue;
        // Adds 1 when not a single family has the character and 0 as soon as one has it. With no
        // fonts installed, each character other than a space counts as missing.
        missing +=
            std::none_of(families.begin(), families.end(), [code_point](const QString& family) {
                return QFontMetrics(QFont(family)).inFontUcs4(code_point);
            });
    }
    return missing;
}

} // namespace

void TestTranslations::no_word_of_the_program_is_left_in_english()
{
    // Looking for leftover English makes sense only where the window should show another language.
    if (!QLocale::system().name().startsWith(u"hi") && !QLocale::system().name().startsWith(u"ta"))
        QSKIP("the desktop's language is English");
    TempHome home;
    seed_menu({{QStringLiteral("Tea"), 10}});
    auto app = start_app(no_daily_copies);
    // With a line on the bill, the table and the receipt preview have something to show when the
    // words are collected.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    QStringList left;
    // The words are collected anew after each switch of screen, and the leftovers of all four go
    // into one list, so a failure names them all at once.
    for (const char* screen : {"billing", "menu", "history", "settings"}) {
        app->select_frame(QString::fromLatin1(screen));
        for (const QString& text : words_shown(*app)) {
            if (!english_words_in(text).isEmpty())
                left << text;
        }
    }
    // The tabs and other parts seen on several screens would otherwise be reported once for each.
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

void TestTranslations::the_folder_chooser_speaks_the_desktops_language()
{
    const QString language = QLocale::system().name().section(u'_', 0, 0);
    // Its way out and its way in, as the shopkeeper reads them.
    const QStringList buttons =
        language == u"hi" ? QStringList{QStringLiteral("चुनें"), QStringLiteral("रद्द करें")}
        : language == u"ta" ? QStringList{QStringLiteral("தேர்ந்தெடு"), QStringLiteral("ரத்துசெய்")}
                            : QStringList{QStringLiteral("&Choose"), QStringLiteral("Cancel")};
    TempHome home;
    auto app = start_app(no_daily_copies);
    app->select_frame(QStringLiteral("settings"));
    QStringList shown;
    QStringList button_texts;
    QString title;
    QTimer chooser;
    // A modal dialog runs its own event loop, and the click that opens it may not return until it
    // closes. The timer is therefore set up and started before the click, and does its work from
    // inside that loop.
    connect(&chooser, &QTimer::timeout, &chooser, [&] {
        // Until the chooser is up, the active modal widget is null or something else. The cast
        // then gives null, and the next tick 10 ms later tries again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before anything is read: another tick would append the button texts a second
        // time and spoil the comparison below.
        chooser.stop();
        title = dialog->windowTitle();
        // Every word of the chooser's own: labels, buttons, their tips and the names a screen
        // reader says, the column headings and the kinds of file. The folders' names are the
        // disk's.
        shown = words_shown(*dialog);
        // "buttonBox" is the name QFileDialog itself gives its row of buttons, so this relies on
        // Qt's own dialog being shown, not the desktop's.
        for (const QAbstractButton* button :
             dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons())
            button_texts << button->text();
        // Closes the chooser with no folder picked.
        dialog->reject();
    });
    chooser.start(10);
    click(named<QPushButton>(*app, "settings_copy_button"));
    // Filled only by the timer, so a non-empty list tells that the chooser was found and read.
    QTRY_VERIFY(!shown.isEmpty());

    QCOMPARE(button_texts, buttons);
    // In English there is nothing to look for beyond the buttons, but finding "Look in:" proves
    // that the chooser's own labels are among the collected words.
    if (language != u"hi" && language != u"ta") {
        QVERIFY2(shown.contains(QStringLiteral("Look in:")), qPrintable(shown.join(u'|')));
        return;
    }
    // The window title is checked on its own, since it was read from the dialog separately.
    QVERIFY(english_words_in(title).isEmpty());
    QStringList left;
    for (const QString& text : shown) {
        // Qt's own key names ("Alt+Left") stay as the keyboard prints them, and a folder's path
        // as the disk has it.
        if (!english_words_in(text).isEmpty() && !text.startsWith(QStringLiteral("Alt+")) &&
            !QFileInfo::exists(text))
            left << text;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

void TestTranslations::a_sale_is_stored_and_previewed_alike_in_every_language()
{
    TempHome home;
    // 12.5 and twice that, 25, are exact in binary, so the comparisons of stored amounts below do
    // not depend on rounding.
    seed_menu({{QStringLiteral("मसाला चाय"), 12.5}});
    auto app = start_app(no_daily_copies);
    ring_up(*app, QStringLiteral("मसाला चाय"), QStringLiteral("2"));
    // The customer's receipt keeps its own words, digits and columns.
    const QStringList receipt =
        named<QPlainTextEdit>(*app, "preview_box")->toPlainText().split(u'\n');
    QVERIFY2(receipt.size() > 8, qPrintable(receipt.join(u'|')));
    // Without Unicode properties switched on, \d matches only the digits 0 to 9, so a date written
    // in Devanagari or Tamil digits would fail here.
    QVERIFY(QRegularExpression(QStringLiteral("^Date: \\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d$"))
                .match(receipt[4])
                .hasMatch());
    // The headings stay in English on a Hindi or Tamil desktop too, padded with spaces to fixed
    // columns.
    QCOMPARE(receipt[6], QStringLiteral("Item           Qty  Price     "));
    // 2 × 12.50 with the rupee sign, the currency a new shop file starts with, and a point as
    // decimal separator.
    QCOMPARE(receipt[9], QStringLiteral("TOTAL: \u20B925.00"));

    MessageBoxWatcher confirmation;
    click(named<QPushButton>(*app, "print_save_button"));
    QCOMPARE(confirmation.shown, 1);
    // Reads the saved bill from the file, not from what the window holds.
    auto db = fresh_connection();
    // typeof gives the type SQLite really stored, which the declared column type does not
    // guarantee: a total saved as text that is no plain number would say "text".
    SQLite::Statement bill(db, "SELECT date, time, total, typeof(total) FROM bills");
    QVERIFY(bill.executeStep());
    // Stored dates put the year first, unlike the receipt's day first, and again only in the
    // digits 0 to 9.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$"))
                .match(QString::fromUtf8(bill.getColumn(0).getText()))
                .hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                .match(QString::fromUtf8(bill.getColumn(1).getText()))
                .hasMatch());
    QCOMPARE(bill.getColumn(2).getDouble(), 25.0);
    QCOMPARE(bill.getColumn(3).getString(), std::string("real"));
    SQLite::Statement line(db, "SELECT item_name, qty, price, subtotal FROM bill_items");
    QVERIFY(line.executeStep());
    // Compared as UTF-8 bytes, so a name stored in another normal form would not pass, though it
    // looks the same.
    QCOMPARE(QByteArray(line.getColumn(0).getText()), QStringLiteral("मसाला चाय").toUtf8());
    QCOMPARE(line.getColumn(1).getInt(), 2);
    QCOMPARE(line.getColumn(2).getDouble(), 12.5);
    QCOMPARE(line.getColumn(3).getDouble(), 25.0);
}

namespace {

// The form a count takes in the desktop's language: English, Hindi or Tamil.
QString in_language(const char* english, const char* hindi, const char* tamil)
{
    const QString language = QLocale::system().name().section(u'_', 0, 0);
    return QString::fromUtf8(language == u"hi" ? hindi : language == u"ta" ? tamil : english);
}

} // namespace

void TestTranslations::a_count_takes_the_languages_form_for_it_data()
{
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("expected");
    // The day, the sum and the currency stay the same in each row, so the rows differ only in
    // their two counts. With 0 unreadable bills the part in brackets is missing.
    const auto takings = [](std::int64_t bills, std::int64_t unreadable) {
        return takings_line(QStringLiteral("*"), DayTakings{bills, 10.0, unreadable},
                            QStringLiteral("Rs "));
    };
    QTest::newRow("one bill") << takings(1, 0)
                              << in_language("*: 1 bill, Rs 10.00", "*: 1 बिल, Rs 10.00",
                                             "*: 1 பில், Rs 10.00");
    // Two counts in one line, each with its own form: English needs "2 bills" but "1 bill" within
    // the brackets.
    QTest::newRow("two bills, one unreadable")
        << takings(2, 1)
        << in_language("*: 2 bills, Rs 10.00 (1 bill without a readable total)",
                       "*: 2 बिल, Rs 10.00 (1 बिल जिनका कुल पढ़ा नहीं जा सका)",
                       "*: 2 பில்கள், Rs 10.00 (மொத்தம் படிக்க முடியாத 1 பில்)");
    // Some languages use the singular for numbers ending in 1. These do not: 21 takes the plural
    // in English and Tamil, while the Hindi word is the same for both.
    QTest::newRow("21 bills") << takings(21, 0)
                              << in_language("*: 21 bills, Rs 10.00", "*: 21 बिल, Rs 10.00",
                                             "*: 21 பில்கள், Rs 10.00");
    // Builds a recovery whose damaged file could be read, with the given numbers of bills and
    // lines, and returns the words for it. Only their first sentence is compared.
    const auto read_back = [](std::int64_t bills, std::int64_t lines) {
        Recovery recovery;
        recovery.damaged_file_readable = true;
        recovery.bills = bills;
        recovery.lines = lines;
        return recovery_words(recovery, QStringLiteral("Rs "));
    };
    // Bills and lines are counted in the same sentence, so 1 and 1 here and 2 and 5 below check
    // the singular and the plural of both words.
    QTest::newRow("1 bill read back") << read_back(1, 1)
                                      << in_language("1 later bill was read back, with 1 line.",
                                                     "बाद का 1 बिल वापस लाया गया, साथ में 1 सामान।",
                                                     "பிந்தைய 1 பில் மீட்டெடுக்கப்பட்டது; அதில் 1 "
                                                     "பொருள்.");
    QTest::newRow("2 bills read back")
        << read_back(2, 5)
        << in_language("2 later bills were read back, with 5 lines.",
                       "बाद के 2 बिल वापस लाए गए, साथ में 5 सामान।",
                       "பிந்தைய 2 பில்கள் மீட்டெடுக்கப்பட்டன; அவற்றில் 5 பொருட்கள்.");
    // A day in a sentence as the takings write it, and a path whole, in every language.
    Recovery gone_on;
    // The day and the month differ, so exchanging them would show: 2 January must read 02-01-2027,
    // not 01-02-2027.
    gone_on.copy_day = QDate(2027, 1, 2);
    QTest::newRow("the day gone on from")
        << recovery_title(gone_on)
        << in_language("Tillvane has gone on from the copy of 02-01-2027.",
                       "Tillvane 02-01-2027 की कॉपी से काम चला रहा है।",
                       "Tillvane 02-01-2027 அன்றைய நகலிலிருந்து தொடர்கிறது.");
    // The damaged-file dialogs' offer: the copy's day and its whole path.
    DatedCopy copy;
    copy.day = QDate(2027, 1, 2);
    copy.file = "/home/ravi/.tillvane/copies/business_data-2027-01-02.db";
    // The call to arg belongs to in_language alone, as a member call binds tighter than <<. It
    // puts the path, worded by path_words, in the place of %1 in whichever language was chosen.
    QTest::newRow("the offer to go on from a copy")
        << go_on_offer(copy)
        << in_language("The newest good copy is from 02-01-2027: %1",
                       "सबसे नई सही कॉपी 02-01-2027 की है: %1",
                       "மிகப் புதிய நல்ல நகல் 02-01-2027 அன்று எடுத்தது: %1")
               .arg(path_words(copy.file));
    ReadBack begun;
    begun.copy_day = QDate(2027, 1, 2);
    begun.damaged_file = "/home/ravi/.tillvane/business_data-damaged-2027-01-02-093000.db";
    // The place of the path differs with the language's word order, which is why each text carries
    // its own %1 instead of being joined from pieces.
    QTest::newRow("the read-back left to do")
        << read_back_question_details(begun)
        << in_language("The shop runs on the copy of 02-01-2027. The damaged file is kept, "
                       "unchanged, as %1; the "
                       "bills it holds beyond the copy are not yet in the shop's file.",
                       "दुकान 02-01-2027 की कॉपी पर चल रही है। ख़राब फ़ाइल बिना बदले "
                       "%1 के रूप "
                       "में रखी गई है; कॉपी के बाद के जो बिल उसमें हैं, वे अभी दुकान की फ़ाइल "
                       "में नहीं हैं।",
                       "கடை 02-01-2027 அன்றைய நகலில் இயங்குகிறது. சேதமடைந்த கோப்பு மாற்றமின்றி "
                       "%1 ஆக "
                       "வைக்கப்பட்டுள்ளது; நகலுக்குப் பின் அதில் உள்ள பில்கள் இன்னும் கடையின் "
                       "கோப்பில் இல்லை.")
               .arg(path_words(begun.damaged_file));
}

// Passes when the text equals the expected one, or starts with it and goes on after white space.
// Reading the character at expected.size() is in range: a text that starts with the expected one
// without being equal to it is longer.
void TestTranslations::a_count_takes_the_languages_form_for_it()
{
    QFETCH(QString, said);
    QFETCH(QString, expected);
    // The read-back's words go on past the counts' sentence.
    QVERIFY2(said == expected || (said.startsWith(expected) && said.at(expected.size()).isSpace()),
             qPrintable(said));
}

void TestTranslations::names_in_devanagari_and_tamil_draw_as_letters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("Devanagari") << QStringLiteral("मसाला चाय") << true;
    // Of this name only the last character is missing from the fonts, which is enough to expect
    // false. The row shows that the check can fail at all; without it, a check that found every
    // character in some font would go unnoticed.
    QTest::newRow("Tamil") << QStringLiteral("இட்லி சாம்பார்") << true;
    // An unassigned code point, in no font: the check sees the box it draws as.
    QTest::newRow("in no font") << QStringLiteral("Tea \U0001FFFD") << false;
}

void TestTranslations::names_in_devanagari_and_tamil_draw_as_letters()
{
    QFETCH(QString, name);
    QFETCH(bool, drawn);
    TempHome home;
    seed_menu({{name, 40}});
    auto app = start_app(no_daily_copies);
    ring_up(*app, name, QStringLiteral("1"));
    const auto* table = named<QTableView>(*app, "bill_tree");
    // The name must reach the bill's table unchanged before it means anything to ask whether its
    // letters can be drawn.
    QCOMPARE(cell(table->model(), 0, 0), name);
    // Depends on the fonts of the machine: the first two rows need one for Devanagari and one for
    // Tamil installed.
    QCOMPARE(characters_in_no_font(name) == 0, drawn);
}

// Starts a full QApplication, which the widgets and the font queries need.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
