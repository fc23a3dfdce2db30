/*
 * Presents the screen tabs to assistive technology by starting from Qt's generic widget answers
 * and replacing only what differs for a page tab. Description and selected state both ask the tab
 * whether it is open, so the two agree.
 */
#include "widgets/accessible_screen_tabs.h"

#include "widgets/accessibility.h"
#include "widgets/screen_tabs.h"
#include "widgets/widgets_tr.h"

AccessibleScreenTab::AccessibleScreenTab(ScreenTab* tab)
    : QAccessibleWidget(tab, QAccessible::PageTab)
{
}

ScreenTab* AccessibleScreenTab::tab() const
{
    // The cast holds because the constructor takes nothing but a ScreenTab.
    return static_cast<ScreenTab*>(widget());
}

QString AccessibleScreenTab::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    if (t != QAccessible::Description || !tab()->is_open())
        return text;
    if (text.isEmpty())
        //: Said of the tab of the screen on show.
        return widgets::Tr::tr("current screen");
    //: Said of the tab of the screen on show: %1 what else describes the tab.
    return widgets::Tr::tr("current screen, %1").arg(text);
}

QAccessible::State AccessibleScreenTab::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Overrides the base state, which would also report focus held by a focus proxy.
    state.focused = has_keyboard_focus(widget());
    state.checkable = false;
    state.checked = false;
    state.selectable = true;
    state.selected = tab()->is_open();
    return state;
}

QStringList AccessibleScreenTab::actionNames() const
{
    return {pressAction()};
}

void AccessibleScreenTab::doAction(const QString& action_name)
{
    // Going through click() runs whatever a mouse click runs; other action names are ignored.
    if (action_name == pressAction())
        tab()->click();
}

AccessibleScreenTabList::AccessibleScreenTabList(ScreenTabList* list)
    : QAccessibleWidget(list, QAccessible::PageTabList)
{
}
