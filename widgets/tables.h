#pragma once

#include <QVariant>

class QTableView;

// A read-only table of whole rows with column headings only, its columns sharing the width and
// its rows of one fixed height, which keeps scrolling through a million rows smooth. Tab and
// Shift+Tab leave it; the arrow keys move within it.
void set_up_table_view(QTableView* table);

// The text alignment of a table cell or heading: numbers stand right-aligned, as on an accounting
// screen, and texts read from the left.
QVariant cell_alignment(bool is_number);
