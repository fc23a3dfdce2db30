#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <memory>

class QKeyEvent;
class QMessageBox;
class QWidget;

// Keeps the keys a quick typist types while a dialog closes, and hands them, in the order typed,
// to whatever has the keyboard once the program is done with the dialog.
//
// On X, the keys typed straight after the key that closes a dialog are on their way to the
// dialog's window while it goes. Qt 6.4 destroys a dialog's window as it closes it, and drops the
// keys it reads after that, being for a window it no longer knows; so those are handed to the
// window behind, as the server would have once the keyboard was there. The keyboard itself is
// moved to the window behind before the dialog goes, so that the server never holds it in no
// window of the program. The keys that arrive in the meantime, at either window, are held, and
// given out one per turn of the event loop, each to the widget with the focus at its turn: the
// code after the dialog runs first, and a key that opens a dialog of its own leaves the keys
// after it to that dialog.
class KeysTypedAhead : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeysTypedAhead)

public:
    // Watches `box`, whose keys go on to the window of `behind`.
    KeysTypedAhead(QMessageBox* box, QWidget* behind);
    ~KeysTypedAhead() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void start_holding();
    bool ours(const QObject* window) const;
    void keyboard_is_back();
    void schedule_hand_out();
    void hand_out_next();
    void finish_when_done();

    QPointer<QMessageBox> box_;
    QPointer<QWindow> box_window_;
    QPointer<QWidget> behind_;
    QPointer<QWindow> behind_window_;
    // The X windows of the two, while holding; 0 off X.
    quintptr box_x_window_ = 0;
    quintptr behind_x_window_ = 0;
    std::deque<std::unique_ptr<QKeyEvent>> held_;
    bool holding_ = false;
    bool finished_ = false;
    bool hand_out_posted_ = false;
    bool keyboard_back_ = false;
    int handing_out_ = 0;
};
