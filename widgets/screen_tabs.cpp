#include "widgets/screen_tabs.h"

#include "widgets/accessibility.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

ScreenPanel::ScreenPanel(const char* object_name, const QString& accessible_name, QWidget* parent)
    : QWidget(parent)
{
    name_widget(this, object_name, accessible_name);
    hide();
}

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
    QFont bold = font();
    bold.setBold(open);
    setFont(bold);
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent changed(this, selected);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void ScreenTab::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!is_open())
        return;
    // A bar as wide as a quarter of the text's height, in the colour of the text.
    QPainter painter(this);
    const int bar = std::max(3, fontMetrics().height() / 4);
    const QRect inside = rect().adjusted(3, 3, -3, -3);
    painter.fillRect(QRect(inside.left(), inside.top(), bar, inside.height()),
                     palette().color(QPalette::ButtonText));
}
