#include "widgets/scroll_end.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

class EndKeeper : public QObject {
public:
    explicit EndKeeper(QScrollBar* bar)
        : QObject(bar)
    {
        // The range changes before the value is fitted into it, so that here the value still
        // says where the view was.
        connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int /*min*/, int max) {
            if (at_end_)
                bar->setValue(max);
        });
        connect(bar, &QScrollBar::valueChanged, this,
                [this, bar](int value) { at_end_ = value == bar->maximum(); });
    }

private:
    bool at_end_ = true;
};

} // namespace

void keep_at_end(QAbstractScrollArea* area)
{
    new EndKeeper(area->verticalScrollBar());
}
