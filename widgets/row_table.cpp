#include "widgets/row_table.h"

#include "widgets/read_only_table_model.h"
#include "widgets/text_widths.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <algorithm>

RowTable::RowTable(int name_column, QWidget* parent)
    : QTableView(parent)
    , name_column_(name_column)
{
    setTabKeyNavigation(false);
    setWordWrap(false);
    // One line of text a row, with a little room above and below it: too little for a second
    // line.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    const int row_height = fontMetrics().height() + 8;
    rows->setMinimumSectionSize(row_height);
    rows->setDefaultSectionSize(row_height);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void RowTable::setModel(QAbstractItemModel* model)
{
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    if (name_column_ >= 0)
        horizontalHeader()->setSectionResizeMode(name_column_, QHeaderView::Stretch);
    // The header fits a column to its contents only when columns come and go, not rows.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        fit_columns();
        if (!currentIndex().isValid())
            enter_row(row_);
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, &RowTable::fit_columns);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        fit_columns();
        enter_row(0);
    });
    fit_columns();
}

int RowTable::sizeHintForColumn(int column) const
{
    // Qt measures the rows in view and a thousand more, which is quick at a million rows but
    // misses a wider number further down; where the model picks out the few that may be the
    // widest of all, those are measured, as Qt measures each.
    const auto* records = qobject_cast<const ReadOnlyTableModel*>(model());
    const std::optional<std::vector<int>> rows =
        records ? records->widest_rows(column, TextWidths(font())) : std::nullopt;
    if (!rows)
        return QTableView::sizeHintForColumn(column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    for (const int row : *rows) {
        const QModelIndex index = model()->index(row, column);
        width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    // Room for the grid line, as Qt leaves it.
    return showGrid() ? width + 1 : width;
}

void RowTable::fit_columns()
{
    int others = 0;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (column != name_column_) {
            resizeColumnToContents(column);
            others += columnWidth(column);
        }
    }
    // Room for a name of twenty characters beside the others, however large the text: where the
    // window has less, the screen scrolls rather than cut the names short.
    if (name_column_ >= 0) {
        setMinimumWidth(others + 20 * fontMetrics().averageCharWidth() + 2 * frameWidth() +
                        style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
}

void RowTable::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Past QTableView's own, which in Qt 6.4 tells a screen reader of the new cell whether or
    // not the table has the focus: a table reloaded away from the focus was heard as though the
    // focus had gone there.
    QAbstractItemView::currentChanged(current, previous);
    if (QAccessible::isActive())
        tell_current_cell();
}

void RowTable::focusInEvent(QFocusEvent* event)
{
    enter_row(row_);
    QTableView::focusInEvent(event);
    // Qt 6.4 tells of the current cell only when it changes, so a table entered by Tab back to
    // the row it left was heard without any row.
    QTimer::singleShot(0, this, &RowTable::tell_current_cell);
}

void RowTable::focusOutEvent(QFocusEvent* event)
{
    if (currentIndex().isValid()) {
        row_ = currentIndex().row();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    QTableView::focusOutEvent(event);
}

void RowTable::enter_row(int row)
{
    row_ = row;
    const int rows = model()->rowCount();
    if (!hasFocus() || rows == 0)
        return;
    selectionModel()->setCurrentIndex(model()->index(std::min(row, rows - 1), 0),
                                      QItemSelectionModel::NoUpdate);
}

void RowTable::tell_current_cell()
{
    const QModelIndex current = currentIndex();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(this);
    if (!current.isValid() || !hasFocus() || !accessible || !accessible->tableInterface())
        return;
    QAccessibleInterface* cell = accessible->tableInterface()->cellAt(current.row(), 0);
    if (!cell)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(accessible->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

void RowTable::set_empty_text(const QString& text)
{
    empty_text_ = text;
    viewport()->update();
}

void RowTable::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (empty_text_.isEmpty() || !model() || model()->rowCount() > 0)
        return;
    // Inside the table, so that saying it takes no room of the screen's.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(viewport()->rect().marginsRemoved({10, 10, 10, 10}),
                     Qt::AlignCenter | Qt::TextWordWrap, empty_text_);
}
