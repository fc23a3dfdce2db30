/*
 * Lets tests work a window with clicks and keys as a user would, and reads back what it shows.
 * Keys meant for whichever widget has the focus go through keyboard_window, which first makes the
 * right window active; type_into sends its keys straight to one entry instead. MessageBoxWatcher
 * answers message boxes from a timer while the code that opened them waits. A button or window
 * that is needed and missing ends the program through qFatal.
 */
#include "widget_support.h"

#include "store/database.h"
#include "store/schema.h"
#include "widgets/translations.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <cmath>

QAbstractItemModel* model_of(const QWidget& window, const char* table)
{
    return named<QTableView>(window, table)->model();
}

// setColor without a colour group sets active, inactive and disabled alike; roles not named here
// keep their defaults.
QPalette dark_palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    palette.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::PlaceholderText, QColor(0x6e, 0x6e, 0x6e));
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    palette.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    return palette;
}

// Held for the length of a test, it puts the application's palette back even when a failed check
// returns early.
PaletteGuard::PaletteGuard()
    : saved_(QApplication::palette())
{
}

PaletteGuard::~PaletteGuard()
{
    QApplication::setPalette(saved_);
}

// Looks by accessible name, not by label, among the descendants of root, and takes the first
// match.
QPushButton* button(QWidget* root, const QString& text)
{
    for (auto* candidate : root->findChildren<QPushButton*>()) {
        if (candidate->accessibleName() == text)
            return candidate;
    }
    qFatal("no button \"%s\"", qPrintable(text));
}

namespace {

QWindow* keyboard_window();

// A click outside an open popup (the item box's own list, a context menu) closes it first.
void close_popups()
{
    bool closed = false;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        closed = true;
    }
    // A closed popup may still count as the active window, so the activation is moved back before
    // any input follows.
    if (closed)
        keyboard_window();
}

} // namespace

void click(QPushButton* button)
{
    close_popups();
    QTest::mouseClick(button, Qt::LeftButton);
}

void click(QWidget* root, const QString& button_text)
{
    click(button(root, button_text));
}

// Replaces the content of the entry. The widget has to be a line edit or an editable combo box,
// whose own line edit is then used.
void type_into(QWidget* widget, const QString& text)
{
    QLineEdit* entry = qobject_cast<QLineEdit*>(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        entry = box->lineEdit();
    close_popups(); // as the click into the entry would
    entry->setFocus();
    // Clearing by key and not by setText makes the entry report an edit by the user. An empty text
    // stops at this.
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    // Goes by code point, so a character that takes two units in a QString arrives as one key
    // press.
    for (const uint code_point : text.toUcs4()) {
        const QString key_text =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&code_point), 1);
        QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, key_text, Qt::NoModifier);
    }
}

namespace {

// The window the keyboard types into: an open modal dialog, or else the main window, which hands
// keys on to an open popup itself. The offscreen platform makes every popup the active window,
// leaves a closed one so, and leaves no window active once a dialog has closed; a desktop keeps
// the main window active, and so does this.
QWindow* keyboard_window()
{
    QCoreApplication::processEvents(); // activations still on their way land first
    QWidget* target = QApplication::activeModalWidget();
    // A modal dialog already found wins. Otherwise the first visible window of type Qt::Window is
    // taken, which passes over dialogs and popups.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!target && top->isVisible() && top->windowType() == Qt::Window)
            target = top;
    }
    if (!target)
        return nullptr;
    if (QApplication::activeWindow() != target && !QApplication::activePopupWidget()) {
        target->activateWindow();
        if (!QTest::qWaitForWindowActive(target))
            qWarning("the window the keyboard types into did not become active");
        QCoreApplication::processEvents();
    }
    return target->windowHandle();
}

} // namespace

QWidget* keyboard_focus()
{
    // focusWidget gives null while no window is active, so the activation is settled first.
    keyboard_window();
    return QApplication::focusWidget();
}

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = keyboard_window();
    if (!window)
        qFatal("no window has the keyboard focus");
    QTest::keyClick(window, key, modifiers);
}

void type_keys(const QString& text)
{
    for (const uint code_point : text.toUcs4()) {
        // Looked up again for each character, as a key may open or close a dialog and so move the
        // keyboard elsewhere.
        QWindow* window = keyboard_window();
        if (!window)
            qFatal("no window has the keyboard focus");
        const QString key_text =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&code_point), 1);
        const auto key =
            code_point < 0x80 ? QTest::asciiToKey(static_cast<char>(code_point)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, key, key_text, Qt::NoModifier);
    }
}

QString cell(const QAbstractItemModel* model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

// The contrast ratio of WCAG, from 1 for equal colours to 21 for black and white: (1 + 0.05) / (0
// + 0.05). The order of the colours does not matter, and alpha is ignored.
double contrast_ratio(QRgb first, QRgb second)
{
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            // Undoes the sRGB curve, as light adds up only in linear values: a channel of 128 is
            // 0.502 and becomes about 0.216.
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
               0.0722 * linear(qBlue(colour));
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// Asks for as many clearly changed pixels as a border about one pixel thick: an image of 100 by 30
// needs 260, and its outermost ring has 256. Both images must have the same size.
bool focus_shows_as_a_ring(const QImage& focused, const QImage& unfocused)
{
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            changed += contrast_ratio(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0;
    }
    return changed >= 2 * (focused.width() + focused.height());
}

// A box shown with exec() holds up the code that opened it but still lets timers run, so the
// watcher has to exist before the step that opens the box.
MessageBoxWatcher::MessageBoxWatcher(std::function<void()> on_shown)
    : on_shown_(std::move(on_shown))
{
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    timer_.start(10);
}

void MessageBoxWatcher::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With respond set, a box waits for a later poll until it is active, and one already handed
    // over is not handled again.
    if (!box || !box->isVisible() || box == responded_to_ || (respond && !box->isActiveWindow()))
        return;
    // The key pressed on an earlier poll did not close this box. That is noted for the test, and a
    // click on Ok lets it go on.
    if (box == dismissed_) {
        key_left_it_open = true;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return;
    }
    ++shown;
    title = box->windowTitle();
    text = box->text();
    details = box->informativeText();
    texts.append(text);
    if (on_shown_)
        on_shown_();
    if (respond) {
        // Set before the call, so a box that respond leaves open is not passed to it again.
        responded_to_ = box;
        respond(box);
        return;
    }
    // Key_unknown stands for closing by mouse. The button whose text equals answer is clicked, or
    // else Ok; with neither, Escape is pressed.
    if (dismiss_key == Qt::Key_unknown) {
        QAbstractButton* chosen = box->button(QMessageBox::Ok);
        for (QAbstractButton* offered : box->buttons()) {
            if (!answer.isEmpty() && offered->text() == answer)
                chosen = offered;
        }
        if (chosen)
            QTest::mouseClick(chosen, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // Noted before the key is pressed, so the next poll can tell that the box outlived it.
    dismissed_ = box;
    if (!QTest::qWaitForWindowActive(box))
        qWarning("the message box never became the active window");
    press_key(dismiss_key);
}

ScreenHost::ScreenHost()
{
    // The words the program would show on this desktop.
    install_translations(QLocale::system());
    init_db(shop_file());
}

ScreenHost::~ScreenHost()
{
    window.hide();
}

void ScreenHost::show_window()
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
}

// Gathers the program's own words from the window's descendants, visible or not, and passes over
// what users enter: an entry gives its placeholder and not its text, a table its headers and not
// its cells.
QStringList words_shown(const QWidget& window)
{
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->inherits("QPlainTextEdit"))
            continue;
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* entry = qobject_cast<const QLineEdit*>(widget))
            texts << entry->placeholderText();
        if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            const QAbstractItemModel* model = table->model();
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->headerData(column, Qt::Horizontal).toString();
        }
        if (const auto* tree = qobject_cast<const QTreeView*>(widget);
            tree && tree->model() && !tree->isHeaderHidden()) {
            for (int column = 0; column < tree->model()->columnCount(); ++column)
                texts << tree->model()->headerData(column, Qt::Horizontal).toString();
        }
        // A box of fixed choices shows words of the program's; an editable one, the shop's.
        if (const auto* box = qobject_cast<const QComboBox*>(widget); box && !box->isEditable()) {
            for (int choice = 0; choice < box->count(); ++choice)
                texts << box->itemText(choice);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Finds the Latin words left in a text, apart from those in kept. Single letters pass, and case
// counts: "GST Total x" gives "Total".
QStringList english_words_in(const QString& text)
{
    static const QStringList kept{QStringLiteral("Tillvane"), QStringLiteral("TILLVANE"),
                                  QStringLiteral("GST"),      QStringLiteral("Ctrl"),
                                  QStringLiteral("Tea"),      QStringLiteral("tea"),
                                  QStringLiteral("My"),       QStringLiteral("Business")};
    QStringList english;
    const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        if (!kept.contains(match.captured()))
            english << match.captured();
    }
    return english;
}
