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

using app::all_screens;
using app::Screen;

#include <algorithm>

void BillingApp::setup_layout()
{
    auto* content = new QWidget(this);
    setCentralWidget(content);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(make_sidebar(content), 0, 0);
    grid->addWidget(make_screen_area(content), 0, 1);

    // A failed action says so here, quietly, as well as on standard error: a program started
    // from the desktop's menu has no standard error to see.
    status_line = new QLabel(statusBar());
    status_line->setObjectName(QStringLiteral("status_line"));
    status_line->setTextFormat(Qt::PlainText);
    // However long the line, it never widens the window.
    status_line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(status_line, 1);
}

QFrame* BillingApp::make_sidebar(QWidget* content)
{
    auto* frame = new QFrame(content);
    frame->setObjectName(QStringLiteral("sidebar_frame"));
    auto* sidebar = new QVBoxLayout(frame);
    sidebar->setContentsMargins(0, 0, 0, 0);
    sidebar->setSpacing(0);

    auto* heading = new QLabel(QStringLiteral("TILLVANE"), frame);
    heading->setObjectName(QStringLiteral("sidebar_heading"));
    make_bold(heading, 20);
    heading->setAlignment(Qt::AlignCenter);
    sidebar->addWidget(padded(frame, heading, {20, 20, 20, 30}));

    // One tab a screen, each with 20 pixels of padding left and right and 10 above and below. The
    // tab of the screen on show is pressed in and selected (show_screen sees to it), so that eye
    // and screen reader can tell which screen is open.
    auto* tabs = new ScreenTabList(frame);
    tabs->setObjectName(QStringLiteral("screen_tabs"));
    //: The row of tabs, one a screen, as a screen reader names it.
    tabs->setAccessibleName(app::Tr::tr("Screens"));
    auto* tab_layout = new QVBoxLayout(tabs);
    tab_layout->setContentsMargins(20, 10, 20, 10);
    tab_layout->setSpacing(20);
    for (const Screen screen : all_screens) {
        const QString text = tab_text(screen);
        auto* tab = new ScreenTab(text, tabs);
        tab->setObjectName(QStringLiteral("nav_") + screen_name(screen));
        give_shortcut(tab, text, tab_shortcut(screen));
        connect(tab, &QPushButton::clicked, this, [this, screen] {
            run_action(Action::select_frame, [this, screen] { show_screen(screen); });
        });
        tab_layout->addWidget(tab);
        tabs_[static_cast<std::size_t>(screen)] = tab;
    }
    sidebar->addWidget(tabs);
    sidebar->addStretch(1);
    // 200 pixels, or as wide as its title and tabs need where the text is larger.
    frame->setFixedWidth(std::max(200, frame->sizeHint().width()));
    return frame;
}

QWidget* BillingApp::make_screen_area(QWidget* content)
{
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
    return scroller;
}

QWidget* BillingApp::frame_of(Screen screen) const
{
    switch (screen) {
    case Screen::billing:
        return billing_frame;
    case Screen::items:
        return menu_frame;
    case Screen::history:
        return history_frame;
    case Screen::settings:
        return settings_frame;
    }
    return nullptr;
}

void BillingApp::select_frame(const QString& name)
{
    show_screen(app::screen_named(name));
}

void BillingApp::show_screen(std::optional<Screen> screen)
{
    // What a screen said of its form no longer holds once another screen is shown.
    show_status({});
    billing_frame->show_bill_message({});
    menu_frame->withdraw_message();
    for (const Screen each : all_screens)
        tabs_[static_cast<std::size_t>(each)]->set_open(each == screen);

    QWidget* chosen = screen ? frame_of(*screen) : nullptr;
    // The others are hidden once the chosen one has the focus, which therefore goes straight
    // from the old screen to the new: a screen reader hears nothing of the one left.
    const auto hide_the_others = [&] {
        for (const Screen each : all_screens) {
            if (frame_of(each) != chosen)
                frame_of(each)->hide();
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
    if (screen == Screen::items) {
        run_action(Action::refresh_menu_table, [this] { menu_frame->refresh_menu_table(); });
    } else if (screen == Screen::history) {
        run_action(Action::refresh_history_table,
                   [this] { history_frame->refresh_history_table(); });
    } else if (screen == Screen::settings && !business_info->read) {
        // Settings that could not be read are tried again where they are changed.
        read_settings();
        settings_frame->show_stored_settings();
        billing_frame->update_bill_preview();
    }
}
