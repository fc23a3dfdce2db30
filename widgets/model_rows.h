#pragma once

#include <QAbstractItemModel>

#include <cstddef>

// A view counts rows in int; a store may hold more. A model shows the first rows that fit.
int view_row_count(const QModelIndex& parent, std::size_t rows);

// A list of names answers these two roles: the text it shows, and the name a box takes.
bool is_name_role(int role);
