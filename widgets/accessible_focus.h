#pragma once

class QWidget;

// Whether `widget` itself has the keyboard focus. QWidget::hasFocus also answers yes for a
// widget whose focus proxy has it, and a screen reader looking for the focused object would
// then find two.
bool has_keyboard_focus(const QWidget* widget);
