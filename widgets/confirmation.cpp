#include "widgets/confirmation.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWindow>

namespace {

// A window manager's title bar holds the title beside its own buttons; below this width openbox
// cuts "Success" short.
constexpr int least_width = 240;

// The keys typed right after the key that closes the confirmation still arrive at it, hidden by
// then: they were meant for the window behind it, and are handed on to that window, in order,
// once the program is done with the confirmation and has put the cursor where it belongs.
class KeysTypedAhead : public QObject {
public:
    KeysTypedAhead(QMessageBox* box, QWidget* behind)
        : QObject(box)
        , box_(box)
        , behind_(behind->window()->windowHandle())
    {
        box->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || box_->isVisible() || !behind_)
            return false;
        const auto* typed = static_cast<QKeyEvent*>(event);
        QCoreApplication::postEvent(
            behind_,
            new QKeyEvent(typed->type(), typed->key(), typed->modifiers(), typed->nativeScanCode(),
                          typed->nativeVirtualKey(), typed->nativeModifiers(), typed->text(),
                          typed->isAutoRepeat(), typed->count()));
        return true;
    }

private:
    QMessageBox* box_;
    QWindow* behind_;
};

} // namespace

void confirm(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Success"), message, QMessageBox::Ok,
                    parent);
    // A message box sizes itself to its text and ignores a minimum width; a spacer across its
    // grid widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(least_width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.winId(); // its window exists from here on
    new KeysTypedAhead(&box, parent);
    box.exec();
}
