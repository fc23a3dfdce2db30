#include "widgets/focus_ring.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int ring_width = 2;

// Lies over the focused control, inside its edges, so that no neighbour or padding can cover it.
class RingOverlay : public QWidget {
public:
    explicit RingOverlay(QWidget* control)
        : QWidget(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(control->rect());
        control->installEventFilter(this);
        show();
        raise();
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

} // namespace

FocusRing::FocusRing(QWidget* window)
    : QObject(window)
    , window_(window)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused)
{
    delete ring_;
    if (!focused || focused->window() != window_)
        return;
    // The text field of an editable combo box stands for the whole box.
    if (auto* box = qobject_cast<QComboBox*>(focused->parentWidget()))
        focused = box;
    if (!focused->styleSheet().isEmpty())
        return;
    ring_ = new RingOverlay(focused);
}
