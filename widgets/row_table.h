#pragma once

#include <QTableView>

// A table the user reads a row at a time and never edits: whole rows, column headings only, and
// rows of one line of one fixed height, which keeps scrolling through a million rows smooth. The
// column `name_column` (if any) takes the width the others leave; each other column is as wide as
// its contents and heading need, measured again whenever rows come or go: over every row where
// the model picks out the widest, over those in view and a thousand more where it does not. Tab and
// Shift+Tab leave it; the arrow keys move within it.
//
// It has a current row while it has the keyboard focus, and none while it has not: a screen
// reader takes a table's current cell for a focused object. Entering it goes back to the row it
// left, the first after a reload, and a screen reader hears of that row.
class RowTable : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RowTable)

public:
    RowTable(int name_column, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    int sizeHintForColumn(int column) const override;

    // What the table says in its middle while it has no rows, where it says anything.
    void set_empty_text(const QString& text);
    QString empty_text() const { return empty_text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fit_columns();
    // Makes `row` current, or the last row where there are fewer, while the table has the focus.
    void enter_row(int row);
    // Tells a screen reader which cell is current, as the focus.
    void tell_current_cell();

    int name_column_;
    QString empty_text_;
    // The row to go back to when the focus comes back.
    int row_ = 0;
};
