#pragma once

#include "store_support.h"
#include "widgets/action_runner.h"
#include "widgets/announcer.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

// What every test of the widgets, the screens and the window needs: widgets found as a tool
// finds them, clicks and keys as a user gives them, message boxes answered as a user answers
// them, and colours measured.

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
// the tests do not depend on how the window keeps its widgets. Stops the test when there is none.
template <typename Widget> Widget* named(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!found)
        qFatal("the window has no %s named %s", Widget::staticMetaObject.className(), name);
    return found;
}

// The model of the table view named `table`.
QAbstractItemModel* model_of(const QWidget& window, const char* table);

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

// Every text of the window's own that a person sees or hears: labels, buttons, placeholders,
// accessible names and descriptions, tooltips and table headings; not what the shop stored or
// typed, nor the customer's receipt.
QStringList words_shown(const QWidget& window);
// The English words `text` holds, but those every language keeps: the program's name, GST, the
// keys, and the names the tests store ("Tea", "My Business").
QStringList english_words_in(const QString& text);

// A screen's surroundings, in place of the window: a home of its own with the shop's file made,
// and a window holding the screen, with the runner of its actions and the announcer.
struct ScreenHost {
    ScreenHost();
    // Hides the window while the screen's surroundings are still there: the focus leaves the
    // screen as the window hides, and the screen may act on that.
    ~ScreenHost();
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;
    // Puts `screen` into the window, and shows both.
    template <typename Screen> Screen* show(Screen* screen)
    {
        window.layout()->addWidget(screen);
        screen->show();
        show_window();
        return screen;
    }
    void show_window();

    TempHome home;
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    ActionRunner actions{&window};
    Announcer announcer{&window};
};
