#pragma once

#include <QMargins>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QComboBox;
class QKeySequence;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// `child` inside a plain container with `padding` around it, so that padding adds up between
// neighbours the way the screens are laid out. The container belongs to `parent`.
QWidget* padded(QWidget* parent, QWidget* child, QMargins padding);

// Sets both the object name (for tests and tools) and the name read out by screen readers.
void name_widget(QWidget* widget, const char* object_name, const QString& accessible_name);

// An editable combo box whose text is exactly what was typed or picked from its list: Enter adds
// nothing to the list, nothing is completed inline, and pasted text is never cut.
void keep_text_exact(QComboBox* box);

// A read-only table of whole rows with column headings only, its columns sharing the width and
// its rows of one fixed height, which keeps scrolling through a million rows smooth.
void set_up_table_view(QTableView* table);

// The text alignment of a table cell or heading: numbers stand right-aligned, as on an accounting
// screen, and texts read from the left.
QVariant cell_alignment(bool is_number);

// A single-line entry that takes whatever is typed or pasted, however long: Qt's default would
// cut pasted text at 32,767 characters.
QLineEdit* new_entry(QWidget* parent, const char* object_name, const QString& accessible_name);

// A keyboard shortcut for `button`, named in its tooltip after `label`.
void give_shortcut(QAbstractButton* button, const QString& label, const QKeySequence& keys);

// A push button filled with the colour `fill` ("#2ECC71"), its text readable on it.
void fill_with(QPushButton* button, const char* fill);
