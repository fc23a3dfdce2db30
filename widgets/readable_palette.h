#pragma once

#include <QObject>
#include <QPalette>

// `palette` with the colours text is read in made readable against what they stand on, at
// 4.5:1 as the Web Content Accessibility Guidelines ask of text: the placeholder texts, which are
// the only labels of some entries, on their field, and selected text on its highlight. Other
// colours are left as they are.
QPalette readable_palette(const QPalette& palette);

// Keeps the application's palette readable whenever it changes: set by the desktop, by a theme
// or by the program. Qt 6.4 passes only the theme's palette through the style's
// polish(QPalette&); a palette given to QApplication::setPalette keeps every colour it sets, so
// mending it in the style would leave such a palette unreadable. Hence the watch on the
// application's palette changes.
class ReadablePalette : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadablePalette)

public:
    explicit ReadablePalette(QObject* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void make_readable();
};
