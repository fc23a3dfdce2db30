#include "app/app_tr.h"
#include "app/billing_app.h"
#include "billing/billing_screen.h"
#include "screens/history_screen.h"
#include "screens/items_screen.h"
#include "screens/settings_screen.h"
#include "widgets/announcer.h"
#include "widgets/buttons.h"
#include "widgets/layout.h"
#include "widgets/screen_tabs.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

struct Screen {
    const char* button_text;
    const char* name;
    Qt::Key shortcut_key; // with Ctrl
};

constexpr std::array<Screen, 4> screens{{
    //: A tab of the window: the screen where bills are rung up.
    {QT_TRANSLATE_NOOP("Window", "Billing"), "billing", Qt::Key_1},
    //: A tab of the window: the catalogue of items and prices.
    {QT_TRANSLATE_NOOP("Window", "Items"), "menu", Qt::Key_2},
    //: A tab of the window: the past bills and the day's takings.
    {QT_TRANSLATE_NOOP("Window", "History"), "history", Qt::Key_3},
    //: A tab of the window: the business's name, phone, GST number and currency.
    {QT_TRANSLATE_NOOP("Window", "Settings"), "settings", Qt::Key_4},
}};

} // namespace

void BillingApp::setup_layout()
{
    auto* content = new QWidget(this);
    setCentralWidget(content);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);

    sidebar_frame = new QFrame(content);
    sidebar_frame->setObjectName(QStringLiteral("sidebar_frame"));
    grid->addWidget(sidebar_frame, 0, 0);

    auto* sidebar = new QVBoxLayout(sidebar_frame);
    sidebar->setContentsMargins(0, 0, 0, 0);
    sidebar->setSpacing(0);

    auto* heading = new QLabel(QStringLiteral("TILLVANE"), sidebar_frame);
    heading->setObjectName(QStringLiteral("sidebar_heading"));
    make_bold(heading, 20);
    heading->setAlignment(Qt::AlignCenter);
    sidebar->addWidget(padded(sidebar_frame, heading, {20, 20, 20, 30}));

    // One tab a screen, each with 20 pixels of padding left and right and 10 above and below. The
    // tab of the screen on show is pressed in and selected (select_frame sees to it), so that eye
    // and screen reader can tell which screen is open.
    auto* tabs = new ScreenTabList(sidebar_frame);
    tabs->setObjectName(QStringLiteral("screen_tabs"));
    //: The row of tabs, one a screen, as a screen reader names it.
    tabs->setAccessibleName(app::Tr::tr("Screens"));
    auto* tab_layout = new QVBoxLayout(tabs);
    tab_layout->setContentsMargins(20, 10, 20, 10);
    tab_layout->setSpacing(20);
    for (const Screen& screen : screens) {
        const QString text = app::Tr::tr(screen.button_text);
        const QString name = QString::fromLatin1(screen.name);
        auto* tab = new ScreenTab(text, tabs);
        tab->setObjectName(QStringLiteral("nav_") + name);
        give_shortcut(tab, text, QKeySequence(Qt::CTRL | screen.shortcut_key));
        connect(tab, &QPushButton::clicked, this, [this, name] {
            run_action(Action::select_frame, [this, name] { select_frame(name); });
        });
        tab_layout->addWidget(tab);
    }
    sidebar->addWidget(tabs);
    sidebar->addStretch(1);
    // 200 pixels, or as wide as its title and tabs need where the text is larger.
    sidebar_frame->setFixedWidth(std::max(200, sidebar_frame->sizeHint().width()));

    // A failed action says so here, quietly, as well as on standard error: a program started
    // from the desktop's menu has no standard error to see.
    status_line = new QLabel(statusBar());
    status_line->setObjectName(QStringLiteral("status_line"));
    status_line->setTextFormat(Qt::PlainText);
    // However long the line, it never widens the window.
    status_line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(status_line, 1);

    // Column 1 shows one screen at a time, with 20 pixels around it. Hidden screens take no room.
    // Where a screen needs more room than the window has (a small screen, a large scale or large
    // text), it scrolls, and the window never grows past the screen.
    auto* scroller = new QScrollArea(content);
    scroller->setObjectName(QStringLiteral("screen_scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // Tab goes through it to the screen's controls, and it scrolls to each one.
    scroller->setFocusPolicy(Qt::NoFocus);
    screen_area = new QWidget(scroller);
    screen_area->setObjectName(QStringLiteral("screen_area"));
    auto* area_layout = new QVBoxLayout(screen_area);
    area_layout->setContentsMargins(20, 20, 20, 20);
    scroller->setWidget(screen_area);
    grid->addWidget(scroller, 0, 1);
}

void BillingApp::select_frame(const QString& name)
{
    // What a screen said of its form no longer holds once another screen is shown.
    show_status({});
    billing_frame->show_bill_message({});
    menu_frame->withdraw_message();
    for (ScreenTab* tab : sidebar_frame->findChildren<ScreenTab*>())
        tab->set_open(tab->objectName() == QStringLiteral("nav_") + name);

    QWidget* chosen = nullptr;
    if (name == QLatin1String("billing"))
        chosen = billing_frame;
    else if (name == QLatin1String("menu"))
        chosen = menu_frame;
    else if (name == QLatin1String("history"))
        chosen = history_frame;
    else if (name == QLatin1String("settings"))
        chosen = settings_frame;
    // The others are hidden once the chosen one has the focus, which therefore goes straight
    // from the old screen to the new: a screen reader hears nothing of the one left.
    const auto hide_the_others = [&] {
        for (QWidget* frame : std::initializer_list<QWidget*>{billing_frame, menu_frame,
                                                              history_frame, settings_frame}) {
            if (frame != chosen)
                frame->hide();
        }
    };
    if (!chosen) {
        hide_the_others();
        return;
    }
    // Hidden first, and shown again, as every choice of a screen shows it anew.
    chosen->hide();
    chosen->show();
    // Heard first the screen, then where its work starts: the cursor lands there (the panel's
    // focus proxy), so that the keyboard can take over at once.
    announcer->announce(chosen->accessibleName());
    chosen->setFocus(Qt::OtherFocusReason);
    hide_the_others();
    // The screen is shown first, and a reload that fails says what could not be read.
    if (chosen == menu_frame) {
        run_action(Action::refresh_menu_table, [this] { refresh_menu_table(); });
    } else if (chosen == history_frame) {
        run_action(Action::refresh_history_table, [this] { refresh_history_table(); });
    } else if (chosen == settings_frame && !business_info->read) {
        // Settings that could not be read are tried again where they are changed.
        read_settings();
        show_stored_settings();
        update_bill_preview();
    }
}
