#pragma once

#include <QKeySequence>
#include <QString>

#include <array>
#include <optional>

namespace app {

// The window's four screens, in the order of the sidebar's tabs. (In a namespace of its own, as
// X11's headers name a type Screen.)
enum class Screen { billing, items, history, settings };

inline constexpr std::array<Screen, 4> all_screens{Screen::billing, Screen::items, Screen::history,
                                                   Screen::settings};

// The name a screen goes by: "billing", "menu", "history" or "settings".
QString screen_name(Screen screen);
// The screen of that name; none for any other.
std::optional<Screen> screen_named(const QString& name);
// The text of its tab, in the desktop's language, and the shortcut that shows it.
QString tab_text(Screen screen);
QKeySequence tab_shortcut(Screen screen);

} // namespace app
