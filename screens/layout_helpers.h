#pragma once

#include <QMargins>
#include <QString>

class QComboBox;
class QTableView;
class QWidget;

// `child` inside a plain container with `padding` around it, so that padding adds up between
// neighbours the way the screens are laid out. The container belongs to `parent`.
QWidget* padded(QWidget* parent, QWidget* child, QMargins padding);

// Sets both the object name (for tests and tools) and the name read out by screen readers.
void name_widget(QWidget* widget, const char* object_name, const QString& accessible_name);

// An editable combo box whose conveniences never change its text behind the user's back:
// Enter adds nothing to the list, and completion only offers names that match case for case.
void keep_text_exact(QComboBox* box);

// A read-only table of whole rows with column headings only, its columns sharing the width and
// its rows of one fixed height, which keeps scrolling through a million rows smooth.
void set_up_table_view(QTableView* table);
