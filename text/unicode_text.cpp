/*
 * Decodes UTF-8 and counts, cuts and pads text by code point, walking its UTF-16 units.
 */
#include "text/unicode_text.h"

#include <QStringDecoder>

QString text_from_utf8(const char* utf8, qsizetype bytes)
{
    // The flag turns a leading byte order mark into U+FEFF instead of consuming it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8, bytes));
}

qsizetype code_point_count(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a low surrogate that completes a pair is skipped; a lone one counts, just as
        // first_code_points takes it as one.
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++count;
    }
    return count;
}

QString first_code_points(const QString& text, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype taken = 0; taken < count && units < text.size(); ++taken) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                          text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

QString pad_right(const QString& text, qsizetype width)
{
    const qsizetype missing = width - code_point_count(text);
    return missing > 0 ? text + QString(missing, QLatin1Char(' ')) : text;
}
