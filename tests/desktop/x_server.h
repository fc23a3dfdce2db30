#pragma once

#include <QString>

struct _XDisplay;

// The X server the desktop tests run on, as another program than the one under test sees it:
// for tests that start the real program and act on its windows from outside. Windows are X
// window ids. Xlib's own header stays out, as its macros clash with Qt's names.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The top-level window the process `pid` has mapped, or 0 while it has none.
    unsigned long window_of(long long pid);
    // The title of `window`.
    QString title_of(unsigned long window);
    // Whether the keyboard goes to `window`.
    bool has_keyboard(unsigned long window);

    // Types `keys` into the window that has the keyboard, without waiting: printable ASCII, and
    // '\n' for Return.
    void type(const char* keys);

    // Asks `window`'s program to close it, as the close box does.
    void ask_to_close(unsigned long window);

private:
    unsigned long find(unsigned long under, unsigned long pid_atom, unsigned long pid);

    _XDisplay* display_;
};
