#pragma once

#include <QMargins>

class QLabel;
class QString;
class QWidget;

// How the screens are laid out and lettered.

// `child` inside a plain container with `padding` around it, so that padding adds up between
// neighbours the way the screens are laid out. The container belongs to `parent`.
QWidget* padded(QWidget* parent, QWidget* child, QMargins padding);

// Shows `widget`'s text in the default family, `points` large and bold.
void make_bold(QWidget* widget, int points);

// A line under a form that says why the form did nothing, in bold. Its line is kept while it
// says nothing, so that what stands below never moves as a message comes and goes.
QLabel* new_message_line(QWidget* parent, const char* object_name);
// Says `text` on the line, or nothing when it is empty.
void show_message(QLabel* line, const QString& text);
