#include "test_support.h"
#include "x_desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

// A working hour at a till, by keys alone, on the desktop the test is started on: a bare X
// server (the focus where the pointer is), openbox's click to focus, openbox with the focus put
// on each of the program's windows by a tool, or a focus that follows the mouse. Every key must
// reach the control with the focus, and the window must stay one X window throughout.
namespace {

bool focus_by_tool()
{
    return qEnvironmentVariableIntValue("TILLVANE_FOCUS_BY_TOOL") == 1;
}

QString stored_lines()
{
    auto db = fresh_connection();
    SQLite::Statement query(db, "SELECT bill_id, item_name, qty FROM bill_items ORDER BY id");
    QStringList lines;
    while (query.executeStep()) {
        lines << QStringLiteral("%1 %2 x%3")
                     .arg(query.getColumn(0).getInt())
                     .arg(QString::fromUtf8(query.getColumn(1).getText()))
                     .arg(query.getColumn(2).getInt());
    }
    return lines.join(u';');
}

} // namespace

class TestOneWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void every_key_reaches_the_focus_through_a_working_hour();

private:
    // Presses Ctrl+S and, once the confirmation is up, Enter on it; meanwhile counts the
    // program's X windows.
    void save_and_confirm();
    void ring_up(const QStringList& lines);
    // As a tool does, and as the window manager may: the focus on each X window of the program.
    void move_focus_by_tool();
    void check_one_window();

    std::unique_ptr<XDesktop> desktop_;
    BillingApp* app_ = nullptr;
    std::size_t windows_with_dialog_ = 0;
};

void TestOneWindow::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    desktop_ = std::make_unique<XDesktop>();
}

void TestOneWindow::check_one_window()
{
    QTRY_COMPARE(desktop_->viewable_windows().size(), std::size_t{1});
}

void TestOneWindow::move_focus_by_tool()
{
    if (!focus_by_tool())
        return;
    for (const unsigned long window : desktop_->viewable_windows())
        desktop_->focus_window(window);
}

void TestOneWindow::ring_up(const QStringList& lines)
{
    for (const QString& line : lines) {
        desktop_->type(line.section(u'*', 0, 0));
        desktop_->key("Return");
        desktop_->type(line.section(u'*', 1));
        desktop_->key("Return");
    }
}

void TestOneWindow::save_and_confirm()
{
    MessageBoxWatcher confirmation;
    confirmation.respond = [this](QMessageBox* /*box*/) {
        windows_with_dialog_ = desktop_->viewable_windows().size();
        desktop_->send_at_once([this] { desktop_->key("Return"); });
    };
    desktop_->key("s", false, true);
    QTRY_COMPARE(confirmation.shown, 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The window and the confirmation: two X windows, no more.
    QCOMPARE(windows_with_dialog_, std::size_t{2});
    check_one_window();
    move_focus_by_tool();
}

void TestOneWindow::every_key_reaches_the_focus_through_a_working_hour()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Coffee", 20}, {"Vada", 15}});
    auto app = start_app();
    app_ = app.get();
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    // Without a window manager nothing activates the window, and the keys go to its focus
    // widget all the same.
    QTRY_COMPARE(app->focusWidget(), named<QComboBox>(*app, "item_dropdown"));
    // The pointer rests over the bill, where X sends the keys when the focus follows it.
    desktop_->move_pointer_to(named<QTableView>(*app, "bill_tree"));
    check_one_window();
    move_focus_by_tool();

    ring_up({"Tea*2", "Vada*1"});
    save_and_confirm();
    ring_up({"Coffee*3"});
    save_and_confirm();

    // A new item on Items, a look at History, and back.
    desktop_->key("2", false, true);
    desktop_->type(QStringLiteral("Samosa"));
    desktop_->key("Return");
    desktop_->type(QStringLiteral("12"));
    desktop_->key("Return");
    QTRY_COMPARE(count_rows("menu"), 4);
    desktop_->key("3", false, true);
    desktop_->key("1", false, true);
    ring_up({"Samosa*4", "Tea*1"});
    save_and_confirm();

    // The settings saved.
    desktop_->key("4", false, true);
    QTRY_COMPARE(app->focusWidget(), named<QLineEdit>(*app, "s_name"));
    desktop_->key("a", false, true);
    desktop_->type(QStringLiteral("Asha Tiffin"));
    save_and_confirm();
    QTRY_COMPARE(named<QLineEdit>(*app, "s_name")->text(), QStringLiteral("Asha Tiffin"));
    {
        auto db = fresh_connection();
        QCOMPARE(QString::fromUtf8(db.execAndGet("SELECT name FROM settings").getText()),
                 QStringLiteral("Asha Tiffin"));
    }

    desktop_->key("1", false, true);
    ring_up({"Vada*2"});
    save_and_confirm();

    QTRY_COMPARE(stored_lines(),
                 QStringLiteral("1 Tea x2;1 Vada x1;2 Coffee x3;3 Samosa x4;3 Tea x1;4 Vada x2"));
    QCOMPARE(count_rows("bills"), 4);
    check_one_window();
}

QTEST_MAIN(TestOneWindow)
#include "test_one_window.moc"
