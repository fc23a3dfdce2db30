#pragma once

#include <QVariant>

class QTableView;

// A read-only table of whole rows with column headings only, and rows one line of one fixed
// height, which keeps scrolling through a million rows smooth. The column `name_column` (if any)
// takes the width the others leave; each other column is as wide as its contents and heading
// need. Tab and Shift+Tab leave it; the arrow keys move within it. Call it once the table has its
// model.
void set_up_table_view(QTableView* table, int name_column = -1);

// The text alignment of a table cell or heading: numbers stand right-aligned, as on an accounting
// screen, and texts read from the left.
QVariant cell_alignment(bool is_number);
