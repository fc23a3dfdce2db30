#pragma once

#include <QAccessibleWidget>

class ScreenTab;
class ScreenTabList;

// A screen's tab as assistive technology knows it: a page tab, selected while its screen is on
// show, whose one action opens the screen, as a click does. Never a check box that Space or an
// action would toggle, which is what Qt 6.4's interface for a checkable push button
// (QAccessibleButton) makes of it. Orca 43 speaks no state of a page tab, so the open screen's
// tab also says so first in its description: "current screen, Ctrl+4".
class AccessibleScreenTab : public QAccessibleWidget {
public:
    explicit AccessibleScreenTab(ScreenTab* tab);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action_name) override;

private:
    ScreenTab* tab() const;
};

// The tabs together, a page tab list.
class AccessibleScreenTabList : public QAccessibleWidget {
public:
    explicit AccessibleScreenTabList(ScreenTabList* list);
};
