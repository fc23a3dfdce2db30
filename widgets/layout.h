#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

// One screen's panel: the window shows one at a time.
class ScreenPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenPanel)

public:
    using QWidget::QWidget;
};

// `child` inside a plain container with `padding` around it, so that padding adds up between
// neighbours the way the screens are laid out. The container belongs to `parent`.
QWidget* padded(QWidget* parent, QWidget* child, QMargins padding);

// A screen's panel in `screen_area`, whose layout shows one screen at a time; hidden until it is
// selected. Each screen makes the widget where its work starts the panel's focus proxy.
QWidget* new_screen_panel(QWidget* screen_area, const char* object_name,
                          const QString& accessible_name);

// Shows `widget`'s text in the default family, `points` large and bold.
void make_bold(QWidget* widget, int points);

// Sets both the object name (for tests and tools) and the name read out by screen readers.
void name_widget(QWidget* widget, const char* object_name, const QString& accessible_name);
