#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader reads of a combo box: what it is for, then what it holds ("Item, editable
// combo box, Coffee"). Qt's own interface names an editable box on Linux by its text, so the
// text was read twice and the purpose last.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    QComboBox* box() const;
};
