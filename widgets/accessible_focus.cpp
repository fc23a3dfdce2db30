/*
 * Matches by address against the application's single focus widget, ignoring focus proxies.
 */
#include "widgets/accessible_focus.h"

#include <QApplication>
#include <QWidget>

bool has_keyboard_focus(const QWidget* widget)
{
    return QApplication::focusWidget() == widget;
}
