#pragma once

#include <QObject>

// Lets a shortcut's Ctrl and letter act on a keyboard whose only layout is not a Latin one, such
// as InScript set up alone.
//
// Qt 6.4 on X matches a shortcut against the keysyms that the keyboard's layouts give the key
// pressed. Where no layout is Latin, Ctrl+S arrives as Ctrl with a Devanagari or Tamil letter,
// and no shortcut acts (Ctrl+1 to Ctrl+4 do: InScript keeps the digits on its keys' third level).
// A press of Ctrl and such a letter that reaches a widget unmatched is read by the key's place on
// the keyboard, as the Latin layout names it, and the shortcut of that key on show acts.
class LatinShortcuts : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LatinShortcuts)

public:
    explicit LatinShortcuts(QObject* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
