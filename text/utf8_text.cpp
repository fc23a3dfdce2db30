/*
 * Decodes UTF-8 with a new decoder per call, so no state carries over.
 */
#include "text/utf8_text.h"

#include <QStringDecoder>

QString text_from_utf8(const char* utf8, qsizetype bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8, bytes));
}
