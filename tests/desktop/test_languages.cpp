#include "test_support.h"
#include "x_desktop.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <utility>
#include <vector>

// A working day's screens and confirmations by real keys on a Hindi or a Tamil desktop: every
// word of the program's own is in that language's script, and none is left in English.
namespace {

// Whether `text` holds a letter of the desktop language's script.
bool in_the_desktops_script(const QString& text)
{
    const QChar::Script script =
        QLocale::system().name().startsWith(u"hi") ? QChar::Script_Devanagari : QChar::Script_Tamil;
    return std::any_of(text.begin(), text.end(),
                       [script](QChar letter) { return letter.script() == script; });
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void every_screen_and_confirmation_speaks_the_desktops_language();
    void the_keys_act_on_the_languages_own_keyboard_layout();
    void the_shops_names_are_rung_up_by_latin_letters();

private:
    std::unique_ptr<XDesktop> desktop_;
};

void TestLanguages::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString language = QLocale::system().name();
    if (!language.startsWith(u"hi") && !language.startsWith(u"ta"))
        QSKIP("run on a Hindi or a Tamil desktop (LANG=hi_IN.UTF-8 or ta_IN.UTF-8)");
    desktop_ = std::make_unique<XDesktop>();
}

void TestLanguages::every_screen_and_confirmation_speaks_the_desktops_language()
{
    TempHome home;
    seed_menu({{QStringLiteral("Tea"), 12.5}});
    // Each box's words, as it shows them; it is answered by the key that takes its default.
    QStringList boxes_said;
    MessageBoxWatcher boxes;
    boxes.respond = [this, &boxes_said](QMessageBox* box) {
        QStringList words{box->windowTitle(), box->text(), box->informativeText()};
        for (const QAbstractButton* button : box->buttons())
            words << button->text();
        words.removeAll(QString());
        boxes_said << words;
        desktop_->send_at_once([this] { desktop_->key("Return"); });
    };
    auto app = start_on_desktop();
    QStringList shown;
    const auto look = [&] { shown << words_shown(*app); };

    // Items: a price changed, and a look-alike name not saved.
    desktop_->key("2", false, true);
    QTRY_VERIFY(named<QLineEdit>(*app, "m_name")->hasFocus());
    look();
    for (const auto& [name, price] : {std::pair{"Tea", "15"}, std::pair{"tea", "9"}}) {
        desktop_->type(QString::fromLatin1(name));
        desktop_->key("Return");
        desktop_->type(QString::fromLatin1(price));
        desktop_->key("Return");
    }
    QTRY_COMPARE(boxes.shown, 2);
    // A price that is no number is refused beside the form.
    desktop_->key("a", false, true);
    desktop_->type(QStringLiteral("Vada"));
    desktop_->key("Return");
    desktop_->type(QStringLiteral("12,50"));
    desktop_->key("Return");
    QTRY_VERIFY(!named<QLabel>(*app, "menu_message")->text().isEmpty());
    const QString refused = named<QLabel>(*app, "menu_message")->text();
    look();

    // Billing: a refusal, a line and the bill saved.
    desktop_->key("1", false, true);
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    desktop_->key("s", false, true);
    QTRY_VERIFY(!named<QLabel>(*app, "bill_message")->text().isEmpty());
    look();
    desktop_->type(QStringLiteral("Tea"));
    desktop_->key("Return");
    desktop_->type(QStringLiteral("2"));
    desktop_->key("Return");
    QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
    look();
    desktop_->key("s", false, true);
    QTRY_COMPARE(boxes.shown, 3);
    QTRY_VERIFY(billing_screen(*app).current_bill_items().empty());

    // History with the bill, and Settings saved.
    desktop_->key("3", false, true);
    QTRY_VERIFY(named<QTableView>(*app, "history_tree")->isVisible());
    look();
    desktop_->key("4", false, true);
    QTRY_VERIFY(named<QLineEdit>(*app, "s_name")->hasFocus());
    look();
    desktop_->key("s", false, true);
    QTRY_COMPARE(boxes.shown, 4);

    shown << boxes_said;
    shown.removeDuplicates();
    QStringList in_english;
    for (const QString& text : shown) {
        if (!english_words_in(text).isEmpty())
            in_english << text;
    }
    QVERIFY2(in_english.isEmpty(), qPrintable(in_english.join(QStringLiteral(" | "))));
    // Each box said its words in the desktop's script: the price question, the look-alike
    // question, "Bill Saved" and "Settings Saved".
    QCOMPARE(boxes.texts.size(), 4);
    for (const QString& said : boxes.texts)
        QVERIFY2(in_the_desktops_script(said), qPrintable(said));
    QVERIFY2(in_the_desktops_script(refused), qPrintable(refused));
}

// A cashier at a Latin keyboard bills the shop's names kept in the desktop's script, each typed
// as it sounds, and the bill holds the names as the catalogue does.
void TestLanguages::the_shops_names_are_rung_up_by_latin_letters()
{
    const bool hindi = QLocale::system().name().startsWith(u"hi");
    const std::vector<std::pair<QString, QString>> typed_and_billed =
        hindi ? std::vector<std::pair<QString, QString>>{{QStringLiteral("paneer"),
                                                          QStringLiteral("पनीर")},
                                                         {QStringLiteral("moong"),
                                                          QStringLiteral("मूंग दाल")}}
              : std::vector<std::pair<QString, QString>>{
                    {QStringLiteral("paal"), QStringLiteral("பால்")},
                    {QStringLiteral("sakkarai"), QStringLiteral("சர்க்கரை")}};
    TempHome home;
    seed_menu({{typed_and_billed[0].second, 250}, {typed_and_billed[1].second, 120}});
    MessageBoxWatcher boxes;
    boxes.respond = [this](QMessageBox*) {
        desktop_->send_at_once([this] { desktop_->key("Return"); });
    };
    auto app = start_on_desktop();
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    for (const auto& [typed, billed] : typed_and_billed) {
        desktop_->type(typed);
        desktop_->key("Return");
        QTRY_VERIFY(named<QLineEdit>(*app, "bill_qty_entry")->hasFocus());
        desktop_->type(QStringLiteral("2"));
        desktop_->key("Return");
        QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    }
    QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{2});
    for (std::size_t line = 0; line < 2; ++line)
        QCOMPARE(billing_screen(*app).current_bill_items()[line].name,
                 typed_and_billed[line].second);
    desktop_->key("s", false, true);
    QTRY_COMPARE(boxes.shown, 1);
    auto db = fresh_connection();
    SQLite::Statement lines(db, "SELECT item_name FROM bill_items ORDER BY id");
    for (const auto& [typed, billed] : typed_and_billed) {
        QVERIFY(lines.executeStep());
        QCOMPARE(QByteArray(lines.getColumn(0).getText()), billed.toUtf8());
    }
}

void TestLanguages::the_keys_act_on_the_languages_own_keyboard_layout()
{
    // The keys' places, as the Latin layout has them, before the language's own layout (InScript)
    // gives them its letters and digits.
    const char* screens[] = {"1", "2", "3", "4"};
    std::vector<unsigned char> screen_keys;
    for (const char* key : screens)
        screen_keys.push_back(desktop_->key_code(key));
    const unsigned char save_key = desktop_->key_code("s");
    const QString variant =
        QLocale::system().name().startsWith(u"hi") ? QStringLiteral("deva") : QStringLiteral("tam");
    // As the desktop's keyboard settings make it when the language's layout is added: the Latin
    // layout first, the language's second, and the language's the one that types.
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"),
                               {QStringLiteral("-layout"), QStringLiteral("us,in"),
                                QStringLiteral("-variant"), u',' + variant}),
             0);
    desktop_->lock_keyboard_group(1);
    const auto latin_again = qScopeGuard([] {
        QProcess::execute(QStringLiteral("setxkbmap"),
                          {QStringLiteral("-layout"), QStringLiteral("us")});
    });

    TempHome home;
    seed_menu({{QStringLiteral("Tea"), 12.5}});
    auto app = start_on_desktop();
    // The language's layout types: a key gives its letter.
    desktop_->press_code(save_key);
    QTRY_VERIFY(!billing_screen(*app).bill_item_var().isEmpty());
    QVERIFY2(billing_screen(*app).bill_item_var().front().script() != QChar::Script_Latin,
             qPrintable(billing_screen(*app).bill_item_var()));
    const char* frames[] = {"billing_frame", "menu_frame", "history_frame", "settings_frame"};
    for (const int screen : {1, 2, 3, 0}) {
        desktop_->press_code(screen_keys[static_cast<std::size_t>(screen)], false, true);
        QTRY_VERIFY2(named<QWidget>(*app, frames[screen])->isVisible(), frames[screen]);
    }
    // Ctrl+S on the Billing screen: with no line, the bill is refused beside the item row.
    desktop_->key("Escape");
    desktop_->press_code(save_key, false, true);
    QTRY_VERIFY(!named<QLabel>(*app, "bill_message")->text().isEmpty());

    // The same keys with the language's layout alone, as a till set up for it alone has it.
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"),
                               {QStringLiteral("-layout"), QStringLiteral("in"),
                                QStringLiteral("-variant"), variant}),
             0);
    for (const int screen : {3, 0}) {
        desktop_->press_code(screen_keys[static_cast<std::size_t>(screen)], false, true);
        QTRY_VERIFY2(named<QWidget>(*app, frames[screen])->isVisible(), frames[screen]);
    }
    named<QLabel>(*app, "bill_message")->clear();
    desktop_->press_code(save_key, false, true);
    QTRY_VERIFY(!named<QLabel>(*app, "bill_message")->text().isEmpty());
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
