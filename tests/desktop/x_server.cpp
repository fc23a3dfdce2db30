/*
 * Finds, queries and drives windows over a display connection that lasts as long as the object. A
 * caller first turns a process id into a window id, by a walk of the window tree from the root,
 * then passes that id to the title and focus queries or to the close request. Typing takes no
 * window: the keys go wherever the server's focus is, so the focus has to be right beforehand.
 */
#include "x_server.h"

#include <QtGlobal>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

XServer::XServer()
    : display_(XOpenDisplay(nullptr))
{
    if (!display_)
        qFatal("cannot open the X display");
}

XServer::~XServer()
{
    XCloseDisplay(display_);
}

unsigned long XServer::window_of(long long pid)
{
    const Atom pid_atom = XInternAtom(display_, "_NET_WM_PID", False);
    return find(DefaultRootWindow(display_), pid_atom, static_cast<unsigned long>(pid));
}

QString XServer::title_of(unsigned long window)
{
    XTextProperty name{};
    if (!XGetWMName(display_, window, &name) || !name.value)
        return {};
    const QString title =
        QString::fromUtf8(reinterpret_cast<const char*>(name.value), static_cast<int>(name.nitems));
    // Xlib allocated the text, so it is freed here, after fromUtf8 has copied it.
    XFree(name.value);
    return title;
}

bool XServer::has_keyboard(unsigned long window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus == window;
}

void XServer::type(const char* keys)
{
    for (const char* key = keys; *key; ++key) {
        // Printable ASCII characters equal their keysyms, 'a' being 97 in both; a line feed lies
        // outside that range and needs its own mapping.
        const KeySym keysym = *key == '\n' ? XK_Return : static_cast<KeySym>(*key);
        const KeyCode code = XKeysymToKeycode(display_, keysym);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
    }
    // Nothing here waits for a reply, so unflushed events could stay in Xlib's buffer.
    XFlush(display_);
}

void XServer::ask_to_close(unsigned long window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

// Searches depth first and tests a window before its children, so the outermost viewable match on
// a branch wins; 0 means no match.
unsigned long XServer::find(unsigned long under, unsigned long pid_atom, unsigned long pid)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    XWindowAttributes attributes{};
    const bool mapped =
        XGetWindowAttributes(display_, under, &attributes) && attributes.map_state == IsViewable;
    if (mapped &&
        XGetWindowProperty(display_, under, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data && count == 1) {
        // Xlib hands over 32-bit property items as unsigned long, whatever the width of that type.
        const unsigned long found = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
        if (found == pid)
            return under;
    } else if (data) {
        XFree(data);
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int child_count = 0;
    if (!XQueryTree(display_, under, &root, &parent, &children, &child_count))
        return 0;
    Window result = 0;
    for (unsigned int child = 0; child < child_count && !result; ++child)
        result = find(children[child], pid_atom, pid);
    if (children)
        XFree(children);
    return result;
}
