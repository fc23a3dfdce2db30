#include "app/screen.h"

#include "app/app_tr.h"

#include <algorithm>

namespace app {

namespace {

struct ScreenTab {
    Screen screen;
    const char* name;
    const char* tab_text;
    Qt::Key shortcut_key; // with Ctrl
};

constexpr std::array<ScreenTab, 4> tabs{{
    //: A tab of the window: the screen where bills are rung up.
    {Screen::billing, "billing", QT_TRANSLATE_NOOP("Window", "Billing"), Qt::Key_1},
    //: A tab of the window: the catalogue of items and prices.
    {Screen::items, "menu", QT_TRANSLATE_NOOP("Window", "Items"), Qt::Key_2},
    //: A tab of the window: the past bills and the day's takings.
    {Screen::history, "history", QT_TRANSLATE_NOOP("Window", "History"), Qt::Key_3},
    //: A tab of the window: the business's name, phone, GST number and currency.
    {Screen::settings, "settings", QT_TRANSLATE_NOOP("Window", "Settings"), Qt::Key_4},
}};

const ScreenTab& tab_of(Screen screen)
{
    return tabs[static_cast<std::size_t>(screen)];
}

} // namespace

QString screen_name(Screen screen)
{
    return QString::fromLatin1(tab_of(screen).name);
}

std::optional<Screen> screen_named(const QString& name)
{
    const auto found = std::find_if(tabs.begin(), tabs.end(), [&name](const ScreenTab& tab) {
        return name == QLatin1String(tab.name);
    });
    if (found == tabs.end())
        return std::nullopt;
    return found->screen;
}

QString tab_text(Screen screen)
{
    return app::Tr::tr(tab_of(screen).tab_text);
}

QKeySequence tab_shortcut(Screen screen)
{
    return QKeySequence(Qt::CTRL | tab_of(screen).shortcut_key);
}

} // namespace app
