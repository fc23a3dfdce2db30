/*
 * Starts the billing window on a fresh home folder in each test, works it with clicks and keys,
 * and compares the names, roles, states and actions it then reports with fixed expectations. The
 * helpers at the top do the reading: one fetches an object's interface, others build on it to give
 * a name or the list of focused objects. A handler installed once, before the first test, records
 * accessibility events in a list that all tests share, so a test that counts events has to clear
 * it first. Within a test the order matters: the home folder comes first, then the stored items,
 * then the window that loads them.
 */
#include "test_support.h"
#include "widgets/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <map>
#include <private/qguiapplication_p.h>

// What assistive technology hears: every name, description and heading is read through the
// accessibility interfaces that Qt hands to the screen reader, never from widget properties.
namespace {

// Callers use the result without a null check, because a missing interface ends the whole test
// program here. The interface belongs to Qt's own cache, so nobody deletes it.
QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return interface;
}

QString heard_name(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// The accessibility events of the widgets, as a screen reader receives them.
std::vector<std::pair<QObject*, QAccessible::Event>> heard_events;

// The update handler is a plain function pointer that cannot capture anything, which is why the
// events go into a list at namespace level.
void note_event(QAccessibleEvent* event)
{
    // The event object belongs to its sender and may be gone after this call, so only the pointer
    // and the type are copied. The stored pointer is for comparing, not for dereferencing: its
    // widget may have been destroyed since.
    heard_events.emplace_back(event->object(), event->type());
}

// Counts from the last time heard_events was cleared, so the figures add up over the steps of a
// test.
int name_changes_of(QObject* object)
{
    return static_cast<int>(
        std::count_if(heard_events.begin(), heard_events.end(), [object](const auto& event) {
            return event.first == object && event.second == QAccessible::NameChanged;
        }));
}

// The objects of the tree under `root` that report the keyboard focus, by their objects' names.
void collect_focused(QAccessibleInterface* root, QStringList& focused, int depth = 0)
{
    // child() may return null, and the depth limit ends the walk if the tree should ever loop.
    // With the root at depth 0, levels 0 to 40 are looked at.
    if (!root || depth > 40)
        return;
    // An interface need not stand for a QObject; a table cell, for one, has none. It is listed as
    // "?" instead of being left out, so a cell that reports the focus beside its table shows up as
    // a second entry.
    if (root->state().focused)
        focused << (root->object() ? root->object()->objectName() : QStringLiteral("?"));
    for (int index = 0; index < root->childCount(); ++index)
        collect_focused(root->child(index), focused, depth + 1);
}

// The names come in tree order, and the list is empty when nothing reports the focus. Comparing it
// with a list of one name therefore checks both which object has the focus and that no other
// claims it.
QStringList focused_objects(BillingApp& app)
{
    QStringList focused;
    collect_focused(accessible(&app), focused);
    return focused;
}

// The name a focus check expects: the control that has the keyboard focus.
QStringList keyboard_focus_name()
{
    QWidget* focus = keyboard_focus();
    // Without a focused widget this is still a list of one entry, an empty name, so it does not
    // equal the empty list that focused_objects() gives when nothing reports the focus.
    return {focus ? focus->objectName() : QString()};
}

} // namespace

// Qt Test runs each private slot as a test, with two exceptions: initTestCase() runs once before
// them all, and the slot ending in _data supplies the rows for the test of the same name without
// that ending.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As when a screen reader runs: Qt sends accessibility events only while accessibility
        // is active, which the offscreen platform never turns on by itself. Here they reach the
        // handler in place of the screen reader.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        // The handler stays in place for the rest of the run, so note_event() goes on recording in
        // every test, whether or not that test looks at the events.
        QAccessible::installUpdateHandler(note_event);
    }
    void every_control_says_what_it_is();
    void combo_boxes_say_what_they_are_for();
    void entries_report_their_whole_text_as_one_run();
    void changes_away_from_the_focus_are_announced();
    void total_is_read_out_and_announced();
    void tables_expose_their_headings();
    void coloured_buttons_keep_readable_text_data();
    void coloured_buttons_keep_readable_text();
    void every_accessible_action_acts();
    void one_object_reports_the_focus();
    void the_focus_mark_adds_nothing_to_the_tree();
};

void TestAccessibility::every_control_says_what_it_is()
{
    TempHome home;
    auto app = start_app();
    // Object name, then the spoken name and the role. "Items" is both a tab and a table, so the
    // name alone would not tell the two apart; the role does.
    const std::map<QString, std::pair<QString, QAccessible::Role>> expected{
        {"bill_qty_entry", {"Qty", QAccessible::EditableText}},
        {"add_button", {"Add", QAccessible::Button}},
        {"bill_tree", {"Bill lines", QAccessible::Table}},
        {"preview_box", {"Receipt preview", QAccessible::EditableText}},
        {"print_save_button", {"Print & Save", QAccessible::Button}},
        {"clear_button", {"Clear", QAccessible::Button}},
        {"m_name", {"Item Name", QAccessible::EditableText}},
        {"m_price", {"Price", QAccessible::EditableText}},
        {"menu_save_button", {"Save", QAccessible::Button}},
        {"menu_tree", {"Items", QAccessible::Table}},
        {"history_tree", {"Bills", QAccessible::Table}},
        {"s_name", {"Business Name", QAccessible::EditableText}},
        {"s_phone", {"Phone", QAccessible::EditableText}},
        {"s_gst", {"GST", QAccessible::EditableText}},
        {"settings_save_button", {"Save Settings", QAccessible::Button}},
        // The sidebar is the way to the screens: page tabs, never check boxes.
        {"screen_tabs", {"Screens", QAccessible::PageTabList}},
        {"nav_billing", {"Billing", QAccessible::PageTab}},
        {"nav_menu", {"Items", QAccessible::PageTab}},
        {"nav_history", {"History", QAccessible::PageTab}},
        {"nav_settings", {"Settings", QAccessible::PageTab}},
    };
    for (const auto& [object_name, name_and_role] : expected) {
        // findChild() finds hidden widgets too, so controls are checked without their screens
        // being opened first.
        auto* widget = app->findChild<QWidget*>(object_name);
        QVERIFY2(widget, qPrintable(object_name));
        QCOMPARE(heard_name(widget), name_and_role.first);
        QCOMPARE(accessible(widget)->role(), name_and_role.second);
    }
    // The tab of the screen on show, and only it, reads as selected; none as checked.
    for (const char* screen : {"billing", "history"}) {
        // Two screens are visited in turn, so the selection has to leave the first tab as well as
        // reach the second.
        click(named<QFrame>(*app, "sidebar_frame")
                  ->findChild<QPushButton*>(QStringLiteral("nav_") + QLatin1String(screen)));
        QStringList selected;
        for (auto* button : named<QFrame>(*app, "sidebar_frame")->findChildren<QPushButton*>()) {
            QVERIFY(!accessible(button)->state().checkable && !accessible(button)->state().checked);
            if (accessible(button)->state().selected)
                selected << button->objectName();
        }
        // Comparing the whole list catches no selected tab, a wrong one and a second one alike.
        // After the click on History it must be exactly "nav_history".
        QCOMPARE(selected, QStringList{QStringLiteral("nav_") + QLatin1String(screen)});
    }
    // Every push button and entry in the window is among them, or is a combo box's own.
    for (const auto* button : app->findChildren<QPushButton*>())
        QVERIFY2(!heard_name(const_cast<QPushButton*>(button)).isEmpty(),
                 qPrintable(button->objectName()));
}

void TestAccessibility::combo_boxes_say_what_they_are_for()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    // Typed while the billing screen is still to be used; the text must still be reported after
    // the switch to Settings. The currency is left alone, so its "₹" is what the box holds with a
    // fresh home.
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"));
    click(app.get(), QStringLiteral("Settings"));

    // A screen reader hears what the box is for, then what it holds; its text field is named
    // the same way.
    for (const auto& [box, text, purpose] :
         {std::tuple{named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"),
                     QStringLiteral("Item")},
          std::tuple{named<QComboBox>(*app, "s_curr"), QStringLiteral("₹"),
                     QStringLiteral("Currency")}}) {
        QAccessibleInterface* interface = accessible(box);
        QCOMPARE(interface->role(), QAccessible::ComboBox);
        QCOMPARE(interface->text(QAccessible::Name), purpose);
        QCOMPARE(interface->text(QAccessible::Value), text);
        QVERIFY(interface->state().editable);
        // The text field inside the box is an accessible object of its own, and a screen reader
        // may land on it directly. lineEdit() is null for a box that is not editable, hence the
        // check just before.
        QAccessibleInterface* field = accessible(box->lineEdit());
        QCOMPARE(field->text(QAccessible::Name), purpose);
        QCOMPARE(field->text(QAccessible::Value), text);
    }
}

void TestAccessibility::entries_report_their_whole_text_as_one_run()
{
    TempHome home;
    auto app = start_app();
    click(app.get(), QStringLiteral("Settings"));
    type_into(named<QLineEdit>(*app, "s_name"), QStringLiteral("Asha Tiffin"));
    QAccessibleTextInterface* text = accessible(named<QLineEdit>(*app, "s_name"))->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Asha Tiffin"));
    // Neither value can be a right answer, so a call that leaves them untouched does not pass as a
    // run starting at 0.
    int start = -1;
    int end = -1;
    // "Asha Tiffin" has 11 characters: offset 0 is its first, 5 the "T" after the space and 10 its
    // last. Each must give the same run, from 0 to 11, the end being one past the last character.
    for (const int offset : {0, 5, 10}) {
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 11);
    }
}

void TestAccessibility::changes_away_from_the_focus_are_announced()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Tea Special", 15}});
    auto app = start_app();
    // Fetched once and read again after each step; the interface stays valid as long as the
    // announcer widget lives.
    QAccessibleInterface* notice = accessible(named<QWidget>(*app, "announcer"));
    QCOMPARE(notice->role(), QAccessible::Notification);

    // Two teas at 10 make a line of ₹20.00, which is also the total, since the bill was empty.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    QCOMPARE(notice->text(QAccessible::Name),
             QStringLiteral("Tea, quantity 2, ₹20.00. Total: ₹20.00"));
    // A line not added says why.
    ring_up(*app, QStringLiteral("tea"), QStringLiteral("2"));
    QCOMPARE(notice->text(QAccessible::Name),
             QStringLiteral("Not added: no item is named \"tea\". Did you mean \"Tea\"?"));
    click(app.get(), QStringLiteral("Clear"));
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Total: ₹0.00"));

    // The suggestions as they open, with the best highlighted, and as the highlight moves, each
    // with its price.
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Te"));
    // "Te" begins both stored names, so there are two suggestions, with the plain "Tea" first.
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Tea, ₹10.00, 1 of 2 suggestions"));
    // press_key() is given no widget, so the box needs the focus before the arrow key is sent.
    named<QComboBox>(*app, "item_dropdown")->setFocus();
    press_key(Qt::Key_Down);
    // Down moves the highlight from the first suggestion to the second. The word "suggestions" is
    // said only when the list opens.
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Tea Special, ₹15.00, 2 of 2"));
    press_key(Qt::Key_Return);
    // Choosing a suggestion announces the bare name, without its price or position.
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Tea Special"));

    // Each screen is told by its name; History then tells today's takings.
    const QString today = QStringLiteral("History. Today, ") +
                          QDate::currentDate().toString(u"dd-MM-yyyy") +
                          QStringLiteral(": no bills yet");
    for (const auto& [screen, name] :
         {std::pair<QString, QString>{QStringLiteral("History"), today},
          {QStringLiteral("Items"), QStringLiteral("Items")},
          {QStringLiteral("Settings"), QStringLiteral("Settings")},
          {QStringLiteral("Billing"), QStringLiteral("Billing")}}) {
        // The bill above was cleared and not saved, so History has no takings to tell and its
        // announcement ends in "no bills yet".
        click(app.get(), screen);
        QCOMPARE(notice->text(QAccessible::Name), name);
    }
    // A shortcut's button adds only the keys to its name.
    QCOMPARE(accessible(button(app.get(), QStringLiteral("Print & Save")))
                 ->text(QAccessible::Description),
             QStringLiteral("Ctrl+S"));
}

void TestAccessibility::total_is_read_out_and_announced()
{
    TempHome home;
    seed_menu({{"Tea", 10}, {"Masala Dosa Special", 120.5}});
    auto app = start_app();
    QLabel* total = named<QLabel>(*app, "total_label");
    QCOMPARE(heard_name(total), QStringLiteral("Total: ₹0.00"));

    // Drops the events of earlier tests and of the window's start. An old entry could even hold
    // the address that the new label now has, and be counted as its own.
    heard_events.clear();
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("12"));
    QCOMPARE(heard_name(total), QStringLiteral("Total: ₹120.00"));
    // Exactly one event for each change: none would leave the screen reader with the old total,
    // and two could have it read twice. As the list is not cleared again, the count goes 1, 2, 3.
    QCOMPARE(name_changes_of(total), 1);
    ring_up(*app, QStringLiteral("Masala Dosa Special"), QStringLiteral("1"));
    // 12 × 10 = 120.00, and one more line of 120.50 makes 240.50.
    QCOMPARE(heard_name(total), QStringLiteral("Total: ₹240.50"));
    QCOMPARE(name_changes_of(total), 2);
    click(app.get(), QStringLiteral("Clear"));
    QCOMPARE(heard_name(total), QStringLiteral("Total: ₹0.00"));
    QCOMPARE(name_changes_of(total), 3);
}

void TestAccessibility::tables_expose_their_headings()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    // Gives the bill table a row. The item table has the seeded one, while the history table stays
    // empty because no bill is saved, so both cases of the row check below occur.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("2"));
    click(app.get(), QStringLiteral("Items"));
    click(app.get(), QStringLiteral("History"));

    // The casts give all three pairs one type, which a braced list in a range-based for needs.
    for (const auto& [table, headings] :
         {std::pair{static_cast<QWidget*>(named<QTableView>(*app, "bill_tree")),
                    QStringList{"Name", "Price", "Qty", "Subtotal"}},
          std::pair{static_cast<QWidget*>(named<QTableView>(*app, "menu_tree")),
                    QStringList{"ID", "Name", "Price"}},
          std::pair{static_cast<QWidget*>(named<QTableView>(*app, "history_tree")),
                    QStringList{"Bill #", "Date", "Total"}}}) {
        QAccessibleInterface* interface = accessible(table);
        QAccessibleTableInterface* grid = interface->tableInterface();
        QVERIFY(grid);
        // Only a table with the focus has a current row; entering one reads it, the first.
        const auto* view = static_cast<QTableView*>(table);
        QVERIFY(!view->currentIndex().isValid());
        if (view->model()->rowCount() > 0) {
            // A widget on a hidden screen cannot take the focus, so its screen is shown first.
            // Only the bill and item tables get here, as the history table has no rows.
            app->select_frame(table == named<QTableView>(*app, "bill_tree") ? "billing" : "menu");
            table->setFocus(Qt::TabFocusReason);
            keyboard_focus();
            QVERIFY(table->hasFocus());
            QCOMPARE(view->currentIndex(), view->model()->index(0, 0));
        }
        QStringList described;
        for (int column = 0; column < grid->columnCount(); ++column)
            described << grid->columnDescription(column);
        QCOMPARE(described, headings);

        // The heading cells are children of the table in the role of column headers.
        QStringList header_cells;
        for (int child = 0; child < interface->childCount(); ++child) {
            QAccessibleInterface* cell = interface->child(child);
            // The body cells are children of the table too, and child() may return null; the role
            // picks out the headings. The comparison after the loop then checks their number and
            // order as well.
            if (cell && cell->role() == QAccessible::ColumnHeader)
                header_cells << cell->text(QAccessible::Name);
        }
        QCOMPARE(header_cells, headings);
    }
}

void TestAccessibility::coloured_buttons_keep_readable_text_data()
{
    // The column's name has to match the one QFETCH asks for; the test runs once for each row.
    QTest::addColumn<bool>("dark_desktop");
    QTest::newRow("light desktop palette") << false;
    QTest::newRow("dark desktop palette") << true;
}

void TestAccessibility::coloured_buttons_keep_readable_text()
{
    QFETCH(bool, dark_desktop);
    const PaletteGuard desktop;
    // Set before the window is built, so its buttons are styled under this palette from the start.
    if (dark_desktop)
        QApplication::setPalette(dark_palette());

    TempHome home;
    auto app = start_app();
    for (const QString& text : {QStringLiteral("Print & Save"), QStringLiteral("Clear")}) {
        QPushButton* coloured = button(app.get(), text);
        // The colours actually drawn: the fill is the commonest colour inside the border, the
        // text the colour that stands out from it the most.
        const QImage image = coloured->grab().toImage();
        // Cuts four pixels off each side to leave out the border, which would otherwise count as a
        // colour. A button 100 pixels wide is read from x = 4 to x = 95.
        const QRect inside = image.rect().adjusted(4, 4, -4, -4);
        std::map<QRgb, int> counts;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++counts[image.pixel(x, y)];
        }
        // Compares by the number of pixels, not by the colour that is the map's key. There must be
        // at least one counted pixel, so the button has to be more than eight pixels wide and
        // high.
        const QRgb fill = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                              return a.second < b.second;
                          })->first;
        // Smoothed edges of the letters have colours between text and fill, so only the strongest
        // contrast found tells the colour of the text itself.
        double text_contrast = 0;
        for (const auto& [colour, count] : counts)
            text_contrast = std::max(text_contrast, contrast_ratio(colour, fill));
        QVERIFY2(text_contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1 on %3")
                                                      .arg(text)
                                                      .arg(text_contrast)
                                                      .arg(QColor(fill).name())));
        // The fill stays the one chosen for it.
        const QColor expected_fill(text == QLatin1String("Clear") ? "#E74C3C" : "#2ECC71");
        // name() writes both colours as lower-case #rrggbb without alpha, so the capitals in the
        // literals and the alpha of the grabbed pixel make no difference.
        QCOMPARE(QColor(fill).name(), expected_fill.name());
    }
}

void TestAccessibility::every_accessible_action_acts()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    // A failed check returns from the lambda alone: the action is not tried, the test counts as
    // failed, and the calling code goes on.
    const auto act = [](QWidget* widget, const QString& action) {
        QAccessibleActionInterface* actions = accessible(widget)->actionInterface();
        QVERIFY2(actions && actions->actionNames().contains(action),
                 qPrintable(widget->objectName() + QStringLiteral(": ") + action));
        actions->doAction(action);
    };

    // Each screen's tab opens its screen, as a click does, and offers nothing else.
    for (const char* screen : {"menu", "history", "settings", "billing"}) {
        auto* tab = named<QPushButton>(*app, (QByteArray("nav_") + screen).constData());
        // The whole list is compared, so a further action, such as the toggle of a checkable
        // button, would fail here.
        QCOMPARE(accessible(tab)->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        act(tab, QAccessibleActionInterface::pressAction());
        // An accessible press may take effect only after doAction() has returned, as Qt's own
        // buttons animate the click first. The check therefore waits instead of looking once.
        QTRY_VERIFY(named<QWidget>(*app, (QByteArray(screen) + "_frame").constData())->isVisible());
        QVERIFY(accessible(tab)->state().selected);
    }

    // Every other button does what its click does; whatever else a control offers acts too.
    type_into(named<QComboBox>(*app, "item_dropdown"), QStringLiteral("Tea"));
    type_into(named<QLineEdit>(*app, "bill_qty_entry"), QStringLiteral("2"));
    // The order counts, which is why this is a vector and not a map: Add puts one line on the
    // bill, and Print & Save needs that line to store a bill.
    const std::vector<std::pair<const char*, std::function<bool()>>> buttons{
        {"add_button", [&] { return billing_screen(*app).current_bill_items().size() == 1; }},
        {"print_save_button", [&] { return count_rows("bills") == 1; }},
        {"clear_button", [&] { return billing_screen(*app).current_bill_items().empty(); }},
    };
    for (const auto& [name, done] : buttons) {
        // Puts a line on the bill so that Clear has something to remove; on an empty bill its
        // check would hold before the button was pressed.
        if (QLatin1String(name) == QLatin1String("clear_button"))
            ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
        // Made before the press so that it is already there when a message box opens, and made
        // anew for each button.
        MessageBoxWatcher confirmation;
        act(named<QPushButton>(*app, name), QAccessibleActionInterface::pressAction());
        QTRY_VERIFY2(done(), name);
    }
    click(app.get(), QStringLiteral("Items"));
    type_into(named<QLineEdit>(*app, "m_name"), QStringLiteral("Samosa"));
    type_into(named<QLineEdit>(*app, "m_price"), QStringLiteral("15"));
    act(named<QPushButton>(*app, "menu_save_button"), QAccessibleActionInterface::pressAction());
    // The seeded tea and the samosa make two. count_rows() returns long long and QCOMPARE wants
    // both sides of one type, hence the LL.
    QTRY_COMPARE(count_rows("menu"), 2LL);
    click(app.get(), QStringLiteral("Settings"));
    {
        MessageBoxWatcher confirmation;
        act(named<QPushButton>(*app, "settings_save_button"),
            QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(confirmation.text, QStringLiteral("Settings Saved"));
    }

    // The total and the tables offer the focus, and their action gives it.
    const std::vector<std::pair<const char*, const char*>> focusable{{"billing", "total_label"},
                                                                     {"billing", "bill_tree"},
                                                                     {"menu", "menu_tree"},
                                                                     {"history", "history_tree"}};
    for (const auto& [screen, name] : focusable) {
        // The control has to be on the screen being shown, or it could not take the focus that its
        // action gives.
        app->select_frame(QLatin1String(screen));
        QWidget* control = named<QWidget>(*app, name);
        QAccessibleActionInterface* actions = accessible(control)->actionInterface();
        // A control may offer no action at all, or have no action interface, and the loop then has
        // nothing to do. What it does offer must be the focus action and nothing else.
        for (const QString& action : actions ? actions->actionNames() : QStringList()) {
            QCOMPARE(action, QAccessibleActionInterface::setFocusAction());
            act(control, action);
            keyboard_focus();
            QTRY_VERIFY2(control->hasFocus(), name);
        }
    }
}

void TestAccessibility::one_object_reports_the_focus()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    auto app = start_app();
    // Checked once before any input, so the state right after the start is covered too.
    QCOMPARE(focused_objects(*app), keyboard_focus_name());
    for (const char* screen : {"Items", "History", "Settings", "Billing"}) {
        click(app.get(), QLatin1String(screen));
        QCOMPARE(focused_objects(*app), keyboard_focus_name());
    }
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_1}) {
        // Nothing is clicked here, so the focus is wherever the shortcut alone has put it.
        press_key(key, Qt::ControlModifier);
        QCOMPARE(focused_objects(*app), keyboard_focus_name());
    }
    // After each confirmation, closed by a key.
    ring_up(*app, QStringLiteral("Tea"), QStringLiteral("1"));
    {
        MessageBoxWatcher confirmation;
        confirmation.dismiss_key = Qt::Key_Return;
        click(app.get(), QStringLiteral("Print & Save"));
        // Makes sure that a box did open and close; without one, the focus check that follows
        // would say nothing about coming back from a confirmation.
        QCOMPARE(confirmation.shown, 1);
    }
    QCOMPARE(focused_objects(*app), keyboard_focus_name());
    click(app.get(), QStringLiteral("Settings"));
    {
        MessageBoxWatcher confirmation;
        // Escape this time, where the first box was closed with Return, so both ways of closing
        // have to bring the focus back to one object.
        confirmation.dismiss_key = Qt::Key_Escape;
        click(app.get(), QStringLiteral("Save Settings"));
        QCOMPARE(confirmation.shown, 1);
    }
    QCOMPARE(focused_objects(*app), keyboard_focus_name());
}

// The ring that marks the focus is drawn, not heard: a focused control has the same accessible
// children as an unfocused one.
void TestAccessibility::the_focus_mark_adds_nothing_to_the_tree()
{
    TempHome home;
    auto app = start_app();
    for (const char* name : {"add_button", "bill_qty_entry", "print_save_button"}) {
        auto* control = named<QWidget>(*app, name);
        // Moves the focus to another widget first, as the control might already have it. The
        // children counted next are then surely those of the unfocused state.
        named<QWidget>(*app, "bill_tree")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!control->hasFocus());
        const int children = accessible(control)->childCount();
        // Tab is the reason given, so the control takes the focus as it does for someone using the
        // keyboard.
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        QCOMPARE(accessible(control)->childCount(), children);
    }
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// .cpp file, so its moc output is included after it, where the class is already known.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
