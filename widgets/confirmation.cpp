#include "widgets/confirmation.h"

#include "widgets/keys_typed_ahead.h"
#include "widgets/widgets_tr.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// A window manager's title bar holds the title beside its own buttons; below this width openbox
// cuts "Success" short.
constexpr int least_width = 240;

// Shows `box`, which the caller holds (the parent only places it), until the user dismisses it,
// with the keyboard in it, and hands the keyboard and the keys typed after back to the window
// behind. Returns which of `answers` the user chose, or -1.
int run_box(QMessageBox& box, QWidget* parent, const QList<const QAbstractButton*>& answers = {})
{
    QMessageBox* shown = &box;
    if (parent)
        new KeysTypedAhead(shown, parent);
    // The box takes the keyboard once it is up. A window manager gives it by itself; without
    // one, Qt 6.4 shows a modal box without asking for the focus, and the keys go on to wherever
    // the pointer is.
    QMetaObject::invokeMethod(
        shown, [shown] { shown->activateWindow(); }, Qt::QueuedConnection);
    shown->exec();
    // The window behind takes the keyboard back. A window manager gives it back by itself;
    // without one, X hands the focus to the screen's root, where Qt 6.4 sees no active window
    // and shortcuts no longer act. Asked only where it has not come back yet, so that a window
    // manager's own hand-over is crossed as little as may be.
    if (parent && !parent->window()->isActiveWindow())
        parent->window()->activateWindow();
    return static_cast<int>(answers.indexOf(shown->clickedButton()));
}

} // namespace

void confirm(QWidget* parent, const QString& message)
{
    //: The title of the message box that confirms a save.
    QMessageBox box(QMessageBox::Information, widgets::Tr::tr("Success"), message, QMessageBox::Ok,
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
    return run_box(box, parent, {chosen_yes}) == 0;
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

Answer ask_three_ways(QWidget* parent, const QString& text, const QString& details,
                      const QString& first, const QString& second, const QString& third)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tillvane"), text, QMessageBox::NoButton,
                    parent);
    box.setInformativeText(details);
    QPushButton* chosen_first = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* chosen_second = box.addButton(second, QMessageBox::RejectRole);
    QPushButton* chosen_third = box.addButton(third, QMessageBox::DestructiveRole);
    box.setDefaultButton(chosen_second);
    box.setEscapeButton(chosen_second);
    switch (run_box(box, parent, {chosen_first, chosen_third})) {
    case 0:
        return Answer::first;
    case 1:
        return Answer::third;
    default:
        return Answer::second;
    }
}

bool ask(QWidget* parent, const QString& text, const QString& yes, const QString& no,
         Default answer)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tillvane"), text, QMessageBox::NoButton,
                    parent);
    return ask_in(box, parent, yes, no, answer);
}
