#include "widgets/confirmation.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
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
        , behind_(behind ? behind->window()->windowHandle() : nullptr)
    {
        // The box's own window exists once it is shown. Not asked for sooner by winId(): in
        // Qt 6.4 that marks the box a native widget, and a native widget turns its siblings
        // native too, which here are the main window's own children (unless
        // AA_DontCreateNativeWidgetSiblings). The main window then falls apart into a dozen X
        // windows, and X hands a key to whichever of them lies under the pointer.
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_) {
            if (event->type() == QEvent::Show && !watching_window_ && box_->windowHandle()) {
                box_->windowHandle()->installEventFilter(this);
                watching_window_ = true;
            }
            return false;
        }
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
    bool watching_window_ = false;
};

// Shows `box` until the user dismisses it, with the keyboard in it, and hands the keyboard and
// the keys typed after back to the window behind.
int run_box(QMessageBox& box, QWidget* parent)
{
    new KeysTypedAhead(&box, parent);
    // The box takes the keyboard once it is up. A window manager gives it by itself; without
    // one, Qt 6.4 shows a modal box without asking for the focus, and the keys go on to wherever
    // the pointer is.
    QMetaObject::invokeMethod(
        &box, [&box] { box.activateWindow(); }, Qt::QueuedConnection);
    const int answer = box.exec();
    // The window behind takes the keyboard back. A window manager gives it back by itself;
    // without one, X hands the focus to the screen's root, where Qt 6.4 sees no active window
    // and shortcuts no longer act. Asked only where it has not come back yet, so that a window
    // manager's own hand-over is crossed as little as may be.
    if (parent && !parent->window()->isActiveWindow())
        parent->window()->activateWindow();
    return answer;
}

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
    run_box(box, parent);
}

void tell(QWidget* parent, Tone tone, const QString& text, const QString& details)
{
    QMessageBox box(tone == Tone::warning ? QMessageBox::Warning : QMessageBox::Information,
                    QStringLiteral("Tillvane"), text, QMessageBox::Ok, parent);
    box.setInformativeText(details);
    run_box(box, parent);
}

namespace {

bool ask_in(QMessageBox& box, QWidget* parent, const QString& yes, const QString& no,
            Default answer)
{
    QPushButton* chosen_yes = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* chosen_no = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(answer == Default::yes ? chosen_yes : chosen_no);
    box.setEscapeButton(chosen_no);
    run_box(box, parent);
    return box.clickedButton() == chosen_yes;
}

} // namespace

bool ask_after_failure(QWidget* parent, const QString& text, const QString& details,
                       const QString& yes, const QString& no)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tillvane"), text, QMessageBox::NoButton,
                    parent);
    box.setInformativeText(details);
    return ask_in(box, parent, yes, no, Default::no);
}

bool ask(QWidget* parent, const QString& text, const QString& yes, const QString& no,
         Default answer)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tillvane"), text, QMessageBox::NoButton,
                    parent);
    return ask_in(box, parent, yes, no, answer);
}
