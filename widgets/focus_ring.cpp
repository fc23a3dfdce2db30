#include "widgets/focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QScrollBar>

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
            // Qt 6.4's focus frame hides itself while its control lies outside a scroll area's
            // view, and stays hidden when scrolling then brings the control into view: the
            // control Tab had brought the focus to wore no ring.
            for (QWidget* above = focused->parentWidget(); above; above = above->parentWidget()) {
                if (auto* area = qobject_cast<QAbstractScrollArea*>(above)) {
                    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
                        connect(bar, &QScrollBar::valueChanged, this, &FocusRing::place_again,
                                Qt::UniqueConnection);
                }
            }
            return;
        }
    }
    frame_->setWidget(nullptr);
}

void FocusRing::place_again()
{
    if (QWidget* control = frame_ ? frame_->widget() : nullptr) {
        frame_->setWidget(nullptr);
        frame_->setWidget(control);
    }
}
