#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class RingOverlay;

// A clear ring round whichever control of a window has the keyboard focus. The Fusion style
// marks focus faintly on a push button and not at all on an empty table; the ring marks it the
// same way on every control, in the palette's text colour. Controls with a style sheet of their
// own draw their own focus frame and get no ring.
class FocusRing : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRing)

public:
    explicit FocusRing(QWidget* window);

private:
    void follow(QWidget* focused);

    QWidget* window_;
    QPointer<RingOverlay> ring_;
};
