#include "app/billing_app.h"

#include "app/handler_guard.h"
#include "store/init_db.h"
#include "widgets/announcer.h"
#include "widgets/focus_ring.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <csignal>

BillingApp::BillingApp(QWidget* parent)
    : QMainWindow(parent)
{
#ifdef Q_OS_UNIX
    // A write past the file-size limit (ulimit -f) would end the program with SIGXFSZ, and the
    // bill on screen with it. Ignored, the write fails as on a full disk, and the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    setWindowTitle(QStringLiteral("Tillvane"));
    // Made first, as it lets the program's accessible interfaces stand for Qt's.
    announcer = new Announcer(this);
    new FocusRing(this);
    size_to_screen();
    init_db();
    show_main_app();
}

void BillingApp::size_to_screen()
{
    resize(wanted_size);
    // The native window exists now, so the platform may already know the frame around it.
    create();
    const QSize room =
        screen()->availableGeometry().size().shrunkBy(windowHandle()->frameMargins());
    if (wanted_size.width() > room.width() || wanted_size.height() > room.height())
        setWindowState(windowState() | Qt::WindowMaximized);
}

bool BillingApp::event(QEvent* event)
{
    // An X11 window manager tells the frame only once the window is on screen. If the frame
    // makes the window too big for the screen after all, the window manager fits it, frame and
    // all, by maximising it.
    if (event->type() == QEvent::WindowActivate && !placed_on_screen_) {
        placed_on_screen_ = true;
        const QSize room = screen()->availableGeometry().size();
        const QSize framed = frameGeometry().size();
        if (!isMaximized() && (framed.width() > room.width() || framed.height() > room.height()))
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    return QMainWindow::event(event);
}

BillingApp::~BillingApp() = default;

void BillingApp::show_main_app()
{
    current_bill_items.clear();
    business_info = get_business_settings();
    setup_layout();
    setup_billing_frame();
    setup_menu_frame();
    setup_history_frame();
    setup_settings_frame();
    select_frame(QStringLiteral("billing"));
    QTimer::singleShot(200, this,
                       [this] { run_guarded("delayed_init", &BillingApp::delayed_init); });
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
    quit_app();
    event->accept();
}

std::function<void()> BillingApp::guarded(const char* handler_name, Handler handler)
{
    return [this, handler_name, handler] { run_guarded(handler_name, handler); };
}

void BillingApp::run_guarded(const char* handler_name, Handler handler)
{
    run_action(handler_name, [this, handler] { (this->*handler)(); });
}

void BillingApp::run_action(const char* handler_name, const std::function<void()>& handler)
{
    refusal_.clear();
    const std::optional<std::string> failure = run_handler(handler_name, handler);
    show_status(failure ? QString::fromStdString(*failure) : refusal_);
}

void BillingApp::refuse(const QString& reason)
{
    refusal_ = reason;
}

void BillingApp::show_status(const QString& line)
{
    status_line->setText(line);
    // A long line is cut at the window's edge; its whole text stays at hand, as plain text:
    // a tooltip would read markup in it.
    status_line->setToolTip(line.isEmpty() ? QString() : Qt::convertFromPlainText(line));
    // Heard each time, also when the same action fails the same way again.
    if (!line.isEmpty())
        announcer->announce(line);
}
