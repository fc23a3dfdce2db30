#pragma once

#include <QString>

class QWidget;

// The modal confirmation "Success" with `message`, waiting until the user dismisses it. It is wide
// enough for a window manager to show its title whole.
void confirm(QWidget* parent, const QString& message);
