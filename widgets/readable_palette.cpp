#include "widgets/readable_palette.h"

#include "widgets/contrast.h"

#include <QApplication>
#include <QEvent>

namespace {

// Text needs 4.5:1; a little more leaves room for rounding in the pixels.
constexpr double text_ratio = 4.7;
// The strokes of Devanagari and Tamil are thinner than Latin ones at the same size, and drawn
// smooth no pixel of them reaches the colour itself: at 4.7:1 a placeholder in them measured 4.2
// and 3.8:1 on screen. The grey of a placeholder is darkened (lightened on a dark palette) so far
// that its thinnest strokes still show at 4.5:1.
constexpr double placeholder_ratio = 7.0;

// A colour as it shows on `ground`: a translucent one is blended into it.
QColor as_shown_on(const QColor& colour, const QColor& ground)
{
    if (colour.alpha() == 255)
        return colour;
    QColor opaque = colour;
    opaque.setAlpha(255);
    return blend(ground, opaque, colour.alphaF());
}

} // namespace

QPalette readable_palette(const QPalette& palette)
{
    QPalette readable = palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor base = palette.color(group, QPalette::Base);
        // Qt's own placeholder colour is the text's, half transparent.
        const QColor placeholder =
            as_shown_on(palette.color(group, QPalette::PlaceholderText), base);
        if (contrast_ratio(placeholder, base) < placeholder_ratio)
            readable.setColor(group, QPalette::PlaceholderText,
                              with_contrast(placeholder, base, placeholder_ratio));
        const QColor selected_text = palette.color(group, QPalette::HighlightedText);
        const QColor highlight = palette.color(group, QPalette::Highlight);
        if (contrast_ratio(selected_text, highlight) < text_ratio)
            readable.setColor(group, QPalette::Highlight,
                              with_contrast(highlight, selected_text, text_ratio));
    }
    return readable;
}

ReadablePalette::ReadablePalette(QObject* application)
    : QObject(application)
{
    application->installEventFilter(this);
    make_readable();
}

bool ReadablePalette::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        make_readable();
    return false;
}

void ReadablePalette::make_readable()
{
    const QPalette palette = QApplication::palette();
    const QPalette readable = readable_palette(palette);
    // Setting the palette changes it once more; then it is readable already.
    if (readable != palette)
        QApplication::setPalette(readable);
}
