#include "widgets/focus_ring.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int ring_width = 2;

} // namespace

// Lies over the focused control, inside its edges, so that no neighbour or padding can cover it.
// The one overlay moves from control to control as the focus does.
class RingOverlay : public QWidget {
public:
    explicit RingOverlay(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void surround(QWidget* control)
    {
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        setParent(control);
        setGeometry(control->rect());
        control->installEventFilter(this);
        show();
        raise();
    }

    // Waits unseen on the window while no control of it wears the ring.
    void park(QWidget* window)
    {
        if (parentWidget() == window)
            return;
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        setParent(window);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::WindowText), ring_width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(ring_width / 2.0, ring_width / 2.0,
                                                 -ring_width / 2.0, -ring_width / 2.0));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            raise();
        } else if (watched == parent() && event->type() == QEvent::ChildAdded) {
            raise();
        }
        return false;
    }
};

FocusRing::FocusRing(QWidget* window)
    : QObject(window)
    , window_(window)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused)
{
    // A control deleted while it wore the ring takes the ring with it.
    if (!ring_)
        ring_ = new RingOverlay(window_);
    if (focused && focused->window() == window_) {
        // The text field of an editable combo box stands for the whole box.
        if (auto* box = qobject_cast<QComboBox*>(focused->parentWidget()))
            focused = box;
        if (focused->styleSheet().isEmpty()) {
            ring_->surround(focused);
            return;
        }
    }
    ring_->park(window_);
}
