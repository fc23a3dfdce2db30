#pragma once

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
// dialog's window while it goes: Qt 6.4 drops those that it reads after the window is destroyed,
// and the server drops those it handles after the window is unmapped and before the window
// manager has given the keyboard back. So the keyboard is handed to the window behind before the
// dialog goes, the dialog's window is kept until the server has moved the keyboard away from it,
// and the keys that arrive in the meantime, at either window, are held. They are given out one
// per turn of the event loop, each to the widget with the focus at its turn, so that the code
// after the dialog runs first, and a key that opens a dialog of its own leaves the keys after it
// to that dialog.
class KeysTypedAhead : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeysTypedAhead)

public:
    // Takes `box` and destroys it once its keys are given out. `behind` is the window the keys
    // go to.
    KeysTypedAhead(QMessageBox* box, QWidget* behind);
    ~KeysTypedAhead() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void start_holding();
    bool ours(const QObject* window) const;
    void hand_out_next();
    void finish_when_done();

    QPointer<QMessageBox> box_;
    QPointer<QWindow> box_window_;
    QPointer<QWidget> behind_;
    QPointer<QWindow> behind_window_;
    std::deque<std::unique_ptr<QKeyEvent>> held_;
    bool holding_ = false;
    bool hand_out_posted_ = false;
    bool keyboard_back_ = false;
    bool finished_ = false;
    int handing_out_ = 0;
};
