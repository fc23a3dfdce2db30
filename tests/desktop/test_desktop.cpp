/*
 * Runs the billing program on a real X server and checks what input and window changes leave on
 * the screen, in the widgets and in the database. Each test case makes its own TempHome, seeds a
 * menu where it needs one and starts its own window, while a single XDesktop made in initTestCase
 * serves them all. Screens and controls are found by object name through the helpers above the
 * class. Input and window changes arrive by way of the server, so their results are awaited before
 * anything that depends on them is measured.
 */
#include "billing/item_suggestions.h"
#include "test_support.h"
#include "x_desktop.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <algorithm>

// The program on a real X server with a window manager, driven through the server as a user's
// mouse and keyboard drive it: window frames, mouse grabs, focus after a dialog and placement on
// the screen are the desktop's, not a simulation's. Run by tests/desktop/on-desktop on screens
// of several sizes; every case holds on each.
namespace {

// Each name serves twice: "menu" gives the sidebar button nav_menu and the screen menu_frame. The
// cases that walk every screen take their names from here.
const QStringList screen_names{"billing", "menu", "history", "settings"};

// Searches only inside the sidebar. The result is null when the sidebar has no button of that
// name, and callers use it unchecked, so the name must be one of screen_names.
QPushButton* screen_button(const BillingApp& app, const QString& screen)
{
    return named<QFrame>(app, "sidebar_frame")
        ->findChild<QPushButton*>(QStringLiteral("nav_") + screen);
}

// As with the sidebar button, an unknown name gives null, which callers do not test for.
QWidget* frame_of(const BillingApp& app, const QString& screen)
{
    return app.findChild<QWidget*>(screen + QStringLiteral("_frame"));
}

// The program as a user starts it here: placed by the window manager, active, its first preview
// drawn.
// Presses Tab until `widget` has the keyboard focus. Focus still on its way, as after a dialog,
// is waited for first; a Tab has moved the focus by the time its key release arrives.
bool tab_to(XDesktop& desktop, const QWidget* widget)
{
    if (wait_until([&] { return widget->hasFocus(); }, 200))
        return true;
    // The number of presses is bounded, so a widget that Tab cannot reach gives false instead of
    // an endless loop.
    for (int press = 0; press < 30; ++press) {
        desktop.key("Tab");
        if (widget->hasFocus())
            return true;
    }
    return false;
}

// Types an item and a quantity, each ended with Enter, as at the counter.
void ring_up_by_keys(XDesktop& desktop, BillingApp& app, const QString& name, const QString& qty)
{
    // Taken before any key, so the check at the end holds on a bill that already has lines as well
    // as on an empty one.
    const std::size_t lines = billing_screen(app).current_bill_items().size();
    QTRY_VERIFY(named<QComboBox>(app, "item_dropdown")->hasFocus());
    desktop.type(name);
    // The first Enter takes the name and moves the focus to the quantity; the second, below, adds
    // the line. Each field's focus is awaited before typing, or the letters could land in the
    // field before it.
    desktop.key("Return");
    QTRY_VERIFY(named<QLineEdit>(app, "bill_qty_entry")->hasFocus());
    desktop.type(qty);
    desktop.key("Return");
    QTRY_COMPARE(billing_screen(app).current_bill_items().size(), lines + 1);
}

// Names and not pointers are returned, so unnamed widgets are left out. A control scrolled out of
// sight still counts as visible to Qt and is listed, which is why the caller scrolls to it before
// measuring.
QStringList visible_controls(const BillingApp& app)
{
    QStringList names;
    for (QWidget* control : app.findChildren<QWidget*>()) {
        const bool is_control =
            qobject_cast<QPushButton*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QTableView*>(control);
        if (is_control && control->isVisible() && !control->objectName().isEmpty())
            names << control->objectName();
    }
    return names;
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name without that
// ending, which then runs once for each row.
class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void window_and_every_control_lie_on_the_screen();
    void one_click_acts_while_suggestions_are_open();
    void suggestions_keep_their_keys();
    void suggestions_show_long_names_whole();
    void long_bill_shows_its_newest_line_and_total();
    void preview_never_scrolls_sideways_and_lines_share_one_height();
    void next_sale_replaces_the_old_name_data();
    void next_sale_replaces_the_old_name();
    void enter_presses_the_focused_button_data();
    void enter_presses_the_focused_button();
    void sidebar_shows_which_screen_is_open();
    void name_columns_take_the_spare_width();
    void billing_shows_its_essentials_together();
    void a_refusal_moves_nothing();
    void restored_window_fits_the_screen();
    void smaller_window_keeps_the_newest_line_and_total();
    void text_fits_its_controls();
    void edges_are_drawn_on_every_side();
    void confirmation_shows_its_title_whole();
    void keyboard_focus_is_clearly_visible();

private:
    // Empty until initTestCase fills it. The cases and the helpers they pass it to use it without
    // a null check.
    std::unique_ptr<XDesktop> desktop_;
};

void TestDesktop::initTestCase()
{
    // A failure here makes Qt Test skip the other cases, so none of them runs without an X server
    // behind it or with desktop_ still empty.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    desktop_ = std::make_unique<XDesktop>();
    qInfo("screen %dx%d", QGuiApplication::primaryScreen()->geometry().width(),
          QGuiApplication::primaryScreen()->geometry().height());
}

// Checks the window first and then, screen by screen, the place of each named control as the
// server reports it.
void TestDesktop::window_and_every_control_lie_on_the_screen()
{
    // Declared before the window, here and in the other cases, so that it is destroyed after it
    // and the program's files outlast the program.
    TempHome home;
    auto app = start_on_desktop();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Where the 1150x800 window fits with its frame, it keeps that size; elsewhere it is
    // maximised, and the window manager fits it, frame and all.
    QTRY_VERIFY2(screen.contains(desktop_->frame_on_screen(app.get())),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(desktop_->frame_on_screen(app.get()).x())
                                .arg(desktop_->frame_on_screen(app.get()).y())
                                .arg(desktop_->frame_on_screen(app.get()).width())
                                .arg(desktop_->frame_on_screen(app.get()).height())));
    // Read again once the wait above has ended, so these checks use the settled frame and not one
    // seen on the way.
    const QRect frame = desktop_->frame_on_screen(app.get());
    QVERIFY(frame.top() >= screen.top()); // the title bar included
    if (!app->isMaximized())
        QCOMPARE(app->size(), QSize(1150, 800));

    // Every control can be reached: where a screen needs more room than the window has, it
    // scrolls to the control, as it does when Tab brings the focus there.
    auto* scroller = named<QScrollArea>(*app, "screen_scroller");
    for (const QString& name : screen_names) {
        desktop_->click(screen_button(*app, name));
        QTRY_VERIFY(frame_of(*app, name)->isVisible());
        // Taken for each screen anew, so that a window which moved or grew on the switch is
        // compared with its present place.
        const QRect window = desktop_->on_screen(app.get());
        for (const QString& control : visible_controls(*app)) {
            QWidget* widget = app->findChild<QWidget*>(control);
            // Only what lies inside the scrolled area can be brought into view. A control outside
            // it, such as a sidebar button, must be in view as it stands.
            if (scroller->widget()->isAncestorOf(widget)) {
                scroller->ensureWidgetVisible(widget, 0, 0);
                // Lets the moves caused by scrolling take effect before the control's place is
                // read.
                QApplication::processEvents();
            }
            const QRect where = desktop_->on_screen(widget);
            QVERIFY2(window.contains(where) && screen.contains(where),
                     qPrintable(QStringLiteral("%1 on %2 lies at %3,%4 %5x%6")
                                    .arg(control, name)
                                    .arg(where.x())
                                    .arg(where.y())
                                    .arg(where.width())
                                    .arg(where.height())));
        }
    }
}

// A list that took the first click merely to close itself would swallow the press on the button
// beneath. Both halves click once with the list open and expect the button to act and the list to
// be gone.
void TestDesktop::one_click_acts_while_suggestions_are_open()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Tea Special", 15}});
    auto app = start_on_desktop();
    QAbstractItemView* suggestions = named<QAbstractItemView>(*app, "item_suggestions");

    desktop_->click(named<QComboBox>(*app, "item_dropdown")->lineEdit());
    desktop_->type(QStringLiteral("Tea"));
    QTRY_VERIFY(suggestions->isVisible());
    // Both items begin with the typed text, yet the line added must be plain "Tea", the name
    // exactly as typed.
    desktop_->click(button(app.get(), QStringLiteral("Add")));
    QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
    QCOMPARE(billing_screen(*app).current_bill_items().front().name, QStringLiteral("Tea"));
    QVERIFY(!suggestions->isVisible());

    desktop_->click(named<QComboBox>(*app, "item_dropdown")->lineEdit());
    desktop_->type(QStringLiteral(" S"));
    QTRY_VERIFY(suggestions->isVisible());
    // The same again with a button outside the billing form, where acting means leaving the
    // screen.
    desktop_->click(screen_button(*app, QStringLiteral("menu")));
    QTRY_VERIFY(named<QWidget>(*app, "menu_frame")->isVisible());
    QVERIFY(!suggestions->isVisible());
}

// Follows one sale through the suggestion list: Escape closes it, the next letter opens it again,
// the arrows move in it and Enter takes from it.
void TestDesktop::suggestions_keep_their_keys()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}, {"Tea", 10}, {"Plain Dosa", 60}});
    auto app = start_on_desktop();
    QAbstractItemView* suggestions = named<QAbstractItemView>(*app, "item_suggestions");
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());

    desktop_->type(QStringLiteral("dos"));
    // "dos" begins a word in both dosas and in no word of "Tea", so two of the three items remain.
    QTRY_COMPARE(suggestions->model()->rowCount(), 2);
    QTRY_VERIFY(suggestions->isVisible());
    desktop_->key("Escape");
    QTRY_VERIFY(!suggestions->isVisible());
    // Escape closes the list alone; the text typed so far must survive it.
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("dos"));

    desktop_->type(QStringLiteral("a"));
    QTRY_VERIFY(suggestions->isVisible());
    desktop_->key("Down");
    desktop_->key("Down");
    desktop_->key("Up");
    // Starting from row 0, the four keys lead to rows 1, 1, 0 and 1 if the highlight stops at the
    // end of the two rows. One that wrapped round would go 1, 0, 1, 0 and fail the check below.
    desktop_->key("Down");
    QTRY_COMPARE(suggestions->currentIndex().row(), 1);
    // Moving the highlight must not write the name into the box; only Enter does that, as the next
    // check shows.
    QCOMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("dosa"));
    desktop_->key("Return");
    QTRY_COMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Plain Dosa"));
    QTRY_VERIFY(named<QLineEdit>(*app, "bill_qty_entry")->hasFocus());
    desktop_->type(QStringLiteral("2"));
    desktop_->key("Return");
    QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{1});
    QCOMPARE(billing_screen(*app).current_bill_items().front().qty, 2);
}

// Compares the width the list gives a row with the width its text needs, and then makes sure that
// this room is really in view.
void TestDesktop::suggestions_show_long_names_whole()
{
    TempHome home;
    const QString long_name = QStringLiteral("Masala Dosa Special with Extra Chutney");
    seed_menu({{"Masala Dosa Special with Extra Chutney", 150}, {"Masala Tea", 20}});
    auto app = start_on_desktop();
    QAbstractItemView* suggestions = named<QAbstractItemView>(*app, "item_suggestions");
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());

    desktop_->type(QStringLiteral("masala"));
    QTRY_VERIFY(suggestions->isVisible());
    // Row 0 is the long name. The rectangle is in the viewport's coordinates, so it can be set
    // against the viewport's width below.
    const QRect text_room = suggestions->visualRect(suggestions->model()->index(0, 0));
    QVERIFY2(text_room.width() >= suggestions->fontMetrics().horizontalAdvance(long_name),
             qPrintable(QString::number(text_room.width())));
    // A row may be wide enough and still be cut off by a narrower list, so the viewport must reach
    // the row's right edge too.
    QVERIFY(suggestions->viewport()->width() >= text_room.right());
    QVERIFY(desktop_->on_screen(app.get()).contains(desktop_->on_screen(suggestions)));
    // It starts under the box.
    QCOMPARE(desktop_->on_screen(suggestions).top(),
             desktop_->on_screen(named<QComboBox>(*app, "item_dropdown")).bottom() + 1);
}

// Checks after every line and not just at the end, so a failure names the line at which the table
// or the preview stopped following.
void TestDesktop::long_bill_shows_its_newest_line_and_total()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_on_desktop();
    QAbstractItemView* table = named<QTableView>(*app, "bill_tree");
    for (int line = 1; line <= 30; ++line) {
        // The quantity is the line's own number, so no two lines of the bill are alike.
        ring_up_by_keys(*desktop_, *app, QStringLiteral("Tea"), QString::number(line));
        const QModelIndex newest = table->model()->index(line - 1, 0);
        QTRY_VERIFY2(table->viewport()->rect().contains(table->visualRect(newest)),
                     qPrintable(QStringLiteral("line %1 is out of view").arg(line)));
        // The preview's last lines, the newest bill line and the total, are in view.
        QPlainTextEdit* preview = named<ReceiptPreview>(*app, "preview_box");
        // The total stands in the block before the last one. The check on its text guards that, so
        // a changed receipt ending fails there instead of measuring the wrong line.
        const QTextBlock total_line = preview->document()->lastBlock().previous();
        QVERIFY(total_line.text().startsWith(QStringLiteral("TOTAL: ")));
        // A cursor made from a block stands at its start, so this is the place of the total's
        // first letter, in viewport coordinates.
        const QRect where = preview->cursorRect(QTextCursor(total_line));
        QTRY_VERIFY2(preview->viewport()->rect().contains(where),
                     qPrintable(QStringLiteral("the total is out of view at line %1").arg(line)));
    }
}

// Fills the preview with a long bill of large amounts, then checks that its width suffices and
// that its lines are evenly spaced.
void TestDesktop::preview_never_scrolls_sideways_and_lines_share_one_height()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}});
    auto app = start_on_desktop();
    // 999 times 120.50 is 120379.50, so every line carries a wide amount, and forty of them
    // overflow the height.
    for (int line = 1; line <= 40; ++line)
        ring_up(*app, QStringLiteral("Masala Dosa Special"), QStringLiteral("999"));
    QPlainTextEdit* preview = named<ReceiptPreview>(*app, "preview_box");
    // Awaited first because the vertical bar takes width from the text; the sideways checks then
    // run with the least room.
    QTRY_VERIFY(preview->verticalScrollBar()->isVisible());
    QVERIFY(!preview->horizontalScrollBar()->isVisible());
    // A hidden bar could still have a range to scroll through. A maximum of 0 shows that no text
    // reaches past the edge.
    QCOMPARE(preview->horizontalScrollBar()->maximum(), 0);

    // Lines with the rupee sign stand as high as the rules and the heading.
    QList<qreal> heights;
    // Empty blocks are passed over; only lines with text are compared.
    for (QTextBlock block = preview->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty())
            heights << preview->document()->documentLayout()->blockBoundingRect(block).height();
    }
    // If the lowest and the highest line are equal, all those between them are equal too.
    const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    QCOMPARE(*lowest, *highest);
}

// "Print & Save" and "Clear" are the captions of the buttons to click. The other two values are
// marks that choose a branch in the test, so a new row needs either a button's caption or a branch
// of its own.
void TestDesktop::next_sale_replaces_the_old_name_data()
{
    QTest::addColumn<QString>("ended_by");
    QTest::newRow("Bill Saved dismissed") << "Print & Save";
    QTest::newRow("Clear") << "Clear";
    QTest::newRow("Ctrl+2, then Ctrl+1 back") << "Ctrl+2 Ctrl+1";
    QTest::newRow("Items, then Billing in the sidebar") << "sidebar";
}

// Ends or interrupts a sale in one of four ways, then types a new name without clearing the box.
// The old name must give way to it by itself.
void TestDesktop::next_sale_replaces_the_old_name()
{
    QFETCH(QString, ended_by);
    TempHome home;
    seed_menu({{"Tea", 10}, {"Coffee", 20}});
    auto app = start_on_desktop();
    MessageBoxWatcher confirmations;
    // "Print & Save" opens a confirmation that has to be answered before the sale can go on. In
    // the rows that open no box, this has nothing to do.
    answer_by_return(confirmations, *desktop_);
    ring_up_by_keys(*desktop_, *app, QStringLiteral("Tea"), QStringLiteral("1"));

    if (ended_by == QLatin1String("Ctrl+2 Ctrl+1")) {
        desktop_->key("2", false, true);
        // The other screen must be open before the way back begins, or the second step could be
        // taken while Billing is still shown.
        QTRY_VERIFY(named<QWidget>(*app, "menu_frame")->isVisible());
        desktop_->key("1", false, true);
    } else if (ended_by == QLatin1String("sidebar")) {
        desktop_->click(screen_button(*app, QStringLiteral("menu")));
        QTRY_VERIFY(named<QWidget>(*app, "menu_frame")->isVisible());
        desktop_->click(screen_button(*app, QStringLiteral("billing")));
    } else {
        // Both captions come here, and both end with an empty bill.
        desktop_->click(button(app.get(), ended_by));
        QTRY_VERIFY(billing_screen(*app).current_bill_items().empty());
    }
    // After a dialog the window manager has to make the window active again. Keys sent before that
    // would go elsewhere.
    QTRY_VERIFY(app->isActiveWindow());
    QTRY_VERIFY(named<QComboBox>(*app, "item_dropdown")->hasFocus());
    desktop_->type(QStringLiteral("Coffee"));
    // Compares the whole text, so letters added to a name left in the box, as in "TeaCoffee",
    // fail.
    QTRY_COMPARE(billing_screen(*app).bill_item_var(), QStringLiteral("Coffee"));
    // Counted and not assumed, since only the rows that click a button wait for an empty bill.
    const std::size_t lines = billing_screen(*app).current_bill_items().size();
    // The first Enter takes the name and the second accepts the quantity already standing there,
    // so none is typed.
    desktop_->key("Return");
    desktop_->key("Return");
    QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), lines + 1);
    QCOMPARE(billing_screen(*app).current_bill_items().back().name, QStringLiteral("Coffee"));
}

// Each row names a screen, a button on it or in the sidebar, and a key. Both Enter keys occur
// because Qt reports the keypad's as a key of its own.
void TestDesktop::enter_presses_the_focused_button_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pushed");
    QTest::addColumn<QString>("key");
    QTest::newRow("Add") << "billing"
                         << "add_button"
                         << "Return";
    QTest::newRow("Print & Save") << "billing"
                                  << "print_save_button"
                                  << "KP_Enter";
    QTest::newRow("Clear") << "billing"
                           << "clear_button"
                           << "Return";
    QTest::newRow("Save") << "menu"
                          << "menu_save_button"
                          << "Return";
    QTest::newRow("Save Settings") << "settings"
                                   << "settings_save_button"
                                   << "KP_Enter";
    QTest::newRow("a sidebar button") << "billing"
                                      << "nav_history"
                                      << "Return";
}

// Prepares enough for any of the buttons to act on, walks to the one under test with Tab and
// presses it by key. Each button is then judged by its own effect.
void TestDesktop::enter_presses_the_focused_button()
{
    QFETCH(QString, screen);
    QFETCH(QString, pushed);
    QFETCH(QString, key);
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_on_desktop();
    MessageBoxWatcher confirmations;
    answer_by_return(confirmations, *desktop_);
    // Something for each button to act on: a line on the bill, an item in the form.
    ring_up_by_keys(*desktop_, *app, QStringLiteral("Tea"), QStringLiteral("2"));
    desktop_->click(screen_button(*app, screen));
    QTRY_VERIFY(frame_of(*app, screen)->isVisible());
    // Fills the name, moves on with Tab and fills the price, so that Save has a complete item to
    // store.
    if (screen == QLatin1String("menu")) {
        desktop_->type(QStringLiteral("Coffee"));
        desktop_->key("Tab");
        desktop_->type(QStringLiteral("20"));
    }

    auto* target = app->findChild<QPushButton*>(pushed);
    // Reached with Tab and not by a click, so the case also fails when a button is left out of the
    // focus order.
    QVERIFY(tab_to(*desktop_, target));
    // The bytes made here last until the end of this statement, which covers the call that reads
    // them.
    desktop_->key(key.toLatin1().constData());
    if (pushed == QLatin1String("add_button")) {
        // One line was rung up above, so two lines mean that Add used what the form still held.
        QTRY_COMPARE(billing_screen(*app).current_bill_items().size(), std::size_t{2});
    } else if (pushed == QLatin1String("print_save_button")) {
        QTRY_COMPARE(count_rows("bills"), 1LL);
        QTRY_COMPARE(confirmations.text, QStringLiteral("Bill Saved"));
    } else if (pushed == QLatin1String("clear_button")) {
        QTRY_VERIFY(billing_screen(*app).current_bill_items().empty());
    } else if (pushed == QLatin1String("menu_save_button")) {
        // "Tea" was seeded and "Coffee" typed into the form, which makes two.
        QTRY_COMPARE(count_rows("menu"), 2LL);
    } else if (pushed == QLatin1String("settings_save_button")) {
        QTRY_COMPARE(confirmations.text, QStringLiteral("Settings Saved"));
    } else {
        // What remains is the sidebar's nav_history; a new row whose button has no branch above
        // would be judged by this check as well.
        QTRY_VERIFY(named<QWidget>(*app, "history_frame")->isVisible());
    }
}

void TestDesktop::sidebar_shows_which_screen_is_open()
{
    TempHome home;
    auto app = start_on_desktop();
    // Billing is opened a second time at the end. That tests the way back to it, and leaves its
    // button pressed and the menu's not, as the pictures below need.
    for (const QString& shown : screen_names + QStringList{"billing"}) {
        desktop_->click(screen_button(*app, shown));
        QTRY_VERIFY(frame_of(*app, shown)->isVisible());
        for (const QString& name : screen_names) {
            QPushButton* nav = screen_button(*app, name);
            // The open screen is marked in three ways, by the pressed state, by bold type and for
            // assistive software, and all three must agree for every button.
            QCOMPARE(nav->isChecked(), name == shown);
            QCOMPARE(nav->font().bold(), name == shown);
            QCOMPARE(QAccessible::queryAccessibleInterface(nav)->state().selected, name == shown);
        }
    }
    // Pressed in looks different from not pressed in.
    const QRect billing = desktop_->on_screen(screen_button(*app, QStringLiteral("billing")));
    const QRect items = desktop_->on_screen(screen_button(*app, QStringLiteral("menu")));
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 stands for the whole screen, so the pixels come from what the server shows and not
    // from a fresh drawing of the button.
    const QImage pressed =
        screen->grabWindow(0, billing.x(), billing.y(), billing.width(), billing.height())
            .toImage();
    const QImage plain =
        screen->grabWindow(0, items.x(), items.y(), items.width(), items.height()).toImage();
    // One pixel is taken from the same relative place in both pictures. Fractions of the size keep
    // it inside the picture when a scaled screen yields more pixels than the logical size.
    QCOMPARE(pressed.pixel(pressed.width() / 8, pressed.height() / 2) ==
                 plain.pixel(plain.width() / 8, plain.height() / 2),
             false);
}

void TestDesktop::billing_shows_its_essentials_together()
{
    TempHome home;
    auto app = start_on_desktop();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Below this size Billing may need scrolling, and the promise tested here does not apply.
    if (screen.width() < 960 || screen.height() < 540)
        QSKIP("the screen is smaller than 960x540");
    // The window manager may still be placing or maximising the window, so measuring waits until
    // its frame lies on the screen.
    QTRY_VERIFY(screen.contains(desktop_->frame_on_screen(app.get())));
    // Without scrolling, the item row, the total and both buttons are in view together.
    auto* scroller = named<QScrollArea>(*app, "screen_scroller");
    // Both bars stand at their start, so the controls are in view without any scrolling having
    // helped.
    QCOMPARE(scroller->horizontalScrollBar()->value(), 0);
    QCOMPARE(scroller->verticalScrollBar()->value(), 0);
    // Taken from the viewport and not the scroller, so that the room used by scroll bars does not
    // count as view.
    const QRect view = desktop_->on_screen(scroller->viewport());
    for (const char* name : {"item_dropdown", "bill_qty_entry", "add_button", "total_label",
                             "print_save_button", "clear_button"}) {
        const QRect where = desktop_->on_screen(named<QWidget>(*app, name));
        QVERIFY2(view.contains(where) && screen.contains(where), name);
    }
}

// Notes where six controls stand, provokes a long refusal, and expects the same places while it is
// shown and again after it has gone.
void TestDesktop::a_refusal_moves_nothing()
{
    TempHome home;
    // A refusal that quotes a long name twice wraps to several lines on every screen.
    const QString name = QStringLiteral("Masala Dosa Special with Ghee Roast, Coconut Chutney, "
                                        "Tomato Chutney, Podi and Sambar");
    seed_menu({{name, 120.5}});
    auto app = start_on_desktop();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY(screen.contains(desktop_->frame_on_screen(app.get())));
    auto* scroller = named<QScrollArea>(*app, "screen_scroller");
    const QRect view = desktop_->on_screen(scroller->viewport());
    // The places are gathered in this order, so one index means the same control in both lists,
    // and the name here tells which one failed.
    const std::vector<const char*> fixed{"item_dropdown", "bill_qty_entry",    "add_button",
                                         "total_label",   "print_save_button", "clear_button"};
    const auto places = [&] {
        std::vector<QRect> found;
        for (const char* control : fixed)
            found.push_back(desktop_->on_screen(named<QWidget>(*app, control)));
        return found;
    };
    // Taken while the refusal is not yet shown, as the measure for both later comparisons.
    const std::vector<QRect> before = places();

    auto* message = named<QLabel>(*app, "bill_message");
    auto* box = named<QComboBox>(*app, "item_dropdown");
    // Differs from the stored name only in its capitals, which Add answers with a question instead
    // of a new line.
    box->lineEdit()->setText(name.toLower());
    desktop_->click(named<QPushButton>(*app, "add_button"));
    QTRY_VERIFY(message->isVisible());
    QVERIFY2(message->text().contains(u'?'), qPrintable(message->text()));
    // At least two line heights show that the text has wrapped; a refusal on a single line would
    // prove little about what it pushes aside.
    QTRY_VERIFY2(desktop_->on_screen(message).height() >= 2 * message->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(desktop_->on_screen(message).height())));
    // The whole refusal is shown, and nothing else has moved. Where the screen is no smaller
    // than 960x540, so that Billing needs no scrolling, the refusal and all the rest are in view.
    QVERIFY(message->height() >= message->heightForWidth(message->width()));
    // Scrolling down to the message would shift every control on the screen, so the bar must still
    // be at the top.
    QCOMPARE(scroller->verticalScrollBar()->value(), 0);
    QCOMPARE(places(), before);
    if (screen.width() >= 960 && screen.height() >= 540) {
        QVERIFY(view.contains(desktop_->on_screen(message)));
        for (std::size_t control = 0; control < fixed.size(); ++control)
            QVERIFY2(view.contains(before[control]), fixed[control]);
    }

    // The refusal goes at the next key in the item box, and what it took is given back.
    desktop_->key("End");
    // End has put the cursor behind the text, so this removes the last letter and the box really
    // changes.
    desktop_->key("BackSpace");
    QTRY_VERIFY(!message->isVisible());
    QCOMPARE(places(), before);
}

// Takes a maximised window back to normal size and waits for its frame to lie within the screen.
void TestDesktop::restored_window_fits_the_screen()
{
    TempHome home;
    auto app = start_on_desktop();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY(screen.contains(desktop_->frame_on_screen(app.get())));
    // Only a window that started maximised can have an earlier size too large for the screen.
    if (!app->isMaximized())
        QSKIP("the window fits unmaximised");
    app->showNormal();
    QTRY_VERIFY(!app->isMaximized());
    // The window manager restores the earlier size first, and the program then fits it.
    const auto where = [&] {
        // The frame is given both as the server has it and as Qt has it, so a failure shows
        // whether the two disagree or the window is simply too large.
        const QRect frame = desktop_->frame_on_screen(app.get());
        const QMargins margins = app->windowHandle()->frameMargins();
        return QStringLiteral("window %1x%2, frame on the X server %3,%4 %5x%6, as Qt has it "
                              "%7,%8 %9x%10, margins %11 %12 %13 %14, screen %15x%16")
            .arg(app->width())
            .arg(app->height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(app->frameGeometry().x())
            .arg(app->frameGeometry().y())
            .arg(app->frameGeometry().width())
            .arg(app->frameGeometry().height())
            .arg(margins.left())
            .arg(margins.top())
            .arg(margins.right())
            .arg(margins.bottom())
            .arg(screen.width())
            .arg(screen.height());
    };
    // Passes at the first moment the frame lies within the screen; sizes seen before that do not
    // matter. The limit is generous because the window manager and the program act in turn.
    QVERIFY2(
        wait_until([&] { return screen.contains(desktop_->frame_on_screen(app.get())); }, 15000),
        qPrintable(where()));
}

// Shrinks a window whose table and preview both stand at their end, and expects them to stand
// there afterwards.
void TestDesktop::smaller_window_keeps_the_newest_line_and_total()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_on_desktop();
    for (int line = 1; line <= 30; ++line)
        ring_up(*app, QStringLiteral("Tea"), QString::number(line));
    auto* table = named<QTableView>(*app, "bill_tree");
    QPlainTextEdit* preview = named<ReceiptPreview>(*app, "preview_box");
    // Called before and after the change of size, and works out both places afresh each time. Row
    // 29 is the thirtieth and newest line.
    const auto both_at_their_end = [&] {
        const QModelIndex newest = table->model()->index(29, 0);
        const QTextBlock total_line = preview->document()->lastBlock().previous();
        return table->viewport()->rect().contains(table->visualRect(newest)) &&
               preview->viewport()->rect().contains(preview->cursorRect(QTextCursor(total_line)));
    };
    // Must hold before the window shrinks, or the check at the end could not be laid to the new
    // size.
    QTRY_VERIFY(both_at_their_end());
    // A maximised window has its size set by the window manager, so it is restored before it is
    // resized.
    app->showNormal();
    // A window of 1150x800 becomes 862x533, as whole-number division drops the fractions.
    app->resize(app->width() * 3 / 4, app->height() * 2 / 3);
    // Waits for the new size to arrive; without this the last check could pass on the old, larger
    // window.
    QTRY_VERIFY(app->height() < 700);
    QTRY_VERIFY(both_at_their_end());
}

// Compares the size of each visible control with what its own font needs, on every screen in turn.
void TestDesktop::text_fits_its_controls()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}});
    auto app = start_on_desktop();
    ring_up(*app, QStringLiteral("Masala Dosa Special"), QStringLiteral("2"));
    // The sidebar is as wide as its title and tabs need.
    auto* heading = named<QLabel>(*app, "sidebar_heading");
    QVERIFY2(heading->width() >= heading->fontMetrics().horizontalAdvance(heading->text()),
             qPrintable(QString::number(heading->width())));
    for (const QString& name : screen_names) {
        desktop_->click(screen_button(*app, name));
        QTRY_VERIFY(frame_of(*app, name)->isVisible());
        // The search covers the whole window, so the sidebar's buttons are checked again with each
        // screen while those of the hidden screens are passed over.
        for (QPushButton* push : app->findChildren<QPushButton*>()) {
            if (!push->isVisible())
                continue;
            // In a button's text a doubled ampersand is drawn as one, so the width is measured on
            // the text as shown.
            const QString text = push->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
            QVERIFY2(push->width() >= push->fontMetrics().horizontalAdvance(text) &&
                         push->height() >= push->fontMetrics().height(),
                     qPrintable(push->objectName()));
        }
        for (QLineEdit* entry : app->findChildren<QLineEdit*>()) {
            if (entry->isVisible())
                QVERIFY2(entry->height() >= entry->fontMetrics().height(),
                         qPrintable(entry->objectName()));
        }
        // A table is judged by its default row height, so the check also holds for one without
        // rows.
        for (QTableView* table : app->findChildren<QTableView*>()) {
            if (table->isVisible())
                QVERIFY2(table->verticalHeader()->defaultSectionSize() >=
                             table->fontMetrics().height(),
                         qPrintable(table->objectName()));
        }
    }
}

// Looks at the outermost pixel in the middle of each side and expects it to stand out from the
// window's background.
void TestDesktop::edges_are_drawn_on_every_side()
{
    TempHome home;
    auto app = start_on_desktop();
    const QColor window = app->palette().color(QPalette::Window);
    // At a fractional scale a line of one logical pixel at a widget's edge can fall outside its
    // device pixels; every side must show.
    for (const char* name : {"bill_tree", "preview_box", "bill_qty_entry", "add_button"}) {
        // The picture is in device pixels, so its own width and height are used below and not the
        // widget's logical size.
        const QImage image = named<QWidget>(*app, name)->grab().toImage();
        const QPoint middle(image.width() / 2, image.height() / 2);
        // Top, bottom, left and right in that order. Pixels count from 0, so the last row is the
        // height less one.
        for (const QPoint side : {QPoint(middle.x(), 0), QPoint(middle.x(), image.height() - 1),
                                  QPoint(0, middle.y()), QPoint(image.width() - 1, middle.y())}) {
            QVERIFY2(contrast_ratio(image.pixel(side), window.rgb()) >= 3.0,
                     qPrintable(QStringLiteral("%1 at %2,%3 of %4x%5")
                                    .arg(QLatin1String(name))
                                    .arg(side.x())
                                    .arg(side.y())
                                    .arg(image.width())
                                    .arg(image.height())));
        }
    }
}

// Checks three tables with one helper: columns fit their contents, and the name column, where
// there is one, takes the rest.
void TestDesktop::name_columns_take_the_spare_width()
{
    TempHome home;
    seed_menu({{"Masala Dosa Special", 120.5}, {"Tea", 10}});
    auto app = start_on_desktop();
    ring_up(*app, QStringLiteral("Masala Dosa Special"), QStringLiteral("1"));
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("12"));

    // The column number tells which one may stretch; -1 means none, and then only the fit of the
    // columns and the row heights are checked. The size hint is asked for through the base class,
    // where it is public, as QTableView makes it protected.
    const auto check_columns = [](QTableView* table, int name_column) {
        QHeaderView* header = table->horizontalHeader();
        int total = 0;
        for (int column = 0; column < header->count(); ++column) {
            total += header->sectionSize(column);
            // The name column adds to the total but is spared the exact fit, since it gets
            // whatever width is left.
            if (column == name_column)
                continue;
            // As wide as heading and contents need, and no wider.
            const int needed =
                std::max(header->sectionSizeHint(column),
                         static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column));
            QCOMPARE(header->sectionSize(column), needed);
        }
        if (name_column >= 0) {
            // Equal widths mean neither a gap at the right nor columns running out of view.
            QCOMPARE(total, table->viewport()->width());
            for (int column = 0; column < header->count(); ++column) {
                if (column != name_column)
                    QVERIFY(header->sectionSize(name_column) > header->sectionSize(column));
            }
        }
        // A row less than two text heights tall cannot hold a wrapped name.
        for (int row = 0; row < table->model()->rowCount(); ++row)
            QVERIFY(table->rowHeight(row) < 2 * table->fontMetrics().height());
        QVERIFY(!table->wordWrap());
    };
    QTRY_VERIFY(named<QTableView>(*app, "bill_tree")->isVisible());
    check_columns(named<QTableView>(*app, "bill_tree"), 0);
    // The longest name is shown whole where the screen leaves room.
    const int name_width = named<QTableView>(*app, "bill_tree")->horizontalHeader()->sectionSize(0);
    QVERIFY(name_width >= named<QTableView>(*app, "bill_tree")
                              ->fontMetrics()
                              .horizontalAdvance(QStringLiteral("Masala Dosa Special")));

    desktop_->click(screen_button(*app, QStringLiteral("menu")));
    QTRY_VERIFY(named<QTableView>(*app, "menu_tree")->isVisible());
    // Here the names stand in the second column, after one that must fit its contents.
    check_columns(named<QTableView>(*app, "menu_tree"), 1);
    desktop_->click(screen_button(*app, QStringLiteral("history")));
    QTRY_VERIFY(named<QTableView>(*app, "history_tree")->isVisible());
    check_columns(named<QTableView>(*app, "history_tree"), -1);
}

void TestDesktop::confirmation_shows_its_title_whole()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_on_desktop();
    MessageBoxWatcher confirmations;
    // Filled while the confirmation is open, because once Enter has closed it there is no frame
    // left to measure.
    QRect frame;
    confirmations.respond = [&](QMessageBox* box) {
        // Must come before the key press below, which closes the box.
        frame = desktop_->frame_on_screen(box);
        desktop_->key("Return");
    };
    ring_up_by_keys(*desktop_, *app, QStringLiteral("Tea"), QStringLiteral("1"));
    desktop_->click(button(app.get(), QStringLiteral("Print & Save")));
    QTRY_COMPARE(confirmations.shown, 1);
    QCOMPARE(confirmations.title, QStringLiteral("Success"));
    QCOMPARE(confirmations.text, QStringLiteral("Bill Saved"));
    // A frame that was never measured has no width and fails here.
    QVERIFY2(frame.width() >= 240, qPrintable(QString::number(frame.width())));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(frame));
}

// Photographs each control with the focus and again without it, and compares the two pictures.
void TestDesktop::keyboard_focus_is_clearly_visible()
{
    TempHome home;
    auto app = start_on_desktop();
    QScreen* screen = QGuiApplication::primaryScreen();
    for (const QString& name : screen_names) {
        desktop_->click(screen_button(*app, name));
        QTRY_VERIFY(frame_of(*app, name)->isVisible());
        QList<QWidget*> controls;
        // Takes only what Tab can reach. A widget directly inside a combo box is left out, as the
        // box itself is on the list and stands for both.
        for (QWidget* control : frame_of(*app, name)->findChildren<QWidget*>()) {
            if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus) &&
                !qobject_cast<QComboBox*>(control->parentWidget()))
                controls << control;
        }
        for (QWidget* control : controls) {
            const QByteArray which = control->objectName().toUtf8();
            QVERIFY2(tab_to(*desktop_, control), which.constData());
            // Used for both pictures, so that they cover the same part of the screen and can be
            // compared point by point.
            const QRect where = desktop_->on_screen(control);
            app->repaint(); // drawn and sent to the server before the server is read
            const QImage focused =
                screen->grabWindow(0, where.x(), where.y(), where.width(), where.height())
                    .toImage();
            // Moves the focus on, and the wait below makes sure it has left before the second
            // picture is taken.
            desktop_->key("Tab");
            QTRY_VERIFY(!control->hasFocus());
            app->repaint();
            const QImage unfocused =
                screen->grabWindow(0, where.x(), where.y(), where.width(), where.height())
                    .toImage();
            QVERIFY2(focus_shows_as_a_ring(focused, unfocused), which.constData());
        }
    }
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
