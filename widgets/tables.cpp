#include "widgets/tables.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace {

// Tells a screen reader which cell of `table` is current, as the focus.
void tell_current_cell(QTableView* table)
{
    const QModelIndex current = table->currentIndex();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    if (!current.isValid() || !table->hasFocus() || !accessible || !accessible->tableInterface())
        return;
    QAccessibleInterface* cell = accessible->tableInterface()->cellAt(current.row(), 0);
    if (!cell)
        return;
    QAccessibleEvent focus(table, QAccessible::Focus);
    focus.setChild(accessible->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

// A table has a current row while it has the keyboard focus, and none while it has not: a
// screen reader takes a table's current cell for a focused object. Entering the table goes back
// to the row it left, the first after a reload, and tells a screen reader of it: Qt tells only
// when the current cell changes, so a table entered by Tab was heard without any row.
class CurrentRowWhileFocused : public QObject {
public:
    explicit CurrentRowWhileFocused(QTableView* table)
        : QObject(table)
        , table_(table)
    {
        table->installEventFilter(this);
        QAbstractItemModel* model = table->model();
        connect(model, &QAbstractItemModel::modelReset, this, [this] { enter_row(0); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
            if (!table_->currentIndex().isValid())
                enter_row(row_);
        });
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            enter_row(row_);
            QTimer::singleShot(0, this, [this] { tell_current_cell(table_); });
        } else if (event->type() == QEvent::FocusOut && table_->currentIndex().isValid()) {
            row_ = table_->currentIndex().row();
            table_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        }
        return false;
    }

private:
    // Makes `row` current, or the last row where there are fewer, while the table has the focus.
    void enter_row(int row)
    {
        row_ = row;
        const int rows = table_->model()->rowCount();
        if (!table_->hasFocus() || rows == 0)
            return;
        table_->selectionModel()->setCurrentIndex(
            table_->model()->index(std::min(row, rows - 1), 0), QItemSelectionModel::NoUpdate);
    }

    QTableView* table_;
    int row_ = 0;
};

} // namespace

void ReadOnlyTable::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Past QTableView's own, which tells of the cell whether or not the table has the focus.
    QAbstractItemView::currentChanged(current, previous);
    if (QAccessible::isActive())
        tell_current_cell(this);
}

void set_up_table_view(QTableView* table, int name_column)
{
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    // One line of text a row, with a little room above and below it: too little for a second
    // line.
    QHeaderView* rows = table->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    const int row_height = table->fontMetrics().height() + 8;
    rows->setMinimumSectionSize(row_height);
    rows->setDefaultSectionSize(row_height);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);

    QHeaderView* header = table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    if (name_column >= 0)
        header->setSectionResizeMode(name_column, QHeaderView::Stretch);
    // The header fits a column to its contents only when columns come and go, not rows; the
    // widths are measured again whenever rows do. Qt measures the rows in view and a thousand
    // more, so this stays quick at a million rows.
    const auto fit_columns = [table, name_column] {
        int others = 0;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (column != name_column) {
                table->resizeColumnToContents(column);
                others += table->columnWidth(column);
            }
        }
        // Room for a name of twenty characters beside the others, however large the text: where
        // the window has less, the screen scrolls rather than cut the names short.
        if (name_column >= 0) {
            table->setMinimumWidth(others + 20 * table->fontMetrics().averageCharWidth() +
                                   2 * table->frameWidth() +
                                   table->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        }
    };
    QAbstractItemModel* model = table->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, table, fit_columns);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, table, fit_columns);
    QObject::connect(model, &QAbstractItemModel::modelReset, table, fit_columns);
    fit_columns();

    new CurrentRowWhileFocused(table);
}
