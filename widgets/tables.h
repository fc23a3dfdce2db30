#pragma once

#include <QTableView>
#include <QVariant>

// A table view that tells a screen reader of its current cell only while it has the keyboard
// focus. Qt's view tells it whenever the current cell changes, so a table reloaded away from the
// focus was heard as though the focus had gone there.
class ReadOnlyTable : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadOnlyTable)

public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

// A read-only table of whole rows with column headings only, and rows one line of one fixed
// height, which keeps scrolling through a million rows smooth. The column `name_column` (if any)
// takes the width the others leave; each other column is as wide as its contents and heading
// need. Tab and Shift+Tab leave it; the arrow keys move within it. Call it once the table has its
// model.
void set_up_table_view(QTableView* table, int name_column = -1);
