#include "widgets/tables.h"

#include <QHeaderView>
#include <QTableView>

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
}

QVariant cell_alignment(bool is_number)
{
    const Qt::Alignment alignment = (is_number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    return QVariant::fromValue(alignment.toInt());
}
