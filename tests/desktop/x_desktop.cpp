/*
 * Drives the program under test through a second connection to the X server: input goes out by
 * XTEST, and window places are read back from the server. Since the server cannot say when Qt has
 * handled an event, an application-wide event filter counts button and key releases in releases_.
 * A click or key notes that count, sends, syncs and then waits for it to rise. Inside send_at_once
 * it only adds the releases it expects to sent_at_once_, which at_once waits for as one sum.
 * Geometry comes back in device pixels and is divided by the window's scale into Qt's logical
 * ones.
 */
#include "x_desktop.h"

#include "test_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// Xlib names its event types with macros that would hide Qt's.
#undef KeyRelease
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

bool wait_until(const std::function<bool()>& ready, int milliseconds)
{
    // A condition that already holds returns here, without any event being processed.
    if (ready())
        return true;
    const QDeadlineTimer deadline(milliseconds);
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (ready() || deadline.hasExpired())
            loop.quit();
    });
    check.start();
    loop.exec();
    // Asked afresh, so a condition that comes true just as the deadline passes still counts.
    return ready();
}

std::unique_ptr<BillingApp> start_on_desktop()
{
    auto app = start_app();
    // A window that stays inactive only earns a warning; the caller gets the program either way.
    if (!QTest::qWaitForWindowActive(app.get()))
        qWarning("the window did not become active");
    return app;
}

void answer_by_return(MessageBoxWatcher& watcher, XDesktop& desktop)
{
    // The desktop is captured by reference, so it must outlive the watcher's use of this handler.
    watcher.respond = [&desktop](QMessageBox* /*box*/) { desktop.key("Return"); };
}

XDesktop::XDesktop()
    : display_(XOpenDisplay(nullptr))
{
    if (!display_)
        throw std::runtime_error("cannot open the X display");
    // Installed on the application object, the filter sees events for every object in the main
    // thread, so a QApplication must exist before an XDesktop is made.
    qApp->installEventFilter(this);
}

XDesktop::~XDesktop()
{
    XCloseDisplay(display_);
}

bool XDesktop::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Counted however they arrive: beside a screen reader, Qt hands key events to it first and
    // posts them again afterwards.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
        ++releases_;
    // False lets the event go on to its receiver; the filter only counts.
    return false;
}

void XDesktop::await_release(int releases_before)
{
    if (!wait_until([&] { return releases_ > releases_before; }, 5000))
        qWarning("the program did not receive the input sent to it");
}

void XDesktop::sync()
{
    // Returns once the server has processed every request sent so far. That says nothing of the
    // program, which reads its events over its own connection. False keeps events already queued
    // here.
    XSync(display_, False);
}

void XDesktop::click(const QWidget* widget)
{
    click(widget, widget->rect().center());
}

void XDesktop::click(const QWidget* widget, QPoint local)
{
    // The server counts device pixels; Qt lays widgets out in logical ones.
    const qreal scale = widget->devicePixelRatioF();
    // Half a pixel is added before scaling to aim at the middle of the logical pixel. At scale 2,
    // logical 110 covers device pixels 220 and 221, and 110.5 * 2 gives 221.
    const QPoint at =
        ((QPointF(on_screen(widget).topLeft()) + QPointF(local) + QPointF(0.5, 0.5)) * scale)
            .toPoint();
    const int releases_before = releases_;
    XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    sync();
    if (at_once_)
        ++sent_at_once_;
    else
        await_release(releases_before);
}

int XDesktop::send_at_once(const std::function<void()>& send)
{
    // While this is set, click and press_code return without waiting and add up their releases
    // instead. The sum starts from zero here, so one call must not be nested in another.
    at_once_ = true;
    sent_at_once_ = 0;
    send();
    at_once_ = false;
    return sent_at_once_;
}

void XDesktop::at_once(const std::function<void()>& send)
{
    const int releases_before = releases_;
    const int sent = send_at_once(send);
    // With 40 releases counted before and "Tea" typed with a shifted T, the target is 44: two
    // releases for T and Shift, one each for e and a.
    if (!wait_until([&] { return releases_ >= releases_before + sent; }, 20000))
        qWarning("the program did not receive the input sent to it");
}

void XDesktop::key(const char* name, bool shift, bool control, bool alt)
{
    const KeySym keysym = XStringToKeysym(name);
    if (keysym == NoSymbol)
        throw std::invalid_argument(std::string("no such key: ") + name);
    press_keysym(keysym, shift, control, alt);
}

void XDesktop::type(const QString& text)
{
    for (const QChar character : text) {
        // A Latin-1 character's keysym is its code.
        const KeySym keysym = character == u' ' ? XK_space : character.unicode();
        const KeyCode code = XKeysymToKeycode(display_, keysym);
        // Compares with what the key gives unshifted in the first layout group: the key for "A"
        // gives "a", which differs, so Shift is held. A code of 0 is left to press_keysym, which
        // refreshes the map and looks again.
        const bool shift = code && XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
        press_keysym(keysym, shift, false);
    }
}

unsigned char XDesktop::key_code(const char* name)
{
    const KeySym keysym = XStringToKeysym(name);
    const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display_, keysym);
    if (!code)
        throw std::invalid_argument(std::string("the keyboard has no key for ") + name);
    return code;
}

void XDesktop::lock_keyboard_group(int group)
{
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned int>(group));
    sync();
}

void XDesktop::press_keysym(unsigned long keysym, bool shift, bool control, bool alt)
{
    KeyCode code = XKeysymToKeycode(display_, keysym);
    if (!code) {
        // Xlib keeps the keyboard map it read first until its client takes the server's notice
        // that the map changed (setxkbmap, as a test sets a layout and takes it back).
        XSync(display_, False);
        XEvent event;
        // The sync above has brought any pending notice into the queue. Events of other types are
        // dropped, as nothing here uses them.
        while (XPending(display_) > 0) {
            XNextEvent(display_, &event);
            if (event.type == MappingNotify)
                XRefreshKeyboardMapping(&event.xmapping);
        }
        code = XKeysymToKeycode(display_, keysym);
    }
    if (!code)
        throw std::invalid_argument("the keyboard has no key for this keysym");
    press_code(code, shift, control, alt);
}

void XDesktop::press_code(unsigned char code, bool shift, bool control, bool alt)
{
    const int releases_before = releases_;
    const KeyCode shift_key = XKeysymToKeycode(display_, XK_Shift_L);
    const KeyCode control_key = XKeysymToKeycode(display_, XK_Control_L);
    const KeyCode alt_key = XKeysymToKeycode(display_, XK_Alt_L);
    if (shift)
        XTestFakeKeyEvent(display_, shift_key, True, CurrentTime);
    if (control)
        XTestFakeKeyEvent(display_, control_key, True, CurrentTime);
    if (alt)
        XTestFakeKeyEvent(display_, alt_key, True, CurrentTime);
    // Modifiers go down before the key and come up after it, so the key's press and release both
    // carry them.
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (alt)
        XTestFakeKeyEvent(display_, alt_key, False, CurrentTime);
    if (control)
        XTestFakeKeyEvent(display_, control_key, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(display_, shift_key, False, CurrentTime);
    sync();
    // Each modifier held adds a release of its own: Ctrl+S counts 1 + 0 + 1 + 0 = 2.
    if (at_once_)
        sent_at_once_ += 1 + shift + control + alt;
    else
        await_release(releases_before);
}

QPoint XDesktop::client_origin(const QWidget* window)
{
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translates the window's own (0, 0) into root coordinates, in device pixels. The window must
    // already have a native handle.
    XTranslateCoordinates(display_, static_cast<Window>(window->windowHandle()->winId()),
                          DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

QRect XDesktop::on_screen(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QPointF origin = QPointF(client_origin(window)) / window->devicePixelRatioF();
    return {origin.toPoint() + widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

QRect XDesktop::frame_on_screen(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const auto id = static_cast<Window>(window->windowHandle()->winId());
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, id, &attributes);
    QRect frame(client_origin(window), QSize(attributes.width, attributes.height));

    // left, right, top, bottom, as the window manager put them on the window
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left_over = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    // Xlib hands back 32-bit property items as an array of C longs, even where a long has 64 bits,
    // hence the cast below. Without four values the result is the client area alone.
    if (XGetWindowProperty(display_, id, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &left_over, &data) == Success &&
        data && count == 4) {
        const auto* sides = reinterpret_cast<const long*>(data);
        frame.adjust(static_cast<int>(-sides[0]), static_cast<int>(-sides[2]),
                     static_cast<int>(sides[1]), static_cast<int>(sides[3]));
    }
    if (data)
        XFree(data);
    // In logical pixels, as Qt counts the screen's geometry: each edge rounded to the nearest.
    const qreal scale = window->devicePixelRatioF();
    const auto logical = [scale](int device) { return qRound(device / scale); };
    // QRect's right and bottom are the last pixels inside, so one is added to get the true edge
    // before scaling and taken off after. At scale 2, device 96 to 903 becomes 48 to 451: 808
    // pixels wide, then 404.
    return QRect(QPoint(logical(frame.left()), logical(frame.top())),
                 QPoint(logical(frame.right() + 1) - 1, logical(frame.bottom() + 1) - 1));
}

void XDesktop::move_pointer_to(const QWidget* widget)
{
    const QPoint at = (QPointF(on_screen(widget).center()) * widget->devicePixelRatioF()).toPoint();
    // No release follows a motion, so there is nothing to await; this returns once the server has
    // moved the pointer.
    XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
    sync();
}

namespace {

bool viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

long process_of(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left_over = 0;
    unsigned char* data = nullptr;
    // Stays -1 for a window without the property, which matches no process id.
    long pid = -1;
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left_over, &data) == Success &&
        data && count == 1)
        pid = *reinterpret_cast<const long*>(data);
    if (data)
        XFree(data);
    return pid;
}

// The windows of `window`'s tree that this process made and that are viewable, `window` among
// them: a window tagged with this process, and every viewable window inside it.
void collect_windows(Display* display, Window window, bool ours, std::vector<unsigned long>& found)
{
    // Once a window is tagged as ours, everything beneath it counts as ours, tagged or not.
    ours = ours || process_of(display, window) == getpid();
    if (ours && viewable(display, window))
        found.push_back(window);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    // The search goes down through windows that are not ours too, since a window manager may have
    // put ours inside a frame of its own.
    for (unsigned int child = 0; child < count; ++child)
        collect_windows(display, children[child], ours, found);
    if (children)
        XFree(children);
}

} // namespace

std::vector<unsigned long> XDesktop::viewable_windows()
{
    sync();
    std::vector<unsigned long> found;
    collect_windows(display_, DefaultRootWindow(display_), false, found);
    return found;
}

void XDesktop::focus_window(unsigned long window)
{
    // The window must be viewable, or the server answers with a BadMatch error. Should it later
    // stop being viewable, the focus passes to its parent.
    XSetInputFocus(display_, static_cast<Window>(window), RevertToParent, CurrentTime);
    sync();
}
