#include "app/billing_app.h"

#include "app/handler_guard.h"
#include "store/init_db.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

BillingApp::BillingApp(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tillvane"));
    size_to_screen();
    init_db();
    show_main_app();
}

void BillingApp::size_to_screen()
{
    const QSize wanted(1150, 800);
    const QRect area = screen()->availableGeometry();
    // The native window exists now, so the platform may already know the frame around it.
    create();
    const QMargins frame = windowHandle()->frameMargins();
    const QSize room = area.size().shrunkBy(frame);
    resize(wanted.boundedTo(room));
    // On a smaller screen, such as a 1366x768 laptop's, the window starts in the screen's top
    // left corner, where none of it lies beyond the area the panels leave free.
    if (wanted.width() > room.width() || wanted.height() > room.height())
        move(area.topLeft());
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
    put_sidebar_last_in_tab_order();
    select_frame(QStringLiteral("billing"));
    QTimer::singleShot(200, this,
                       [this] { run_guarded("delayed_init", &BillingApp::delayed_init); });
}

void BillingApp::quit_app()
{
    // Nothing is saved: a bill still being composed is discarded. The owner of the window
    // destroys it once the event loop has returned.
    QCoreApplication::quit();
    hide();
}

void BillingApp::closeEvent(QCloseEvent* event)
{
    quit_app();
    event->accept();
}

QPushButton* BillingApp::make_button(const QString& text, QWidget* parent, const char* handler_name,
                                     Handler handler)
{
    // A single & would mark a keyboard mnemonic, so "Print & Save" is written with &&.
    auto* button =
        new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
    button->setAccessibleName(text);
    connect(button, &QPushButton::clicked, this,
            [this, handler_name, handler] { run_guarded(handler_name, handler); });
    return button;
}

void BillingApp::run_guarded(const char* handler_name, Handler handler)
{
    run_handler(handler_name, [this, handler] { (this->*handler)(); });
}
