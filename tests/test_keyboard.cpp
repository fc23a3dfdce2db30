#include "test_support.h"

#include <QApplication>
#include <QImage>
#include <QShortcut>
#include <QTest>

// Everything here is done the way someone at the counter does it without a mouse: keys go to
// the window that has the focus, which hands them to a shortcut, a popup or the focus widget.
namespace {

// The widget with the keyboard focus, named by its object name; the item box's own line edit
// stands for the box.
QString focus_name()
{
    QWidget* widget = keyboard_focus();
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QStringLiteral("nothing");
}

QStringList walk(int presses, bool backwards)
{
    QStringList names;
    for (int press = 0; press < presses; ++press) {
        if (backwards)
            press_key(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            press_key(Qt::Key_Tab);
        names << focus_name();
    }
    return names;
}

const QStringList sidebar{"nav_billing", "nav_menu", "nav_history", "nav_settings"};

QPushButton* screen_button(BillingApp& app, const char* screen)
{
    return named<QFrame>(app, "sidebar_frame")
        ->findChild<QPushButton*>(QStringLiteral("nav_") + QLatin1String(screen));
}

QWidget* shown_screen(const BillingApp& app)
{
    for (QWidget* frame :
         {named<QWidget>(app, "billing_frame"), named<QWidget>(app, "menu_frame"),
          named<QWidget>(app, "history_frame"), named<QWidget>(app, "settings_frame")}) {
        if (frame->isVisible())
            return frame;
    }
    return nullptr;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void whole_sale_by_keys_alone();
    void tab_follows_reading_order_data();
    void tab_follows_reading_order();
    void screen_shortcuts_select_screens();
    void save_shortcut_presses_the_screen_save_button();
    void no_other_key_acts_on_the_bill_data();
    void no_other_key_acts_on_the_bill();
    void confirmation_closes_by_key_data();
    void confirmation_closes_by_key();
    void keyboard_focus_is_always_visible();
};

void TestKeyboard::whole_sale_by_keys_alone()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Coffee", 20}, {"Tea Special", 15}});
    auto app = start_app();
    QCOMPARE(focus_name(), QStringLiteral("item_dropdown"));

    type_keys(QStringLiteral("Tea"));
    press_key(Qt::Key_Return);
    type_keys(QStringLiteral("3"));
    press_key(Qt::Key_Return);
    type_keys(QStringLiteral("Coffee"));
    press_key(Qt::Key_Return);
    type_keys(QStringLiteral("2"));
    press_key(Qt::Key_Return);
    QCOMPARE(model_of(*app, "bill_tree")->rowCount(), 2);

    MessageBoxWatcher dialog;
    dialog.dismiss_key = Qt::Key_Return;
    press_key(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(dialog.shown, 1);
    QCOMPARE(dialog.text, QStringLiteral("Bill Saved"));
    QVERIFY(!dialog.key_left_it_open);
    QTRY_COMPARE(model_of(*app, "bill_tree")->rowCount(), 0);

    auto db = fresh_connection();
    SQLite::Statement lines(db, "SELECT item_name, qty, subtotal FROM bill_items ORDER BY id");
    QStringList stored;
    while (lines.executeStep())
        stored << QStringLiteral("%1 %2 %3")
                      .arg(lines.getColumn(0).getText())
                      .arg(lines.getColumn(1).getInt64())
                      .arg(lines.getColumn(2).getDouble());
    QCOMPARE(stored, (QStringList{"Tea 3 30", "Coffee 2 40"}));
    QCOMPARE(db.execAndGet("SELECT total FROM bills").getDouble(), 70.0);
    QTRY_COMPARE(focus_name(), QStringLiteral("item_dropdown"));
}

void TestKeyboard::tab_follows_reading_order_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>(
        "order"); // from where the screen's work starts, all the way round

    QTest::newRow("billing, with a long bill")
        << "billing"
        << QStringList{"item_dropdown", "bill_qty_entry",    "add_button",  "bill_tree",
                       "total_label",   "print_save_button", "clear_button"} +
               sidebar;
    QTest::newRow("items") << "menu"
                           << QStringList{"m_name", "m_price", "menu_save_button", "menu_tree"} +
                                  sidebar;
    QTest::newRow("history") << "history" << QStringList{"history_tree"} + sidebar;
    QTest::newRow("settings") << "settings"
                              << QStringList{"s_name",
                                             "s_phone",
                                             "s_gst",
                                             "s_curr",
                                             "settings_save_button",
                                             "settings_copy_button"} +
                                     sidebar;
}

void TestKeyboard::tab_follows_reading_order()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);

    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    for (int line = 0; line < 50; ++line)
        ring_up(*app, QStringLiteral("Tea"), QString::number(line + 1));
    {
        auto db = fresh_connection(SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-12-16', '10:00:00', 5)");
    }
    click(screen_button(*app, qPrintable(screen)));
    QTRY_COMPARE(focus_name(), order.first());

    // Once round, forwards and back: each table is a single stop.
    QStringList forwards = order.mid(1);
    forwards << order.first();

    QCOMPARE(walk(int(order.size()), false), forwards);
    QStringList backwards;
    for (qsizetype index = order.size() - 1; index >= 0; --index)
        backwards << order.at(index);
    QCOMPARE(walk(int(order.size()), true), backwards);
}

void TestKeyboard::screen_shortcuts_select_screens()
{
    TempHome home;
    auto app = start_app();
    auto db = fresh_connection(SQLite::OPEN_READWRITE);
    const std::vector<std::pair<Qt::Key, QWidget*>> keys{
        {Qt::Key_2, named<QWidget>(*app, "menu_frame")},
        {Qt::Key_3, named<QWidget>(*app, "history_frame")},
        {Qt::Key_4, named<QWidget>(*app, "settings_frame")},
        {Qt::Key_1, named<QWidget>(*app, "billing_frame")}};
    for (int round = 1; round <= 2; ++round) {
        db.exec("INSERT INTO menu (item_name, price) VALUES ('Tea', 10)");
        db.exec("INSERT INTO bills (date, time, total) VALUES ('2026-12-16', '10:00:00', 5)");
        for (const auto& [key, frame] : keys) {
            press_key(key, Qt::ControlModifier);
            QTRY_COMPARE(shown_screen(*app), frame);
        }
        // Showing Items and History reloaded them, as a click on their buttons does.
        QCOMPARE(model_of(*app, "menu_tree")->rowCount(), round);
        QCOMPARE(model_of(*app, "history_tree")->rowCount(), round);
    }
    QCOMPARE(focus_name(), QStringLiteral("item_dropdown"));
}

void TestKeyboard::save_shortcut_presses_the_screen_save_button()
{
    TempHome home;
    auto app = start_app();

    // Items: the item is stored and the form emptied.
    press_key(Qt::Key_2, Qt::ControlModifier);
    QTRY_VERIFY(named<QLineEdit>(*app, "m_name")->hasFocus());
    type_keys(QStringLiteral("Tea"));
    press_key(Qt::Key_Tab);
    type_keys(QStringLiteral("10"));
    press_key(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(count_rows("menu"), 1);
    QCOMPARE(named<QLineEdit>(*app, "m_name")->text(), QString());
    QCOMPARE(model_of(*app, "menu_tree")->rowCount(), 1);

    // History has nothing to save.
    press_key(Qt::Key_3, Qt::ControlModifier);
    QTRY_VERIFY(named<QWidget>(*app, "history_frame")->isVisible());
    {
        StderrCapture errors;
        MessageBoxWatcher dialog;
        press_key(Qt::Key_S, Qt::ControlModifier);
        // Keys are handled in the order they are pressed: once the next one has shown
        // Settings, Ctrl+S on History has had its effect, or none.
        press_key(Qt::Key_4, Qt::ControlModifier);
        QTRY_VERIFY(named<QLineEdit>(*app, "s_name")->hasFocus());
        QCOMPARE(dialog.shown, 0);
        QCOMPARE(errors.text(), QString());
    }

    // Settings: saved and confirmed, the cursor back in the first field.
    type_keys(QStringLiteral("Corner Shop"));
    {
        MessageBoxWatcher dialog;
        dialog.dismiss_key = Qt::Key_Escape;
        press_key(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(dialog.shown, 1);
        QCOMPARE(dialog.text, QStringLiteral("Settings Saved"));
    }
    QCOMPARE(shown_heading(*app).first(), QStringLiteral("CORNER SHOP"));

    // Billing: an empty bill saves nothing, as a click would.
    press_key(Qt::Key_1, Qt::ControlModifier);
    QTRY_VERIFY(named<QWidget>(*app, "billing_frame")->isVisible());
    {
        MessageBoxWatcher dialog;
        press_key(Qt::Key_S, Qt::ControlModifier);
        // Handled once the next key, in its turn, has shown Items.
        press_key(Qt::Key_2, Qt::ControlModifier);
        QTRY_VERIFY(named<QWidget>(*app, "menu_frame")->isVisible());
        QCOMPARE(dialog.shown, 0);
    }
    QCOMPARE(count_rows("bills"), 0);
}

void TestKeyboard::no_other_key_acts_on_the_bill_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt") << (Qt::ControlModifier | Qt::AltModifier);
}

// The bill goes only by the keys the buttons' tooltips name: Ctrl+S saves it, and no key clears
// it ("Clear" throws it away unasked). A stray chord with any letter, digit or editing key leaves
// the bill, the file and the screen as they were, whichever control has the focus.
void TestKeyboard::no_other_key_acts_on_the_bill()
{
    QFETCH(Qt::KeyboardModifiers, held);
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    QCOMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
    std::vector<Qt::Key> keys{Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Insert,
                              Qt::Key_F1,     Qt::Key_F5,        Qt::Key_F12};
    for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter)
        keys.push_back(static_cast<Qt::Key>(letter));
    for (int digit = Qt::Key_5; digit <= Qt::Key_9; ++digit)
        keys.push_back(static_cast<Qt::Key>(digit));
    MessageBoxWatcher dialogs;
    for (const char* focused : {"bill_tree", "add_button", "clear_button", "total_label"}) {
        for (const Qt::Key key : keys) {
            // The screen keys (Ctrl+1 to Ctrl+4) and Ctrl+S are the tooltips' own.
            if (key == Qt::Key_S && held == Qt::ControlModifier)
                continue;
            named<QWidget>(*app, focused)->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(named<QWidget>(*app, focused)->hasFocus());
            // Each key is handled, shortcut and all, before press_key returns.
            press_key(key, held);
            QVERIFY2(billing_screen(*app).current_bill_items().size() == 1,
                     qPrintable(QKeySequence(key | held).toString() + QStringLiteral(" on ") +
                                QLatin1String(focused)));
            QVERIFY(named<QWidget>(*app, "billing_frame")->isVisible());
        }
    }
    QCOMPARE(dialogs.shown, 0);
    QCOMPARE(count_rows("bills"), 0);
    // The keys each tooltip names are the keys that press it.
    const QPushButton* save = named<QPushButton>(*app, "print_save_button");
    QVERIFY2(save->toolTip().contains(
                 QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)),
             qPrintable(save->toolTip()));
    QVERIFY(named<QPushButton>(*app, "clear_button")->toolTip().isEmpty());
}

void TestKeyboard::confirmation_closes_by_key_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus_after");
    for (const auto& [name, key] : {std::pair{"Enter", Qt::Key_Return},
                                    {"Space", Qt::Key_Space},
                                    {"Escape", Qt::Key_Escape}}) {
        QTest::addRow("Bill Saved, %s", name) << "billing" << int(key) << "item_dropdown";
        QTest::addRow("Settings Saved, %s", name) << "settings" << int(key) << "s_name";
    }
}

void TestKeyboard::confirmation_closes_by_key()
{
    QFETCH(QString, screen);
    QFETCH(int, key);
    QFETCH(QString, focus_after);

    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    click(screen_button(*app, qPrintable(screen)));
    QPushButton* save = screen == QLatin1String("billing")
                            ? button(app.get(), QStringLiteral("Print & Save"))
                            : button(app.get(), QStringLiteral("Save Settings"));
    // Reached by Tab and pressed with Space, as a keyboard user does.
    while (QApplication::focusWidget() != save)
        press_key(Qt::Key_Tab);

    MessageBoxWatcher dialog;
    dialog.dismiss_key = Qt::Key(key);
    press_key(Qt::Key_Space);
    QTRY_COMPARE(dialog.shown, 1);
    QVERIFY(!dialog.key_left_it_open);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(focus_name(), focus_after);
}

void TestKeyboard::keyboard_focus_is_always_visible()
{
    TempHome home;
    auto app = start_app();
    for (const char* screen : {"billing", "menu", "history", "settings"}) {
        click(screen_button(*app, screen));
        const QWidget* frame = shown_screen(*app);
        QList<QPushButton*> buttons = frame->findChildren<QPushButton*>();
        buttons += named<QFrame>(*app, "sidebar_frame")->findChildren<QPushButton*>();
        for (QPushButton* pushed : buttons) {
            // Reached by Tab, the way keyboard focus is seen; then left again.
            for (int press = 0; press < 20 && QApplication::focusWidget() != pushed; ++press)
                press_key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), pushed);
            const QImage focused = pushed->grab().toImage();
            press_key(Qt::Key_Tab);
            QVERIFY(!pushed->hasFocus());
            const QImage unfocused = pushed->grab().toImage();
            const QByteArray which = pushed->accessibleName().toUtf8();
            QVERIFY2(unfocused != focused, which.constData());
            // A plain button wears the focus ring, which lies over it in the window and is
            // measured on the screen by the desktop tests, not in the button's own picture.
            if (pushed->styleSheet().isEmpty())
                continue;
            // A filled button draws its own ring.
            QVERIFY2(focus_shows_as_a_ring(focused, unfocused), which.constData());
        }
    }
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
