#pragma once

#include <QMargins>

class QWidget;

// How the screens are laid out and lettered.

// `child` inside a plain container with `padding` around it, so that padding adds up between
// neighbours the way the screens are laid out. The container belongs to `parent`.
QWidget* padded(QWidget* parent, QWidget* child, QMargins padding);

// Shows `widget`'s text in the default family, `points` large and bold.
void make_bold(QWidget* widget, int points);
