/*
 * Answers accessibility queries about a combo box from the live widget, keeping no copy of its
 * state. childCount, child and indexOfChild share one numbering, and must change together: 0 is
 * the drop-down list, 1 the text field, present only while the box is editable. focusChild uses
 * the same numbers to lead to the part that has the keyboard.
 */
#include "widgets/accessible_combo_box.h"

#include "widgets/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

AccessibleComboBox::AccessibleComboBox(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

QComboBox* AccessibleComboBox::box() const
{
    return static_cast<QComboBox*>(widget());
}

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return box()->accessibleName();
    case QAccessible::Value:
        return box()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = has_keyboard_focus(box());
    state.editable = box()->isEditable();
    state.expandable = true;
    state.expanded = box()->view() && box()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

int AccessibleComboBox::childCount() const
{
    return box()->lineEdit() ? 2 : 1;
}

QAccessibleInterface* AccessibleComboBox::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->lineEdit())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    if (child->object() == box()->view())
        return 0;
    // Without the first test, a box that has no text field would match a child whose object is
    // null.
    if (box()->lineEdit() && child->object() == box()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface* AccessibleComboBox::focusChild() const
{
    // The open list has the keyboard; otherwise the text field stands for the box.
    if (box()->view()->isVisible()) {
        QAccessibleInterface* list = child(0);
        // The highlighted row is preferred, and the list itself stands in when it reports none.
        QAccessibleInterface* row = list ? list->focusChild() : nullptr;
        return row ? row : list;
    }
    // A closed box without a text field has no child to offer.
    return box()->lineEdit() ? child(1) : nullptr;
}
