#pragma once

#include <QWidget>

// Tells a screen reader something that happened away from the keyboard focus, such as the new
// total after a line is added, without moving the focus. It shows nothing to the eye: it is a
// notification that assistive technology presents the moment it appears, and each message
// appears anew. Qt 6.4 has no way to announce text without a widget; from Qt 6.8,
// QAccessibleAnnouncementEvent does this job and the widget may go.
class Announcer : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Announcer)

public:
    explicit Announcer(QWidget* window);

    void announce(const QString& message);
};
