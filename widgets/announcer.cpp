#include "widgets/announcer.h"

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel in the corner: a widget of no size would count as not on screen.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& message)
{
    hide();
    setAccessibleName(message);
    show();
}
