#pragma once

#include <QString>

class QWidget;

// The modal confirmation "Success" with `message`, waiting until the user dismisses it. It is wide
// enough for a window manager to show its title whole.
void confirm(QWidget* parent, const QString& message);

enum class Tone { information, warning };

// A dialog titled "Tillvane" that says `text`, and under it `details`. Without a parent it
// stands alone, as before the window is up. Waits until the user dismisses it.
void tell(QWidget* parent, Tone tone, const QString& text, const QString& details);

// The same, asking whether to do what `yes` names; true when the user chose it. Escape and
// closing the dialog choose `no`.
bool ask_after_failure(QWidget* parent, const QString& text, const QString& details,
                       const QString& yes, const QString& no);

// The answers to a question of three.
enum class Answer { first, second, third };

// The same with three answers, the buttons `first`, `second` and `third`. Enter, Escape and
// closing the dialog choose `second`.
Answer ask_three_ways(QWidget* parent, const QString& text, const QString& details,
                      const QString& first, const QString& second, const QString& third);

// Which answer Enter gives to a question.
enum class Default { yes, no };

// A question titled "Tillvane" that says `text`, answered by the buttons `yes` and `no`; true
// when the user chose `yes`. Escape and closing the dialog choose `no`.
bool ask(QWidget* parent, const QString& text, const QString& yes, const QString& no,
         Default answer);
