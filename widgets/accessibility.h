#pragma once

#include <QString>

class QWidget;

// Lets the program's own accessible interfaces stand for Qt's where Qt's read wrongly: entries,
// combo boxes, the screens' tabs and panels, and the announcer. Call it once.
void install_accessibility();

// Sets both the object name (for tests and tools) and the name read out by screen readers.
void name_widget(QWidget* widget, const char* object_name, const QString& accessible_name);

// Whether `widget` itself has the keyboard focus. QWidget::hasFocus also answers yes for a
// widget whose focus proxy has it, and a screen reader looking for the focused object would
// then find two.
bool has_keyboard_focus(const QWidget* widget);
