#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QKeySequence;
class QPushButton;
class QWidget;

// A push button reading `text` (an & in it is shown, not taken for a mnemonic) whose clicks, and
// Enter or Space while it has the focus, run `on_click`.
QPushButton* new_button(const QString& text, QWidget* parent, std::function<void()> on_click);

// A keyboard shortcut for `button`, named in its tooltip after `label`.
void give_shortcut(QAbstractButton* button, const QString& label, const QKeySequence& keys);

// A push button filled with the colour `fill` ("#2ECC71"), its text readable on it.
void fill_with(QPushButton* button, const char* fill);

// Clicked, `button` leaves the keyboard where it was, so that a click mid-sale loses no key typed
// after it; Tab still reaches it.
void keep_keyboard_on_click(QAbstractButton* button);
