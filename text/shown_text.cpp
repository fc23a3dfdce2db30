#include "text/shown_text.h"

#include "text/unicode_text.h"

#include <QList>

#include <algorithm>
#include <cstdio>

namespace {

bool is_line_break(char32_t code_point)
{
    const QChar::Category category = QChar::category(code_point);
    return category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// One visible code point in place of a control or a line break.
char32_t visible_mark(char32_t code_point)
{
    if (code_point < 0x20)
        return 0x2400 + code_point; // ␀ … ␟
    if (code_point == 0x7F)
        return 0x2421; // ␡
    if (is_line_break(code_point))
        return 0x2424; // ␤
    return 0xFFFD;
}

bool needs_a_mark(char32_t code_point)
{
    return QChar::category(code_point) == QChar::Other_Control || is_line_break(code_point);
}

// Invisible characters that change nothing in the scripts a name is written in: the joiners
// are needed by Indic scripts and emoji, and kept.
bool is_invisible_formatting(char32_t code_point)
{
    return QChar::category(code_point) == QChar::Other_Format && code_point != 0x200C &&
           code_point != 0x200D;
}

bool sets_direction(char32_t code_point)
{
    switch (QChar::direction(code_point)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// Unlike QString::fromUcs4, this keeps a byte order mark.
void append_code_point(QString& text, char32_t code_point)
{
    if (QChar::requiresSurrogates(code_point)) {
        text.append(QChar(QChar::highSurrogate(code_point)));
        text.append(QChar(QChar::lowSurrogate(code_point)));
    } else {
        text.append(QChar(static_cast<char16_t>(code_point)));
    }
}

template <typename Show> QString each_code_point(const QString& text, Show show)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t code_point : text.toUcs4())
        show(code_point, shown);
    return shown;
}

} // namespace

QString with_visible_controls(const QString& text)
{
    return each_code_point(text, [](char32_t code_point, QString& shown) {
        append_code_point(shown, needs_a_mark(code_point) ? visible_mark(code_point) : code_point);
    });
}

QString with_visible_formatting(const QString& text)
{
    return each_code_point(text, [](char32_t code_point, QString& shown) {
        if (is_invisible_formatting(code_point)) {
            const QString code = QString::number(static_cast<uint>(code_point), 16)
                                     .toUpper()
                                     .rightJustified(4, u'0');
            shown.append(QStringLiteral("\u2039U+") + code + QStringLiteral("\u203A"));
            return;
        }
        append_code_point(shown, needs_a_mark(code_point) ? visible_mark(code_point) : code_point);
    });
}

QString isolated(const QString& text)
{
    const QList<uint> code_points = text.toUcs4();
    const bool directional =
        std::any_of(code_points.begin(), code_points.end(),
                    [](uint code_point) { return sets_direction(code_point); });
    if (!directional)
        return text;
    // Isolates the text opens are closed before it ends, and a closing one it never opened, which
    // would end the isolate around it early, is shown as a mark instead.
    QString kept(QChar(0x2068));
    int open = 0;
    for (const char32_t code_point : code_points) {
        const QChar::Direction direction = QChar::direction(code_point);
        if (direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI)
            ++open;
        if (direction == QChar::DirPDI && open-- == 0) {
            open = 0;
            kept.append(QChar(0xFFFD));
            continue;
        }
        append_code_point(kept, code_point);
    }
    kept.append(QString(open + 1, QChar(0x2069)));
    return kept;
}

namespace {

// The code point of the well-formed UTF-8 sequence that starts at `at` and its length in bytes,
// or a length of 0 where none does: a sequence is well-formed when it comes back from text
// unchanged.
std::pair<char32_t, std::size_t> code_point_at(const std::string& text, std::size_t at)
{
    for (std::size_t length = 1; length <= 4 && at + length <= text.size(); ++length) {
        const QByteArrayView bytes(text.data() + at, static_cast<qsizetype>(length));
        const QString decoded = text_from_utf8(bytes.data(), bytes.size());
        const QList<uint> code_points = decoded.toUcs4();
        if (code_points.size() == 1 && decoded.toUtf8() == bytes)
            return {static_cast<char32_t>(code_points.front()), length};
    }
    return {0, 0};
}

} // namespace

std::string printable_line(const std::string& text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [code_point, length] = code_point_at(text, at);
        char escaped[12] = "";
        const QChar::Category category = QChar::category(code_point);
        // Controls would drive the terminal; line breaks and invisible formatting, the
        // directional controls among them, would start a line or turn round the rest of it.
        const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format ||
                            category == QChar::Separator_Line ||
                            category == QChar::Separator_Paragraph;
        if (length == 0)
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[at]));
        else if (hidden)
            std::snprintf(escaped, sizeof escaped,
                          code_point < 0x80      ? "\\x%02x"
                          : code_point <= 0xFFFF ? "\\u%04x"
                                                 : "\\U%08x",
                          static_cast<unsigned>(code_point));
        if (*escaped)
            line += escaped;
        else
            line.append(text, at, length);
        at += std::max<std::size_t>(length, 1);
    }
    return line;
}

QString quoted(const QString& text)
{
    return u'"' + isolated(with_visible_formatting(text)) + u'"';
}
