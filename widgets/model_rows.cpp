/*
 * Cuts a row count to what an int can hold, and tells which roles carry a cell's text.
 */
#include "widgets/model_rows.h"

#include <algorithm>
#include <limits>

int view_row_count(const QModelIndex& parent, std::size_t rows)
{
    constexpr std::size_t most_rows = std::numeric_limits<int>::max();
    return parent.isValid() ? 0 : static_cast<int>(std::min(rows, most_rows));
}

bool is_name_role(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}
