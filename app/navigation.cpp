#include "app/billing_app.h"
#include "app/handler_guard.h"
#include "widgets/announcer.h"
#include "widgets/buttons.h"
#include "widgets/layout.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace {

struct Screen {
    const char* button_text;
    const char* name;
    Qt::Key shortcut_key; // with Ctrl
};

constexpr std::array<Screen, 4> screens{{
    {"Billing", "billing", Qt::Key_1},
    {"Items", "menu", Qt::Key_2},
    {"History", "history", Qt::Key_3},
    {"Settings", "settings", Qt::Key_4},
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
    sidebar_frame->setFixedWidth(200);
    grid->addWidget(sidebar_frame, 0, 0);

    auto* sidebar = new QVBoxLayout(sidebar_frame);
    sidebar->setContentsMargins(0, 0, 0, 0);
    sidebar->setSpacing(0);

    auto* heading = new QLabel(QStringLiteral("TILLVANE"), sidebar_frame);
    heading->setObjectName(QStringLiteral("sidebar_heading"));
    make_bold(heading, 20);
    heading->setAlignment(Qt::AlignCenter);
    sidebar->addWidget(padded(sidebar_frame, heading, {20, 20, 20, 30}));

    for (const Screen& screen : screens) {
        const QString text = QString::fromLatin1(screen.button_text);
        const QString name = QString::fromLatin1(screen.name);
        auto* button = new QPushButton(text, sidebar_frame);
        button->setObjectName(QStringLiteral("nav_") + name);
        button->setAccessibleName(text);
        // The button of the screen on show stays pressed in (select_frame sees to it), so that
        // eye and screen reader can tell which screen is open. A group of exclusive buttons
        // would do the same, but Tab would then skip all of them but the pressed one.
        button->setCheckable(true);
        button->setAutoDefault(true); // Enter presses it, as Space does
        give_shortcut(button, text, QKeySequence(Qt::CTRL | screen.shortcut_key));
        connect(button, &QPushButton::clicked, this,
                [this, name] { run_action("select_frame", [this, name] { select_frame(name); }); });
        sidebar->addWidget(padded(sidebar_frame, button, {20, 10, 20, 10}));
    }
    sidebar->addStretch(1);

    // A failed action says so here, quietly, as well as on standard error: a program started
    // from the desktop's menu has no standard error to see.
    status_line = new QLabel(statusBar());
    status_line->setObjectName(QStringLiteral("status_line"));
    status_line->setTextFormat(Qt::PlainText);
    // However long the line, it never widens the window.
    status_line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(status_line, 1);

    // Column 1 shows one screen at a time, with 20 pixels around it. Hidden screens take no room.
    screen_area = new QWidget(content);
    screen_area->setObjectName(QStringLiteral("screen_area"));
    auto* area_layout = new QVBoxLayout(screen_area);
    area_layout->setContentsMargins(20, 20, 20, 20);
    grid->addWidget(screen_area, 0, 1);
}

void BillingApp::select_frame(const QString& name)
{
    show_status({});
    for (QWidget* frame : {billing_frame, menu_frame, history_frame, settings_frame})
        frame->hide();
    for (QPushButton* button : sidebar_frame->findChildren<QPushButton*>())
        button->setChecked(button->objectName() == QStringLiteral("nav_") + name);

    QWidget* chosen = nullptr;
    if (name == QLatin1String("billing"))
        chosen = billing_frame;
    else if (name == QLatin1String("menu"))
        chosen = menu_frame;
    else if (name == QLatin1String("history"))
        chosen = history_frame;
    else if (name == QLatin1String("settings"))
        chosen = settings_frame;
    if (!chosen)
        return;

    chosen->show();
    // The cursor lands where the screen's work starts (the panel's focus proxy), so that the
    // keyboard can take over at once.
    chosen->setFocus(Qt::OtherFocusReason);
    announcer->announce(chosen->accessibleName());
    if (chosen == menu_frame)
        refresh_menu_table();
    else if (chosen == history_frame)
        refresh_history_table();
}
