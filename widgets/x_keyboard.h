#pragma once

#include <QByteArray>
#include <QWindow>

// What the hand-over of the keyboard as a dialog closes needs of the X server. Only Qt's xcb
// platform has one: elsewhere (Windows, Qt's offscreen platform) these do nothing, and the
// window system hands the keys over itself.

// Whether the program talks to an X server.
bool on_x_server();

// Moves the X keyboard focus to `window` at once. Through a window manager it would move only
// once the manager has noticed the dialog gone, and the server hands the keys of that moment to
// no window of the program.
void give_x_keyboard_to(QWindow* window);

// A key press or release read from the X server for window `from` (an event of a native event
// filter, `event_type` and `message`) is addressed to window `to` instead.
void readdress_x_key(const QByteArray& event_type, void* message, WId from, WId to);
