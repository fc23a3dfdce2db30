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
    for (const BillLine& line : app.current_bill_items())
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
