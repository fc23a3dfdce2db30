#include "test_support.h"
#include "x_desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <SQLiteCpp/Transaction.h>

// The item box as a new shop meets it, by real keys: a catalogue typed in from nothing, a sale
// rung up by name beginnings with stray spaces and a name stored meanwhile by another program,
// and a barcode scanner's speed over a million names.
namespace {

QString current_lines(const BillingApp& app)
{
    QStringList lines;
    for (const BillLine& line : billing_screen(app).current_bill_items())
        lines << QStringLiteral("%1 x%2").arg(line.name).arg(line.qty);
    return lines.join(u';');
}

// The event loop comes round: a zero timer fires.
bool window_answers()
{
    bool fired = false;
    QTimer::singleShot(0, qApp, [&fired] { fired = true; });
    return wait_until([&fired] { return fired; }, 2000);
}

} // namespace

class TestNewShop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void a_catalogue_typed_in_from_nothing_then_a_sale();
    void names_at_scanner_speed_over_a_million_items();
    void settings_and_prices_changed_by_keys_across_a_restart();

private:
    void line(const QString& typed, const QString& qty);

    std::unique_ptr<XDesktop> desktop_;
};

void TestNewShop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    desktop_ = std::make_unique<XDesktop>();
}

void TestNewShop::line(const QString& typed, const QString& qty)
{
    desktop_->type(typed);
    desktop_->key("Return");
    desktop_->type(qty);
    desktop_->key("Return");
}

void TestNewShop::a_catalogue_typed_in_from_nothing_then_a_sale()
{
    TempHome home;
    auto app = start_app();
    QCOMPARE(count_rows("menu"), 0);
    QVERIFY(QTest::qWaitForWindowActive(app.get()));

    desktop_->key("2", false, true);
    const QStringList items{"Tea",          "Masala Tea", "Idli",       "Ghee Idli",
                            "Coffee Large", "Vada",       "Masala Dosa"};
    for (qsizetype item = 0; item < items.size(); ++item) {
        desktop_->type(items[item]);
        desktop_->key("Return");
        desktop_->type(QString::number(10 + item));
        desktop_->key("Return");
        QTRY_COMPARE(count_rows("menu"), item + 1);
        QVERIFY2(window_answers(), qPrintable(items[item]));
    }

    // Another copy of the program stores a name the window has not read.
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO menu (item_name, price) VALUES ('Coffee', 15)");
    }

    desktop_->key("1", false, true);
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    line(QStringLiteral(" tea"), QStringLiteral("2"));
    line(QStringLiteral("  id"), QStringLiteral("3"));
    line(QStringLiteral("Coffee"), QStringLiteral("1"));
    line(QStringLiteral("mas d"), QStringLiteral("4"));
    QTRY_COMPARE(current_lines(*app), QStringLiteral("Tea x2;Idli x3;Coffee x1;Masala Dosa x4"));
    QVERIFY(window_answers());
}

void TestNewShop::settings_and_prices_changed_by_keys_across_a_restart()
{
    TempHome home;
    seed_menu({});
    // Each confirmation and question is answered by the key that takes its default, sent from
    // the event loop once the box is up.
    MessageBoxWatcher boxes;
    boxes.respond = [this](QMessageBox* /*box*/) {
        desktop_->send_at_once([this] { desktop_->key("Return"); });
    };
    {
        auto app = start_on_desktop();
        desktop_->key("4", false, true);
        QTRY_VERIFY(named<QLineEdit>(*app, "s_name")->hasFocus());
        desktop_->type(QStringLiteral("Asha Tiffin"));
        desktop_->key("Return");
        desktop_->type(QStringLiteral("98450"));
        desktop_->key("Return");
        desktop_->type(QStringLiteral("29ABCDE1234F1Z5"));
        desktop_->key("Return");
        desktop_->key("Return");
        QTRY_COMPARE(boxes.shown, 1);

        desktop_->key("2", false, true);
        QTRY_VERIFY(named<QLineEdit>(*app, "m_name")->hasFocus());
        line(QStringLiteral("Tea"), QStringLiteral("12.50"));
        QTRY_COMPARE(count_rows("menu"), 1);
    }

    // The next morning: the form shows what is stored, and Enter walking down it selects each
    // box's text, so that a new phone number replaces the old one and nothing else changes.
    auto app = start_on_desktop();
    desktop_->key("4", false, true);
    QTRY_VERIFY(named<QLineEdit>(*app, "s_name")->hasFocus());
    QCOMPARE(named<QLineEdit>(*app, "s_name")->text(), QStringLiteral("Asha Tiffin"));
    desktop_->key("Return");
    desktop_->type(QStringLiteral("98451"));
    desktop_->key("Return");
    desktop_->key("Return");
    desktop_->key("Return");
    QTRY_COMPARE(boxes.shown, 2);
    const auto stored = [] {
        auto db = fresh_connection();
        SQLite::Statement row(db, "SELECT name, phone, gst FROM settings WHERE id = 1");
        row.executeStep();
        return QStringLiteral("%1|%2|%3")
            .arg(QString::fromUtf8(row.getColumn(0).getText()),
                 QString::fromUtf8(row.getColumn(1).getText()),
                 QString::fromUtf8(row.getColumn(2).getText()));
    };
    QCOMPARE(stored(), QStringLiteral("Asha Tiffin|98451|29ABCDE1234F1Z5"));

    // Tea saved again at a new price: the question's default changes it, and the next line of
    // Tea bills at it.
    desktop_->key("2", false, true);
    QTRY_VERIFY(named<QLineEdit>(*app, "m_name")->hasFocus());
    line(QStringLiteral("Tea"), QStringLiteral("15"));
    QTRY_COMPARE(boxes.shown, 3);
    QCOMPARE(boxes.text,
             QStringLiteral("Tea is in the catalogue at \u20B912.50. Bill Tea at \u20B915.00 from "
                            "now on?"));
    QTRY_COMPARE(count_rows("menu"), 2);

    desktop_->key("1", false, true);
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    line(QStringLiteral("Tea"), QStringLiteral("2"));
    QTRY_COMPARE(current_lines(*app), QStringLiteral("Tea x2"));
    QCOMPARE(billing_screen(*app).current_bill_items().front().price, 15.0);

    // A click on Add mid-sale leaves the keyboard in the item box, the last name selected.
    desktop_->click(named<QPushButton>(*app, "add_button"));
    QTRY_COMPARE(current_lines(*app), QStringLiteral("Tea x2;Tea x2"));
    desktop_->type(QStringLiteral("Te"));
    QTRY_COMPARE(named<QComboBox>(*app, "item_dropdown")->currentText(), QStringLiteral("Te"));
}

void TestNewShop::names_at_scanner_speed_over_a_million_items()
{
    TempHome home;
    seed_menu({});
    {
        // The names meant come last, after longer ones that start with them and half a million
        // that hold the typed text inside a word.
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO menu (item_name, price) VALUES (?, 1)");
        const auto add = [&insert](const std::string& name) {
            insert.bind(1, name);
            insert.exec();
            insert.reset();
        };
        add("Tea Special");
        add("8901234567890 Pack");
        for (int item = 0; item < 1'000'000 - 4; ++item)
            add(item % 2 == 0 ? "Steak " + std::to_string(item) : "Item " + std::to_string(item));
        add("8901234567890");
        add("Tea");
        transaction.commit();
    }
    auto app = new_app();
    app->show();
    QTRY_VERIFY(app->windowHandle()->isExposed());
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());

    // Each line's keys at once, as a scanner or a quick typist sends them, from the first
    // moment on.
    desktop_->at_once([&] {
        line(QStringLiteral("tea"), QStringLiteral("1"));
        line(QStringLiteral("8901234567890"), QStringLiteral("2"));
        line(QStringLiteral("Tea"), QStringLiteral("3"));
        line(QStringLiteral("tea"), QStringLiteral("4"));
    });
    QTRY_COMPARE_WITH_TIMEOUT(current_lines(*app),
                              QStringLiteral("Tea x1;8901234567890 x2;Tea x3;Tea x4"), 120000);
}

QTEST_MAIN(TestNewShop)
#include "test_new_shop.moc"
