#pragma once

#include "app/billing_app.h"
#include "billing/bill_lines_model.h"
#include "billing/receipt_preview.h"
#include "screens/record_table_model.h"
#include "store_support.h"

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractItemModel;

// A dark desktop theme's palette, as Adwaita's dark colours have it.
QPalette dark_palette();

// Puts the application's palette back as it was when it goes, however the test ends.
class PaletteGuard {
public:
    PaletteGuard();
    ~PaletteGuard();
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    QPalette saved_;
};

// The widget of the window named `name`, found by its object name as a tool finds it, so that
// the tests do not depend on how BillingApp keeps its widgets. Stops the test when there is none.
template <typename Widget> Widget* named(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!found)
        qFatal("the window has no %s named %s", Widget::staticMetaObject.className(), name);
    return found;
}

// The model of the table view named `table`.
QAbstractItemModel* model_of(const QWidget& window, const char* table);

// The program's window, made as the program makes it (the process prepared first), not yet
// shown.
std::unique_ptr<BillingApp> new_app();
// The program as a user starts it: constructed, shown, and its first preview drawn.
// Whether the window makes its daily copy of the file; tests that count every read and write of
// the file do without.
enum class DailyCopy { made, not_made };
std::unique_ptr<BillingApp> start_app(DailyCopy copy = DailyCopy::made);

// The push button whose text a user reads as `text`.
QPushButton* button(QWidget* root, const QString& text);
void click(QPushButton* button);
void click(QWidget* root, const QString& button_text);

// Replaces the text of an entry or an editable combo box by typing, one code point a key press.
void type_into(QWidget* widget, const QString& text);

// A key press as the keyboard delivers it: to the window that has the focus, which hands it to
// an open popup, a shortcut or its focus widget, in that order.
void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types `text` the same way, one code point a key press, wherever the focus is.
void type_keys(const QString& text);
// The widget that has the keyboard focus of the window the keyboard types into.
QWidget* keyboard_focus();

QString cell(const QAbstractItemModel* model, int row, int column);

// What the window's status line says, when the eye and a screen reader find the same; otherwise
// both, so that a comparison fails.
QString status_line_text(const BillingApp& app);

// The contrast ratio of two colours, as the Web Content Accessibility Guidelines define it:
// from 1 (the same) to 21 (black on white).
double contrast_ratio(QRgb first, QRgb second);

// Whether keyboard focus shows clearly between two pictures of a control, with and without it:
// at least as many pixels as a ring all round it change by 3:1 or more.
bool focus_shows_as_a_ring(const QImage& focused, const QImage& unfocused);

// Watches for the modal message box that a handler opens, notes what it says, runs `on_shown`
// while it is up, and dismisses it the way a user would: a click on its OK button or on the
// button named `answer`, or the key `dismiss_key` when one is set, or else `respond` once the box
// has the keyboard focus.
class MessageBoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit MessageBoxWatcher(std::function<void()> on_shown = {});

    Qt::Key dismiss_key = Qt::Key_unknown;
    // The button clicked on a box that asks, by its text; other boxes get OK.
    QString answer;
    // Answers in place of the click or key, as input through the X server does, which reaches
    // the box only once it has the keyboard focus.
    std::function<void(QMessageBox*)> respond;

    int shown = 0;
    QString title;
    QString text;
    QString details;               // the informative text under it
    QStringList texts;             // of every box shown, in order
    bool key_left_it_open = false; // the key did not close the box, so OK was clicked

private:
    void poll();

    QTimer timer_;
    std::function<void()> on_shown_;
    QPointer<QMessageBox> dismissed_;
    QPointer<QMessageBox> responded_to_;
};

// Rings up lines through the real widgets: item name and quantity typed, "Add" pressed.
void ring_up(BillingApp& app, const QString& name, const QString& qty);
