#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

// A clear ring round whichever control of a window has the keyboard focus: Qt's focus frame,
// moved to each control as the focus comes to it and drawn by the readable style. Qt 6.4's Fusion
// style marks focus faintly on a push button and not at all on an empty table; the ring marks it
// the same way on every control. Controls with a style sheet of their own draw their own focus
// frame and get no ring.
class FocusRing : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRing)

public:
    explicit FocusRing(QWidget* window);

private:
    void follow(QWidget* focused);
    // Puts the frame round its control once more, where it is now.
    void place_again();

    QWidget* window_;
    // The frame lives on the control's parent, and goes if that parent does.
    QPointer<QFocusFrame> frame_;
};
