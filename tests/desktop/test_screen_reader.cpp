#include "test_support.h"
#include "x_desktop.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

// A sale by keys alone, judged by what the Orca screen reader speaks: Orca runs beside the
// program (tests/desktop/with-orca), and each utterance it speaks is a line of its debug log.
// Each step waits for what a blind cashier must hear, and prints what was heard.
namespace {

class SpeechLog {
public:
    SpeechLog()
        : file_(qEnvironmentVariable("TILLVANE_ORCA_LOG"))
    {
        if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            qFatal("cannot read Orca's log: set TILLVANE_ORCA_LOG (tests/desktop/with-orca does)");
        file_.seek(file_.size());
    }

    // Starts a step: what is heard from now on belongs to it.
    void mark(const char* step)
    {
        step_ = QString::fromLatin1(step);
        heard_.clear();
    }

    // Waits until Orca has spoken a line that contains `words`.
    bool hears(const QString& words, int milliseconds = 20000)
    {
        const bool heard = wait_until(
            [&] {
                read_new_lines();
                return heard_.join(u'\n').contains(words);
            },
            milliseconds);
        if (!heard)
            qWarning("%s: waited for \"%s\", heard: %s", qPrintable(step_), qPrintable(words),
                     qPrintable(heard_.join(QStringLiteral(" | "))));
        return heard;
    }

    bool heard(const QString& words) const { return heard_.join(u'\n').contains(words); }

    void print()
    {
        read_new_lines();
        qInfo("%s -> %s", qPrintable(step_), qPrintable(heard_.join(QStringLiteral(" | "))));
    }

private:
    void read_new_lines()
    {
        static const QRegularExpression speech(
            QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*(\\{.*)?$"));
        // Orca writes whole lines; the end of one may still be on its way.
        pending_ += file_.readAll();
        qsizetype end = 0;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
            const QRegularExpressionMatch match = speech.match(line);
            // Key echo ("tab ", "left shift ") is Orca's own, not the program's.
            if (match.hasMatch() && !match.captured(1).endsWith(u' '))
                heard_ << match.captured(1);
        }
    }

    QFile file_;
    QByteArray pending_;
    QString step_;
    QStringList heard_;
};

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void keyboard_sale_is_heard_whole();
    void catalogue_questions_and_prices_are_heard();
    void a_sale_is_heard_in_the_desktops_language();
};

void TestScreenReader::keyboard_sale_is_heard_whole()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Tea Special", 15}, {"Coffee", 20}});
    XDesktop desktop;
    SpeechLog orca;

    orca.mark("start");
    auto app = start_app();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    QVERIFY(orca.hears(QStringLiteral("Tillvane frame")));
    orca.print();

    // Into the quantity and back: the item box is heard whatever Orca made of the start.
    orca.mark("Tab Shift+Tab");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Qty text")));
    desktop.key("Tab", true);
    QVERIFY(orca.hears(QStringLiteral("Item editable combo box")));
    orca.print();

    orca.mark("T e");
    desktop.type(QStringLiteral("Te"));
    // The best suggestion is highlighted as the list opens: Enter would take it.
    QVERIFY(orca.hears(QStringLiteral("Tea, \u20B910.00, 1 of 2 suggestions")));
    orca.print();

    orca.mark("Down");
    desktop.key("Down");
    QVERIFY(orca.hears(QStringLiteral("Tea Special, \u20B915.00, 2 of 2")));
    orca.print();
    orca.mark("Up");
    desktop.key("Up");
    QVERIFY(orca.hears(QStringLiteral("Tea, \u20B910.00, 1 of 2")));
    orca.print();

    orca.mark("Enter");
    desktop.key("Return");
    QVERIFY(orca.hears(QStringLiteral("notification Tea.")));
    QVERIFY(orca.hears(QStringLiteral("Qty text")));
    QVERIFY(orca.hears(QStringLiteral("1 selected")));
    orca.print();

    orca.mark("2 Enter");
    desktop.type(QStringLiteral("2"));
    desktop.key("Return");
    QVERIFY(orca.hears(QStringLiteral("Tea, quantity 2, \u20B920.00. Total: \u20B920.00")));
    orca.print();

    // A name kept in the wrong case adds nothing, and says so and why; the cursor goes back to
    // the name.
    orca.mark("t e a Escape Enter");
    desktop.type(QStringLiteral("tea"));
    QVERIFY(orca.hears(QStringLiteral("Tea, \u20B910.00, 1 of 2 suggestions")));
    desktop.key("Escape");
    desktop.key("Return");
    QVERIFY(orca.hears(QStringLiteral("Qty text")));
    orca.print();
    orca.mark("Enter (nothing added)");
    desktop.key("Return");
    QVERIFY(orca.hears(QStringLiteral("Not added: no item is named \"tea\". Did you mean "
                                      "\"Tea\"?")));
    QVERIFY(orca.hears(QStringLiteral("Item editable combo box.")));
    QVERIFY(orca.hears(QStringLiteral("tea")));
    QVERIFY(!orca.heard(QStringLiteral("quantity")));
    QCOMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
    orca.print();

    orca.mark("Tab");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Qty text")));
    orca.print();

    orca.mark("Tab Tab (the bill table)");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Add push button")));
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Bill lines")));
    QVERIFY(orca.hears(QStringLiteral("Tea.")));
    orca.print();

    orca.mark("Tab (the total)");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Total: \u20B920.00")));
    orca.print();

    orca.mark("Tab (Print & Save)");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Print & Save push button")));
    QVERIFY(orca.hears(QStringLiteral("Ctrl+S")));
    QVERIFY(!orca.heard(QStringLiteral("Print & Save (Ctrl+S)")));
    orca.print();

    orca.mark("Tab Space (Clear)");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Clear push button")));
    desktop.key("space");
    QVERIFY(orca.hears(QStringLiteral("notification Total: \u20B90.00")));
    orca.print();

    orca.mark("Ctrl+4");
    desktop.key("4", false, true);
    QVERIFY(orca.hears(QStringLiteral("notification Settings")));
    QVERIFY(orca.hears(QStringLiteral("Business Name text")));
    orca.print();

    orca.mark("Asha Tiffin Tab Shift+Tab");
    desktop.type(QStringLiteral("Asha Tiffin"));
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Phone text")));
    desktop.key("Tab", true);
    QVERIFY(orca.hears(QStringLiteral("Asha Tiffin selected")));
    orca.print();

    orca.mark("Tab Tab Tab (currency)");
    desktop.key("Tab");
    desktop.key("Tab");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Currency editable combo box")));
    QVERIFY(orca.hears(QStringLiteral("\u20B9")));
    orca.print();

    orca.mark("Tab Tab Tab (Save Settings, Copy the bills to, then the sidebar)");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Save Settings push button")));
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Copy the bills to\u2026 push button")));
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Billing page tab")));
    QVERIFY(!orca.heard(QStringLiteral("current screen")));
    orca.print();

    // The sidebar is the way to the screens: page tabs, the open screen's selected.
    orca.mark("Tab Tab Tab (the open screen's tab)");
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Items page tab")));
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("History page tab")));
    desktop.key("Tab");
    QVERIFY(orca.hears(QStringLiteral("Settings page tab")));
    QVERIFY(orca.hears(QStringLiteral("current screen, Ctrl+4")));
    QVERIFY(!orca.heard(QStringLiteral("check box")));
    orca.print();

    // Each shortcut is heard as the screen it opens and where its work starts, once, and
    // nothing of a state about to change.
    const struct {
        const char* key;
        const char* screen;
        const char* first_control;
        const char* told; // what the screen tells as it opens, if anything
    } destinations[] = {
        {"2", "notification Items", "Item Name text", nullptr},
        {"3", "notification History", "Bills", "Today, "},
        {"4", "notification Settings", "Business Name text", nullptr},
        {"1", "notification Billing", "Item editable combo box", nullptr},
    };
    for (const auto& destination : destinations) {
        const QByteArray step = QByteArray("Ctrl+") + destination.key;
        orca.mark(step.constData());
        desktop.key(destination.key, false, true);
        QVERIFY(orca.hears(QString::fromLatin1(destination.screen)));
        QVERIFY(orca.hears(QString::fromLatin1(destination.first_control)));
        if (destination.told)
            QVERIFY(orca.hears(QString::fromLatin1(destination.told)));
        QVERIFY(!orca.heard(QStringLiteral("check box")));
        QVERIFY(!orca.heard(QStringLiteral("not checked")));
        orca.print();
    }

    // The item box's own list, the whole catalogue, read as the highlight moves.
    orca.mark("Alt+Down Down Down");
    desktop.key("Down", false, false, true);
    QVERIFY(orca.hears(QStringLiteral("List with 3 items")));
    // It opens on the first name; each Down is heard as the name it moves to.
    desktop.key("Down");
    QVERIFY(orca.hears(QStringLiteral("Tea Special")));
    desktop.key("Down");
    QVERIFY(orca.hears(QStringLiteral("Coffee")));
    orca.print();
    orca.mark("Enter (the chosen name)");
    desktop.key("Return");
    QVERIFY(orca.hears(QStringLiteral("Coffee")));
    QTRY_COMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Coffee"));
    orca.print();
}

void TestScreenReader::catalogue_questions_and_prices_are_heard()
{
    TempHome home;
    seed_menu({{"Tea", 12.5}, {"Idli", 30}});
    XDesktop desktop;
    SpeechLog orca;
    auto app = start_app();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));

    // The price beside each suggestion is heard with its name.
    orca.mark("I d");
    desktop.type(QStringLiteral("Id"));
    QVERIFY(orca.hears(QStringLiteral("Idli, \u20B930.00, 1 suggestion")));
    orca.print();
    desktop.key("Escape");

    // Saving a name again asks before its price changes, and a name that differs from a stored
    // one only in case is pointed out before it is stored. Each question waits inside the Enter
    // that asks it, so it is listened to, and answered by the key that takes its default, from
    // the event loop.
    struct Question {
        QString words;
        QString answer_key;
        QString heard_after; // what is heard once the question is answered
    };
    const Question questions[] = {
        {QStringLiteral(
             "Tea is in the catalogue at \u20B912.50. Bill Tea at \u20B915.00 from now on?"),
         QStringLiteral("Escape"), QStringLiteral("Price text")},
        {QStringLiteral("\"idli\" looks like \"Idli\", which is in the catalogue at \u20B930.00. "
                        "Save \"idli\" as an item of its own?"),
         QStringLiteral("Return"), QStringLiteral("text")},
    };
    int asked = 0;
    bool heard_each = true;
    MessageBoxWatcher watcher;
    watcher.respond = [&](QMessageBox* /*box*/) {
        const Question& question = questions[asked++];
        heard_each = orca.hears(question.words) && heard_each;
        if (asked == 2)
            heard_each = orca.hears(QStringLiteral("Don't save push button")) && heard_each;
        orca.print();
        desktop.send_at_once([&] { desktop.key(question.answer_key.toLatin1().constData()); });
    };

    // A name and a price typed into the Items form, each ended by Enter.
    const auto save_item = [&](const QString& name, const QString& price) {
        desktop.type(name);
        desktop.key("Return");
        desktop.type(price);
        desktop.key("Return");
    };

    orca.mark("Ctrl+2 Tea Enter 15 Enter");
    desktop.key("2", false, true);
    QVERIFY(orca.hears(QStringLiteral("Item Name text")));
    save_item(QStringLiteral("Tea"), QStringLiteral("15"));
    QTRY_COMPARE(asked, 1);
    orca.mark("Escape");
    QVERIFY(orca.hears(questions[0].heard_after));
    orca.print();

    orca.mark("Shift+Tab idli Enter 35 Enter");
    desktop.key("Tab", true);
    QVERIFY(orca.hears(QStringLiteral("Item Name text")));
    save_item(QStringLiteral("idli"), QStringLiteral("35"));
    QTRY_COMPARE(asked, 2);
    QVERIFY(heard_each);
    // Enter moved to the price with the price left there selected, so that 35 replaced it.
    QCOMPARE(named<QLineEdit>(*app, "m_price")->text(), QStringLiteral("35"));
    QCOMPARE(count_rows("menu"), 2);
}

void TestScreenReader::a_sale_is_heard_in_the_desktops_language()
{
    struct Words {
        QString suggestion, qty, line, add, settings, first_box;
    };
    // What the program says; Orca's own words (the roles) are in whatever language Orca has.
    const Words words =
        QLocale::system().name().startsWith(u"hi")
            ? Words{QStringLiteral("Tea, \u20B910.00, 1 सुझाव"),
                    QStringLiteral("मात्रा"),
                    QStringLiteral("Tea, मात्रा 2, \u20B920.00। कुल: \u20B920.00"),
                    QStringLiteral("जोड़ें"),
                    QStringLiteral("सेटिंग"),
                    QStringLiteral("दुकान का नाम")}
            : Words{QStringLiteral("Tea, \u20B910.00, 1 suggestion"),
                    QStringLiteral("Qty"),
                    QStringLiteral("Tea, quantity 2, \u20B920.00. Total: \u20B920.00"),
                    QStringLiteral("Add"),
                    QStringLiteral("Settings"),
                    QStringLiteral("Business Name")};
    TempHome home;
    seed_menu({{"Tea", 10}});
    XDesktop desktop;
    SpeechLog orca;

    orca.mark("start");
    auto app = start_app();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    // Orca names the window's role in its own language.
    QVERIFY(orca.hears(QStringLiteral("Tillvane")));
    orca.print();

    orca.mark("T e a Enter 2 Enter");
    desktop.type(QStringLiteral("Tea"));
    QVERIFY(orca.hears(words.suggestion));
    desktop.key("Return");
    QVERIFY(orca.hears(words.qty));
    desktop.type(QStringLiteral("2"));
    desktop.key("Return");
    QVERIFY(orca.hears(words.line));
    orca.print();

    orca.mark("Tab Tab (Add)");
    desktop.key("Tab");
    desktop.key("Tab");
    QVERIFY(orca.hears(words.add));
    orca.print();

    orca.mark("Ctrl+4");
    desktop.key("4", false, true);
    QVERIFY(orca.hears(words.settings));
    QVERIFY(orca.hears(words.first_box));
    orca.print();
}

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
