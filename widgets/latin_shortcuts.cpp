#include "widgets/latin_shortcuts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <array>
#include <optional>

namespace {

// The Latin letter or digit of a key by its X key code, as Linux numbers the keys of a PC
// keyboard (evdev, plus 8) and the Latin (US) layout names them.
std::optional<Qt::Key> latin_key_at(quint32 code)
{
    struct Row {
        quint32 first_code;
        const char* keys;
    };
    constexpr std::array<Row, 4> rows{{
        {10, "1234567890"},
        {24, "QWERTYUIOP"},
        {38, "ASDFGHJKL"},
        {52, "ZXCVBNM"},
    }};
    for (const Row& row : rows) {
        const quint32 length = static_cast<quint32>(std::char_traits<char>::length(row.keys));
        if (code >= row.first_code && code < row.first_code + length)
            return static_cast<Qt::Key>(row.keys[code - row.first_code]);
    }
    return std::nullopt;
}

} // namespace

LatinShortcuts::LatinShortcuts(QObject* application)
    : QObject(application)
{
    application->installEventFilter(this);
}

bool LatinShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    // A letter of a script other than Latin; keys Qt names itself (Tab, F4) are left alone.
    const int key = press->key();
    if (press->modifiers() != Qt::ControlModifier || key < 0x100 || key >= Qt::Key_Escape)
        return false;
    const std::optional<Qt::Key> latin = latin_key_at(press->nativeScanCode());
    QWidget* window = QApplication::activeWindow();
    if (!latin || !window)
        return false;
    const QKeySequence wanted(Qt::CTRL | *latin);
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        auto* owner = qobject_cast<QWidget*>(shortcut->parent());
        if (shortcut->key() == wanted && shortcut->isEnabled() && owner && owner->isVisible()) {
            emit shortcut->activated();
            return true;
        }
    }
    return false;
}
