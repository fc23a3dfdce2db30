#include "widgets/keys_typed_ahead.h"

#include "widgets/x_keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

// The event that gives out the next key held.
const QEvent::Type hand_out_event = static_cast<QEvent::Type>(QEvent::registerEventType());

// Where the keyboard never comes back (the user went to another program), the keys held are
// given out after this long, and then no more held.
constexpr int longest_wait_ms = 1000;

std::unique_ptr<QKeyEvent> copy_of(const QKeyEvent& typed)
{
    auto copy = std::make_unique<QKeyEvent>(typed.type(), typed.key(), typed.modifiers(),
                                            typed.nativeScanCode(), typed.nativeVirtualKey(),
                                            typed.nativeModifiers(), typed.text(),
                                            typed.isAutoRepeat(), typed.count());
    copy->setTimestamp(typed.timestamp());
    return copy;
}

} // namespace

KeysTypedAhead::KeysTypedAhead(QMessageBox* box, QWidget* behind)
    : QObject(behind)
    , box_(box)
    , behind_(behind)
    , behind_window_(behind->window()->windowHandle())
{
    // Before the box hides: the keyboard is handed over while the box still has it.
    connect(box, &QMessageBox::buttonClicked, this, &KeysTypedAhead::start_holding);
    connect(box, &QDialog::finished, this, &KeysTypedAhead::start_holding);
}

KeysTypedAhead::~KeysTypedAhead()
{
    if (holding_)
        qApp->removeNativeEventFilter(this);
}

void KeysTypedAhead::start_holding()
{
    if (holding_ || finished_)
        return;
    holding_ = true;
    // The window is the widget's windowHandle(), never asked for by QWidget::winId(): in Qt 6.4
    // that marks the box a native widget, and a native widget turns its siblings native too,
    // which here are the main window's own children. The main window then falls apart into a
    // dozen X windows, and X hands a key to whichever of them lies under the pointer. The
    // window's own winId() below only reads the id of the window the box has once shown.
    box_window_ = box_ ? box_->windowHandle() : nullptr;
    keyboard_back_ = QGuiApplication::focusWindow() == behind_window_;
    qApp->installEventFilter(this);
    if (on_x_server() && box_window_ && behind_window_) {
        box_x_window_ = box_window_->winId();
        behind_x_window_ = behind_window_->winId();
        qApp->installNativeEventFilter(this);
    }
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && focused == behind_window_)
            keyboard_is_back();
    });
    QTimer::singleShot(longest_wait_ms, this, &KeysTypedAhead::keyboard_is_back);
    give_x_keyboard_to(behind_window_);
}

bool KeysTypedAhead::nativeEventFilter(const QByteArray& eventType, void* message,
                                       qintptr* /*result*/)
{
    // Qt 6.4 destroys the box's X window as the box closes, and drops the keys it reads after
    // that, being for a window it no longer knows. Addressed to the window behind, they arrive
    // there as those the server sends once the keyboard has moved.
    readdress_x_key(eventType, message, box_x_window_, behind_x_window_);
    return false;
}

bool KeysTypedAhead::ours(const QObject* window) const
{
    return window && (window == box_window_ || window == behind_window_);
}

bool KeysTypedAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (!holding_)
        return false;
    const QEvent::Type type = event->type();
    const bool key =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    // Only what the window system delivers: the keys given out come back through here, sent to
    // a widget.
    if (!key || !event->spontaneous() || !ours(watched))
        return false;
    // A shortcut typed ahead acts when its key is given out, in its turn.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    held_.push_back(copy_of(*static_cast<QKeyEvent*>(event)));
    schedule_hand_out();
    return true;
}

void KeysTypedAhead::keyboard_is_back()
{
    keyboard_back_ = true;
    schedule_hand_out();
    finish_when_done();
}

void KeysTypedAhead::schedule_hand_out()
{
    // Given out only once the window behind has the keyboard again, so that each key finds the
    // widget that has the focus there, in a window that is active.
    if (hand_out_posted_ || !keyboard_back_ || held_.empty())
        return;
    hand_out_posted_ = true;
    QCoreApplication::postEvent(this, new QEvent(hand_out_event));
}

void KeysTypedAhead::customEvent(QEvent* event)
{
    if (event->type() != hand_out_event)
        return;
    hand_out_posted_ = false;
    hand_out_next();
}

void KeysTypedAhead::hand_out_next()
{
    if (held_.empty()) {
        finish_when_done();
        return;
    }
    const std::unique_ptr<QKeyEvent> typed = std::move(held_.front());
    held_.pop_front();
    // The next key's turn comes before this key is handled: a key that opens a dialog waits in
    // that dialog, and the keys after it belong there.
    schedule_hand_out();
    QWidget* target = QApplication::focusWidget();
    if (!target && behind_)
        target = behind_->window()->focusWidget();
    if (!target)
        return;
    // Sent to a widget and not spontaneous, the key press is tried as a shortcut first, as
    // typed.
    const QPointer<KeysTypedAhead> alive(this);
    ++handing_out_;
    QCoreApplication::sendEvent(target, typed.get());
    if (!alive)
        return;
    --handing_out_;
    if (finished_ && handing_out_ == 0)
        deleteLater();
    else
        finish_when_done();
}

void KeysTypedAhead::finish_when_done()
{
    if (finished_ || !holding_ || !held_.empty() || !keyboard_back_)
        return;
    holding_ = false;
    finished_ = true;
    qApp->removeEventFilter(this);
    qApp->removeNativeEventFilter(this);
    // Not while a key given out is still being handled: a dialog it opened may finish this in
    // its own event loop, with that key's handling still under way further down.
    if (handing_out_ == 0)
        deleteLater();
}
