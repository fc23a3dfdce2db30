#include "text/matching_form.h"

#include "text/unicode_text.h"

#include <algorithm>

namespace {

bool is_ascii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

QString matching_form(const QString& text)
{
    // Decomposed first, so that equivalent texts fold alike; composed again, so that a typed
    // letter and its mark compare with a stored precomposed one. Lower case before upper, so
    // that a capital sharp s, whose upper case is itself, also becomes "ss".
    QString folded =
        text.normalized(QString::NormalizationForm_D).toLower().toUpper().toLower().toCaseFolded();
    // A capital I with a dot, as Turkish writes it, folds to an i with a second dot above; the
    // i has its dot already, and a typed i finds it.
    folded.replace(QStringLiteral("i\u0307"), QStringLiteral("i"));
    return folded.normalized(QString::NormalizationForm_C);
}

void append_matching_form(QString& out, std::string_view utf8)
{
    if (!is_ascii(utf8)) {
        out.append(matching_form(text_from_utf8(utf8.data(), static_cast<qsizetype>(utf8.size()))));
        return;
    }
    const qsizetype start = out.size();
    const qsizetype end = start + static_cast<qsizetype>(utf8.size());
    // QString::resize (Qt 6.4) allocates no more than asked for: grown by itself, a text that
    // gathers a million names would be copied at every one of them.
    if (end > out.capacity())
        out.reserve(std::max(end, 2 * out.capacity()));
    out.resize(end);
    QChar* folded = out.data() + start;
    for (const char byte : utf8)
        *folded++ = QChar(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
}
