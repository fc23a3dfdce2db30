#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class BillingApp;
class MessageBoxWatcher;
class QWidget;
struct _XDisplay;

// Waits until `ready` holds, or `milliseconds` have passed, and says whether it holds. The event
// loop runs all the while, unlike in QTest::qWaitFor, which sleeps 10 ms between its rounds: a
// screen reader asks the program about each change in many calls, one after another, and each of
// them would wait out such a sleep.
bool wait_until(const std::function<bool()>& ready, int milliseconds);

// The program as start_app() starts it, once its window is the active one.
std::unique_ptr<BillingApp> start_on_desktop();

class XDesktop;

// Has `watcher` answer each message box as a user does: Return, through the X server, once the
// box has the keyboard.
void answer_by_return(MessageBoxWatcher& watcher, XDesktop& desktop);

// The desktop as the X server has it: input sent through the XTEST extension, as a mouse and a
// keyboard would send it (so window-manager focus and Qt's mouse grabs take part), and windows'
// places read from the server, frame and all, since Qt's own idea of a window's position under a
// window manager can be wrong. Each click and key returns once the program has received it, as a
// person's next move comes after the program has seen the last.
class XDesktop : public QObject {
public:
    XDesktop();
    ~XDesktop() override;
    Q_DISABLE_COPY_MOVE(XDesktop)

    // A left click at the centre of `widget`, or at `local` within it.
    void click(const QWidget* widget);
    void click(const QWidget* widget, QPoint local);
    // One key, by its X name ("Return", "KP_Enter", "Tab", "Down"), with Shift, Control or Alt
    // held if asked.
    void key(const char* name, bool shift = false, bool control = false, bool alt = false);
    // Printable ASCII, a key press a character.
    void type(const QString& text);
    // The key that gives `name` in the keyboard layout of the moment, and a press of it by its
    // place on the keyboard, whatever the layout has made of it since.
    unsigned char key_code(const char* name);
    void press_code(unsigned char code, bool shift = false, bool control = false, bool alt = false);
    // Makes the keyboard's layout number `group` (from 0) the one that types, as the desktop's
    // layout switch does.
    void lock_keyboard_group(int group);

    // Sends the clicks and keys that `send` makes at once, as a quick typist's keys come, without
    // waiting for the program between them; returns once the program has received them all.
    void at_once(const std::function<void()>& send);
    // The same, returning at once: for input sent from within a handler, such as while a modal
    // dialog waits, which must return before the program can go on.
    int send_at_once(const std::function<void()>& send);

    // Moves the pointer over the centre of `widget`, and leaves it there.
    void move_pointer_to(const QWidget* widget);
    // The X windows of this process that are viewable, as the server has them: each window
    // tagged with its process id, and the windows inside it, as `xdotool search --pid` and
    // `xwininfo -tree` find them.
    std::vector<unsigned long> viewable_windows();
    // Gives `window` the keyboard focus, as a tool does (`xdotool windowfocus`).
    void focus_window(unsigned long window);

    // Where `widget` lies on the screen, by the server, in logical pixels as Qt counts them.
    QRect on_screen(const QWidget* widget);
    // The top-level window of `widget` with the window manager's frame round it, in logical
    // pixels.
    QRect frame_on_screen(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Waits until the program has received one more button or key release from the server.
    void await_release(int releases_before);
    void press_keysym(unsigned long keysym, bool shift, bool control, bool alt = false);
    QPoint client_origin(const QWidget* window);
    void sync();

    _XDisplay* display_;
    int releases_ = 0;
    bool at_once_ = false;
    int sent_at_once_ = 0;
};
