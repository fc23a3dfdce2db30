#include "widgets/screen_tabs.h"

#include <QAccessible>

ScreenTab::ScreenTab(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setAccessibleName(text);
    // Pressed in for the screen on show. A group of exclusive buttons would do the same, but Tab
    // would then skip all of them but the pressed one.
    setCheckable(true);
    setAutoDefault(true); // Enter presses it, as Space does
}

void ScreenTab::set_open(bool open)
{
    if (open == isChecked())
        return;
    setChecked(open);
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent changed(this, selected);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}
