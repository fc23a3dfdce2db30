#include "billing/receipt_preview.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <string_view>

namespace {

constexpr int receipt_columns = 30;
constexpr int lines_when_room = 24;
constexpr int lines_at_least = 12;

// The first fixed-pitch face that has every currency sign the program offers: a sign drawn from a
// fallback face would make its lines taller than the others. Windows' own faces come first there;
// on any system, Courier and the system's fixed-pitch face, then any fixed-pitch face installed.
QFont receipt_font()
{
    QList<QFont> candidates;
#ifdef Q_OS_WIN
    for (const char* family : {"Consolas", "Courier New"})
        candidates.append(QFont(QString::fromLatin1(family), 13));
#endif
    QFont courier(QStringLiteral("Courier"), 13);
    courier.setStyleHint(QFont::TypeWriter);
    candidates.append(courier);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(13);
    candidates.append(fixed);
    const auto has_every_sign = [](const QFont& font) {
        const QRawFont raw = QRawFont::fromFont(font);
        const std::u32string_view signs = U"\u20B9$\u20AC\u00A3";
        return std::all_of(signs.begin(), signs.end(),
                           [&](char32_t sign) { return raw.supportsCharacter(sign); });
    };
    for (const QFont& font : candidates) {
        if (QFontInfo(font).fixedPitch() && has_every_sign(font))
            return font;
    }
    for (const QFont& font : candidates) {
        if (QFontInfo(font).fixedPitch())
            return font;
    }
    // No face by those names is fixed-pitch here, as under Wine, which has none of Windows'.
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family))
            return QFont(family, 13);
    }
    return fixed;
}

} // namespace

ReceiptPreview::ReceiptPreview(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFont(receipt_font());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setReadOnly(true);
    // It repeats the bill table for the eye; Tab goes from the table to "Print & Save".
    setFocusPolicy(Qt::ClickFocus);

    // At least 300 pixels, and room for the widest line of a receipt with a one-character
    // currency: an item line, whose last field's padding ends one column past the rules.
    const int text_width = fontMetrics().horizontalAdvance(QString(receipt_columns + 1, u'-'));
    const int width =
        text_width + 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin()) +
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()) +
        cursorWidth() + 1;
    setMinimumWidth(std::max(300, width));
    setMinimumHeight(fontMetrics().lineSpacing() * lines_at_least);
}

QSize ReceiptPreview::sizeHint() const
{
    return {minimumWidth(), fontMetrics().lineSpacing() * lines_when_room};
}

void ReceiptPreview::show_receipt(const QString& text)
{
    setPlainText(text);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
