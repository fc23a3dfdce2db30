#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader reads of a combo box: what it is for, then what it holds ("Item, editable
// combo box, Coffee"). Qt 6.4's own interface (QAccessibleComboBox) names an editable box on Linux
// by its text, so the text was read twice and the purpose last. Its children are its drop-down
// list, heard as a list whose rows are read as the highlight moves, and its text field.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QComboBox* box() const;
};
