#pragma once

#include <QAbstractItemModel>

#include <algorithm>
#include <cstddef>
#include <limits>

// A view counts rows in int; a store may hold more. A model shows the first rows that fit.
inline int view_row_count(const QModelIndex& parent, std::size_t rows)
{
    constexpr std::size_t most_rows = std::numeric_limits<int>::max();
    return parent.isValid() ? 0 : static_cast<int>(std::min(rows, most_rows));
}
