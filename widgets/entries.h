#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// A single-line entry that takes whatever is typed or pasted, however long: Qt's default would
// cut pasted text at 32,767 characters.
QLineEdit* new_entry(QWidget* parent, const char* object_name, const QString& accessible_name);

// Selects the box's text whenever the program, not a click or Tab, puts the cursor there, so
// that the next text typed replaces it.
void select_text_when_focused_by_program(QComboBox* box);
void select_text_when_focused_by_program(QLineEdit* entry);

// An editable combo box whose text is exactly what was typed or picked from its list: Enter adds
// nothing to the list, nothing is completed inline, and pasted text is never cut.
void keep_text_exact(QComboBox* box);
