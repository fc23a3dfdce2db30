#include "widgets/focus_ring.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>

FocusRing::FocusRing(QWidget* window)
    : QObject(window)
    , window_(window)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused)
{
    if (!frame_)
        frame_ = new QFocusFrame(window_);
    if (focused && focused->window() == window_) {
        // The text field of an editable combo box stands for the whole box.
        if (auto* box = qobject_cast<QComboBox*>(focused->parentWidget()))
            focused = box;
        if (focused->styleSheet().isEmpty()) {
            frame_->setWidget(focused);
            return;
        }
    }
    frame_->setWidget(nullptr);
}
