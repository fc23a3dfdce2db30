#include "widgets/tables.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

namespace {

// Tells a screen reader which cell is current each time the table gains the focus: Qt tells it
// only when the current cell changes, so a table entered by Tab was heard without any row.
class CurrentCellOnFocus : public QObject {
public:
    explicit CurrentCellOnFocus(QTableView* table)
        : QObject(table)
        , table_(table)
    {
        table->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { tell_current_cell(); });
        return false;
    }

private:
    void tell_current_cell()
    {
        const QModelIndex current = table_->currentIndex();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(table_);
        if (!current.isValid() || !table_->hasFocus() || !table || !table->tableInterface())
            return;
        QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), 0);
        if (!cell)
            return;
        QAccessibleEvent focus(table_, QAccessible::Focus);
        focus.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focus);
    }

    QTableView* table_;
};

} // namespace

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
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (column != name_column)
                table->resizeColumnToContents(column);
        }
    };
    QAbstractItemModel* model = table->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, table, fit_columns);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, table, fit_columns);
    QObject::connect(model, &QAbstractItemModel::modelReset, table, fit_columns);
    fit_columns();

    // Entering a table reads its current row, so there always is one once there are rows: the
    // first, until the user moves.
    const auto keep_a_current_row = [table] {
        if (!table->currentIndex().isValid() && table->model()->rowCount() > 0)
            table->selectionModel()->setCurrentIndex(table->model()->index(0, 0),
                                                     QItemSelectionModel::NoUpdate);
    };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, table, keep_a_current_row);
    QObject::connect(model, &QAbstractItemModel::modelReset, table, keep_a_current_row);
    new CurrentCellOnFocus(table);
}

QVariant cell_alignment(bool is_number)
{
    const Qt::Alignment alignment = (is_number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    return QVariant::fromValue(alignment.toInt());
}
