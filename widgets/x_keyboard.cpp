#include "widgets/x_keyboard.h"

#include <QGuiApplication>

#ifndef _WIN32
#include <xcb/xcb.h>
#endif

#ifndef _WIN32

namespace {

xcb_connection_t* x_connection()
{
    // The offscreen platform of Qt 6.4 answers for X too, with no connection behind it.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return nullptr;
    return x11->connection();
}

} // namespace

bool on_x_server()
{
    return x_connection() != nullptr;
}

void give_x_keyboard_to(QWindow* window)
{
    xcb_connection_t* connection = x_connection();
    if (!connection || !window || !window->isExposed())
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

void readdress_x_key(const QByteArray& event_type, void* message, WId from, WId to)
{
    if (event_type != "xcb_generic_event_t")
        return;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const int type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return;
    // A key press and a key release share their layout.
    auto* key = static_cast<xcb_key_press_event_t*>(message);
    if (key->event == from)
        key->event = static_cast<xcb_window_t>(to);
}

#else

bool on_x_server()
{
    return false;
}

void give_x_keyboard_to(QWindow* /*window*/) {}

void readdress_x_key(const QByteArray& /*event_type*/, void* /*message*/, WId /*from*/, WId /*to*/)
{
}

#endif
