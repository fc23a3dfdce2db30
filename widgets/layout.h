#pragma once

#include <QMargins>

class QLabel;
class QString;
class QWidget;

// How the screens are laid out and lettered.

// `child` inside a plain container with `padding` around it, so that padding adds up between
// neighbours the way the screens are laid out. The container belongs to `parent`.
QWidget* padded(QWidget* parent, QWidget* child, QMargins padding);

// A panel as tall as its row makes it, whatever a message line inside it says (see
// take_lines_from_stretch). The panel belongs to `parent`.
QWidget* new_panel_of_row_height(QWidget* parent);
// Gives a message line inside a panel of row height the further lines it needs from what
// stretches in the panel, so that nothing else on the screen moves, and nothing leaves it, as a
// message comes, grows or goes.
void take_lines_from_stretch(QLabel* line);

// Shows `widget`'s text in the default family, `points` large and bold.
void make_bold(QWidget* widget, int points);

// A line under a form that says why the form did nothing, in bold. Its line is kept while it
// says nothing, so that what stands below never moves as a message comes and goes.
QLabel* new_message_line(QWidget* parent, const char* object_name);
// Says `text` on the line, or nothing when it is empty.
void show_message(QLabel* line, const QString& text);
