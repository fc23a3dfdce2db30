#include "widgets/buttons.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

QPushButton* new_button(const QString& text, QWidget* parent, std::function<void()> on_click)
{
    // A single & would mark a keyboard mnemonic, so "Print & Save" is written with &&.
    auto* button =
        new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
    button->setAccessibleName(text);
    button->setAutoDefault(true); // Enter presses it, as Space does
    QObject::connect(button, &QPushButton::clicked, button, std::move(on_click));
    return button;
}

void give_shortcut(QAbstractButton* button, const QString& label, const QKeySequence& keys)
{
    const QString key_text = keys.toString(QKeySequence::NativeText);
    // The keys click the button at once, as the mouse does. A button's own shortcut presses it
    // and clicks only a tenth of a second later, and what was typed meanwhile went to the screen
    // being left. Like a button's own, the shortcut acts only while its button is on show, so
    // buttons on different screens can share keys.
    auto* shortcut = new QShortcut(keys, button);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(label, key_text));
    // A screen reader reads the name already; the description adds only the keys.
    button->setAccessibleDescription(key_text);
}

void fill_with(QPushButton* button, const char* fill)
{
    // The fill is the button's colour in any desktop palette, so its text is dark whatever the
    // palette's own text colour: black reads at 5.5:1 on the red and 10:1 on the green. Under a
    // style sheet the style's focus frame all but vanishes, so keyboard focus gets a frame of its
    // own, drawn within the same outer size.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: #000000; "
                                         "border: 1px solid #000000; border-radius: 3px; "
                                         "padding: 6px; }"
                                         "QPushButton:focus { border: 3px solid #000000; "
                                         "padding: 4px; }")
                              .arg(QLatin1String(fill)));
}

void keep_keyboard_on_click(QAbstractButton* button)
{
    button->setFocusPolicy(Qt::TabFocus);
}
