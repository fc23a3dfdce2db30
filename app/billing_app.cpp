#include "app/billing_app.h"

#include "billing/billing_screen.h"
#include "screens/history_screen.h"
#include "screens/items_screen.h"
#include "screens/settings_screen.h"
#include "store/schema.h"
#include "widgets/action_runner.h"
#include "widgets/announcer.h"
#include "widgets/focus_ring.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <initializer_list>
#include <utility>

BillingApp::BillingApp(ShopFile shop, BillingAppOptions options, QWidget* parent)
    : QMainWindow(parent)
    , shop_(std::move(shop))
    , options_(std::move(options))
{
    setWindowTitle(QStringLiteral("Tillvane"));
    copy_thread_.setMaxThreadCount(1);
    announcer = new Announcer(this);
    actions = new ActionRunner(this);
    connect(actions, &ActionRunner::said, this, &BillingApp::show_status_line);
    connect(actions, &ActionRunner::found_damaged_file, this, &BillingApp::tell_damaged_file);
    new FocusRing(this);
    size_to_screen();
    init_db(shop_);
    show_main_app();
}

void BillingApp::size_to_screen()
{
    // The native window exists now, so the platform may already know the frame around it.
    create();
    const QSize room =
        screen()->availableGeometry().size().shrunkBy(windowHandle()->frameMargins());
    // Never larger than the screen's room, also when it is restored from maximised.
    resize(wanted_size.boundedTo(room));
    if (wanted_size.width() > room.width() || wanted_size.height() > room.height())
        setWindowState(windowState() | Qt::WindowMaximized);
}

bool BillingApp::event(QEvent* event)
{
    // The window asks for the keyboard as it appears. Without a window manager (a till run as a
    // kiosk) nothing else gives it: X leaves the focus with the pointer (PointerRoot), which Qt
    // 6.4 never takes for an activation, and a window that is not active takes no shortcuts.
    if (event->type() == QEvent::Show && !asked_for_keyboard_) {
        asked_for_keyboard_ = true;
        activateWindow();
    }
    // An X11 window manager tells the frame only once the window is on screen. If the frame
    // makes the window too big for the screen after all, the window manager fits it, frame and
    // all, by maximising it.
    // Restored from maximised, the window gets back its earlier size, which may have been set
    // before the window manager told the frame; the first resize after shows it. A frame given
    // later moves the window inside it without resizing it, and shows as a move.
    const bool moved_or_resized = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if (moved_or_resized && placed_on_screen_ && !isMaximized())
        QTimer::singleShot(0, this, &BillingApp::fit_into_screen);
    if (event->type() == QEvent::WindowActivate && !placed_on_screen_) {
        placed_on_screen_ = true;
        const QSize room = screen()->availableGeometry().size();
        const QSize framed = frameGeometry().size();
        if (!isMaximized() && (framed.width() > room.width() || framed.height() > room.height()))
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    return QMainWindow::event(event);
}

void BillingApp::changeEvent(QEvent* event)
{
    // Restored from maximised, the window keeps a size that fits with its frame, which the window
    // manager tells only once the window is on screen. It may also keep the maximised size and
    // only give it the larger frame of a window that is not maximised, a while after the state
    // changed, and the window then gets no resize: so it looks again over the next sixteen
    // seconds (on a busy machine the frame came later than two, and once later than eight).
    if (event->type() == QEvent::WindowStateChange && !isMaximized() && !isMinimized() &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized) {
        for (const int ms : {0, 100, 300, 1000, 2000, 4000, 8000, 12000, 16000})
            QTimer::singleShot(ms, this, &BillingApp::fit_into_screen);
    }
    QMainWindow::changeEvent(event);
}

void BillingApp::fit_into_screen()
{
    if (isMaximized() || !windowHandle())
        return;
    // Where the scale is not 1, Qt rounds the frame's place and margins to whole logical pixels,
    // and the real frame can stand out by a device pixel on any side (Qt 6.4 put the frame's top
    // at -1 when it counted 0): so there the frame is fitted a logical pixel inside the room.
    const int spare = devicePixelRatioF() == 1.0 ? 0 : 1;
    const QRect room = screen()->availableGeometry().adjusted(spare, spare, -spare, -spare);
    // By how much the frame stands out: as the frame's margins tell it, or as the frame
    // measures where the window manager has just moved it, whichever is more.
    const QMargins margins = windowHandle()->frameMargins();
    const QSize by_margins = size().grownBy(margins) - room.size();
    const QSize measured = frameGeometry().size() - room.size();
    const QSize overflow = by_margins.expandedTo(measured);
    const QSize fitting(overflow.width() > 0 ? width() - overflow.width() : width(),
                        overflow.height() > 0 ? height() - overflow.height() : height());
    if (fitting != size())
        resize(fitting);
    QRect framed = frameGeometry();
    // A frame larger than the room (a minimum size) keeps its top left corner in view.
    framed.moveLeft(
        std::max(room.left(), std::min(framed.left(), room.right() + 1 - framed.width())));
    framed.moveTop(
        std::max(room.top(), std::min(framed.top(), room.bottom() + 1 - framed.height())));
    if (framed.topLeft() != frameGeometry().topLeft())
        move(framed.topLeft());
}

BillingApp::~BillingApp()
{
    // A copy under way stops, and tells nothing more, before anything it might tell is gone.
    stop_copies();
    // The focus leaves the window's controls only while its widget part is being destroyed, and
    // a screen may then still run an action (the History table drops its current row): by then
    // nothing may call back into the window. Clearing the focus here, while all is whole, would
    // do instead, but a screen reader then asks the window about the focus it lost, and Orca
    // waits out its D-Bus timeout on the dying window, missing the next program's keys.
    for (QObject* sender : std::initializer_list<QObject*>{actions, billing_frame, menu_frame,
                                                           history_frame, settings_frame})
        sender->disconnect(this);
}

void BillingApp::show_main_app()
{
    setup_layout();
    setup_billing_frame();
    setup_menu_frame();
    setup_history_frame();
    setup_settings_frame();
    show_screen(app::Screen::billing);
    // Once Billing is shown, whose choice empties the status line: a read that fails says so
    // there.
    read_settings();
    settings_frame->show_stored_settings();
    // The catalogue is read once the window is up.
    billing_frame->read_catalogue_after(200);
}

void BillingApp::quit_app()
{
    // Nothing is saved: a bill still being composed is discarded. The owner of the window
    // destroys it once the event loop has returned. quit() would first ask every window to
    // close and give up if one refused; exit() ends the loop whatever the windows say.
    QCoreApplication::exit(0);
    hide();
}

void BillingApp::closeEvent(QCloseEvent* event)
{
    // The day's bills have a copy before the computer is switched off.
    run_action(Action::copy_the_day_before_closing, [this] { copy_the_day_before_closing(); });
    quit_app();
    event->accept();
}

void BillingApp::run_action(Action action, const std::function<void()>& handler)
{
    actions->run(action, handler);
}

void BillingApp::show_status(const QString& line)
{
    actions->say(line);
}

void BillingApp::show_status_line(const QString& line)
{
    // While the shop's file is damaged, or the settings cannot be read, the line says so whenever
    // nothing else stands there.
    const QString shown = !line.isEmpty() ? line
                                          : (damaged_file_words_.isEmpty() ? settings_unread_words_
                                                                           : damaged_file_words_);
    status_line->setText(shown);
    // A long line is cut at the window's edge; its whole text stays at hand, as plain text:
    // a tooltip would read markup in it.
    status_line->setToolTip(shown.isEmpty() ? QString() : Qt::convertFromPlainText(shown));
    // Heard each time, also when the same action fails the same way again.
    if (!line.isEmpty())
        announcer->announce(line);
}
