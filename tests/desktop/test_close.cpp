#include "test_support.h"

#include <QProcess>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// The program as a user starts it, closed the way a window manager closes a window when its
// close box is clicked: the WM_DELETE_WINDOW message of the ICCCM. Every request must end the
// program, whenever after start-up it comes.
namespace {

class XServer {
public:
    XServer()
        : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            qFatal("cannot open the X display");
    }
    ~XServer() { XCloseDisplay(display_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The top-level window the process `pid` has mapped, or 0 while it has none.
    Window window_of(qint64 pid)
    {
        const Atom pid_atom = XInternAtom(display_, "_NET_WM_PID", False);
        return find(DefaultRootWindow(display_), pid_atom, static_cast<unsigned long>(pid));
    }

    // Types `keys` into the window that has the keyboard, without waiting.
    void type(const char* keys)
    {
        for (const char* key = keys; *key; ++key) {
            const KeySym keysym = *key == '\n' ? XK_Return : static_cast<KeySym>(*key);
            const KeyCode code = XKeysymToKeycode(display_, keysym);
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
        }
        XFlush(display_);
    }

    // Asks `window`'s program to close it, as the close box does.
    void ask_to_close(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

private:
    Window find(Window under, Atom pid_atom, unsigned long pid)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        XWindowAttributes attributes{};
        const bool mapped = XGetWindowAttributes(display_, under, &attributes) &&
                            attributes.map_state == IsViewable;
        if (mapped &&
            XGetWindowProperty(display_, under, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &left, &data) == Success &&
            data && count == 1) {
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

    ::Display* display_;
};

} // namespace

class TestClose : public QObject {
    Q_OBJECT

private slots:
    void every_close_request_ends_the_program();
};

void TestClose::every_close_request_ends_the_program()
{
    TempHome home;
    seed_menu({{"Tea", 10}});
    XServer display;
    constexpr int tries = 50;
    int still_running = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        QProcess program;
        program.setProgram(QStringLiteral(TILLVANE_BINARY));
        program.start();
        QVERIFY(program.waitForStarted());
        Window window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = display.window_of(program.processId())) != 0, 20000);
        // Each try at another moment: at once, while the first preview is drawn, and later; in
        // every third, after a line typed in.
        QTest::qWait(attempt * 23 % 700);
        if (attempt % 3 == 1) {
            display.type("tea\n2\n");
            QTest::qWait(attempt * 7 % 200);
        }
        display.ask_to_close(window);
        if (!program.waitForFinished(5000)) {
            ++still_running;
            program.kill();
            program.waitForFinished();
            continue;
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
    QCOMPARE(still_running, 0);
}

QTEST_MAIN(TestClose)
#include "test_close.moc"
