#include "matching/matcher_script.h"

#include "matching/name_matcher.h"
#include "text/reference_latin_key.h"
#include "text/unicode_text.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

// A word starts after anything but a letter, a digit or a mark, taken as the whole character
// before; never inside a character.
bool at_word_start(const QString& name, qsizetype at)
{
    if (at == 0)
        return true;
    if (name[at - 1].isHighSurrogate())
        return false;
    const char32_t before = QStringView(name).first(at).toUcs4().back();
    return !(QChar::isLetterOrNumber(before) || QChar::isMark(before));
}

// The first 256 characters of what was typed.
QString first_characters(const QString& typed)
{
    const QList<uint> characters = typed.toUcs4();
    if (characters.size() <= 256)
        return typed;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), 256);
}

QStringList words_of(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (!c.isSpace()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// Whether words of `name` from `from` on start with words[next], words[next + 1], ... in turn,
// trying every way.
bool words_in_order(const QString& name, const QStringList& words, qsizetype next, qsizetype from)
{
    if (next == words.size())
        return true;
    const QString& word = words[next];
    for (qsizetype at = from; at + word.size() <= name.size(); ++at) {
        if (at_word_start(name, at) && QStringView(name).sliced(at).startsWith(word) &&
            words_in_order(name, words, next + 1, at + word.size()))
            return true;
    }
    return false;
}

// Whether `text` holds a letter, sign or digit of Devanagari or Tamil.
bool holds_indic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const bool in_blocks = (c.unicode() >= 0x0900 && c.unicode() < 0x0980) ||
                               (c.unicode() >= 0x0B80 && c.unicode() < 0x0C00);
        return in_blocks && (c.isLetterOrNumber() || c.isMark());
    });
}

// 0 to 3 as the groups go, best first; 4 for a name that does not match.
int reference_group(const QString& name, const QString& typed)
{
    if (name == typed)
        return 0;
    if (name.startsWith(typed))
        return 1;
    for (qsizetype at = 0; at + typed.size() <= name.size(); ++at) {
        if (at_word_start(name, at) && QStringView(name).sliced(at).startsWith(typed))
            return 2;
    }
    const QStringList words = words_of(typed);
    if (!words.isEmpty() && words_in_order(name, words, 0, 0))
        return 2;
    if (name.contains(typed))
        return 3;
    return 4;
}

// The matching form, written out for the letters the scripts are made of, from Unicode's full
// case folding (CaseFolding.txt) and canonical equivalence rather than from the program's own
// chain of case mappings: each character decomposed, capitals folded one by one, ß and ẞ to
// "ss", and the one dot above that directly follows an i dropped (the dot of a dotted capital I,
// which a cashier types as i; a second dot stays); then composed again.
QString reference_fold(const QString& text)
{
    const QList<uint> decomposed = text.normalized(QString::NormalizationForm_D).toUcs4();
    QString folded;
    bool dot_may_go = false;
    for (const char32_t c : decomposed) {
        const bool dot_goes = c == U'\u0307' && dot_may_go;
        dot_may_go = c == U'i' || c == U'I';
        if (dot_goes)
            continue;
        if (c >= U'A' && c <= U'Z')
            folded += QChar(static_cast<char16_t>(c - U'A' + U'a'));
        else if (c == U'\u00DF' || c == U'\u1E9E')
            folded += QStringLiteral("ss");
        else // no other character of the scripts has a case
            folded += QString::fromUcs4(&c, 1);
    }
    return folded.normalized(QString::NormalizationForm_C);
}

QString text_of(const std::string& bytes)
{
    return text_from_utf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Pieces that names and typing are made of: letters in both cases, spaces and a hyphen, an
// accented letter written both ways, letters that fold to several, Devanagari with a nukta
// written both ways, Devanagari and Tamil letters and signs whose Latin keys meet the Latin
// letters' ("p", "ee", "n" for पीन), and (in names only) a byte that is not UTF-8.
const std::vector<std::string>& pieces()
{
    static const std::vector<std::string> all = {
        "a",
        "b",
        "A",
        "B",
        " ",
        " ",
        "-",
        "t",
        "T",
        "e",
        "\xC3\xA9",  // é
        "e\xCC\x81", // e and a combining acute
        "\xC3\x9F",  // ß
        "ss",
        "S",
        "\xC4\xB0", // İ
        "i",
        "\xCC\x87",     // combining dot above
        "\xE0\xA4\x95", // क
        "\xE0\xA4\xBC", // nukta
        "\xE0\xA5\x98", // क़
        "\xE0\xA4\xAA", // प
        "\xE0\xA5\x80", // ी
        "\xE0\xA4\xBF", // ि
        "\xE0\xA4\xA8", // न
        "\xE0\xA4\x82", // ं
        "\xE0\xAE\x9A", // ச
        "\xE0\xAE\xB0", // ர
        "\xE0\xAF\x8D", // ்
        "p",
        "ee",
        "n",
        "h",
        "\xFF",
    };
    return all;
}
// The last piece is for names alone.
std::size_t typed_pieces()
{
    return pieces().size() - 1;
}

class ScriptReader {
public:
    explicit ScriptReader(std::span<const std::uint8_t> script)
        : script_(script)
    {
    }
    bool done() const { return at_ == script_.size(); }
    std::uint8_t next() { return done() ? 0 : script_[at_++]; }

    std::string name()
    {
        std::string bytes;
        for (int piece = next() % 6; piece > 0; --piece)
            bytes += pieces()[next() % pieces().size()];
        return bytes;
    }
    QString typing()
    {
        std::string bytes;
        for (int piece = 1 + next() % 3; piece > 0; --piece)
            bytes += pieces()[next() % typed_pieces()];
        return QString::fromUtf8(bytes);
    }

private:
    std::span<const std::uint8_t> script_;
    std::size_t at_ = 0;
};

// `name` with its accented letters written the other way, one code point or two: another name
// in bytes, the same to the eye.
std::string respelled(std::string name)
{
    const auto swap_all = [&name](const std::string& from, const std::string& to) {
        if (name.find(from) == std::string::npos)
            return false;
        for (std::size_t at = name.find(from); at != std::string::npos;
             at = name.find(from, at + to.size()))
            name.replace(at, from.size(), to);
        return true;
    };
    if (!swap_all("\xC3\xA9", "e\xCC\x81"))
        swap_all("e\xCC\x81", "\xC3\xA9");
    if (!swap_all("\xE0\xA5\x98", "\xE0\xA4\x95\xE0\xA4\xBC"))
        swap_all("\xE0\xA4\x95\xE0\xA4\xBC", "\xE0\xA5\x98");
    return name;
}

// A new name, or now and then an earlier one written the other way.
std::string next_name(ScriptReader& reader, const std::vector<std::string>& names)
{
    const std::uint8_t choice = reader.next();
    if (!names.empty() && choice % 3 == 0)
        return respelled(names[choice / 3 % names.size()]);
    return reader.name();
}

QString described(const std::vector<QString>& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(u'"' + name + u'"');
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

} // namespace

std::vector<QString> reference_ranking(const std::vector<std::string>& names,
                                       const std::vector<NameSale>& sales, const QString& typed)
{
    const QString needle = reference_fold(first_characters(typed));
    if (needle.isEmpty())
        return {};
    // One name for each composed form: shown as its newest row holds it, in the place of its
    // first, with the sales of all its forms.
    struct Name {
        QString composed;
        std::string newest;
        std::vector<std::string> forms;
    };
    std::vector<Name> distinct;
    for (const std::string& name : names) {
        const QString composed = text_of(name).normalized(QString::NormalizationForm_C);
        const auto same = std::find_if(distinct.begin(), distinct.end(), [&](const Name& known) {
            return known.composed == composed;
        });
        if (same == distinct.end()) {
            distinct.push_back({composed, name, {name}});
            continue;
        }
        same->newest = name;
        if (std::find(same->forms.begin(), same->forms.end(), name) == same->forms.end())
            same->forms.push_back(name);
    }
    const std::string typed_bytes = typed.toUtf8().toStdString();
    struct Ranked {
        bool as_typed;
        int group;
        std::uint32_t sold;
        std::size_t order;
    };
    std::vector<Ranked> ranked;
    for (std::size_t order = 0; order < distinct.size(); ++order) {
        const Name& name = distinct[order];
        std::uint32_t sold = 0;
        for (const NameSale& sale : sales) {
            if (std::find(name.forms.begin(), name.forms.end(), sale.name) != name.forms.end())
                sold += sale.count;
        }
        const QString folded = reference_fold(name.composed);
        int group = reference_group(folded, needle);
        // A name in Devanagari or Tamil matches by its Latin key, after every name that matches as
        // it is written.
        const QString typed_key = QString::fromStdString(reference_latin_key(needle));
        if (group == 4) {
            const int by_key =
                holds_indic(folded) && !typed_key.isEmpty()
                    ? reference_group(QString::fromStdString(reference_latin_key(folded)),
                                      typed_key)
                    : 4;
            group = 4 + by_key; // 8: no match at all
        }
        const bool as_typed =
            std::find(name.forms.begin(), name.forms.end(), typed_bytes) != name.forms.end();
        if (group < 8)
            ranked.push_back({as_typed, group, sold, order});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.as_typed != b.as_typed)
            return a.as_typed;
        if (a.group != b.group)
            return a.group < b.group;
        if (a.sold != b.sold)
            return a.sold > b.sold;
        return a.order < b.order;
    });
    std::vector<QString> texts;
    for (const Ranked& name : ranked)
        texts.push_back(text_of(distinct[name.order].newest));
    return texts;
}

QString mismatch_in_script(std::span<const std::uint8_t> script)
{
    ScriptReader reader(script);
    std::vector<std::string> names;
    TextRows catalogue;
    for (int row = reader.next() % 9; row > 0; --row) {
        names.push_back(next_name(reader, names));
        catalogue.append(names.back().data(), names.back().size());
    }
    const std::size_t catalogue_rows = names.size();

    // Names stored since are added as text: bytes that are not UTF-8 are stored as U+FFFD.
    TextRows added;
    NameMatcher matcher;
    matcher.follow(&catalogue, &added);
    std::size_t indexed = 0;
    std::vector<NameSale> sales;
    QString typed;
    QString steps;
    std::vector<NameMatcher::Entry> entries;
    while (!reader.done()) {
        switch (reader.next() % 9) {
        case 0:
        case 1:
            typed += reader.typing().left(1);
            steps += QStringLiteral(" type \"%1\"").arg(typed);
            break;
        case 2:
            // Backspace takes one character, a surrogate pair as one.
            typed.chop(typed.size() >= 2 && typed.back().isLowSurrogate() ? 2 : 1);
            steps += QStringLiteral(" backspace \"%1\"").arg(typed);
            break;
        case 3:
            typed = reader.typing();
            steps += QStringLiteral(" type over \"%1\"").arg(typed);
            break;
        case 4:
            typed += reader.typing();
            steps += QStringLiteral(" paste \"%1\"").arg(typed);
            break;
        case 5: {
            const std::size_t count = reader.next() % 4;
            matcher.index_more(count);
            indexed = std::min(names.size(), indexed + count);
            steps += QStringLiteral(" index %1").arg(count);
            break;
        }
        case 6: {
            names.push_back(next_name(reader, names));
            names.back() = text_of(names.back()).toStdString();
            added.append(names.back().data(), names.back().size());
            steps += QStringLiteral(" add \"%1\"").arg(text_of(names.back()));
            break;
        }
        case 7: {
            const std::uint8_t choice = reader.next();
            const std::string name = !names.empty() && choice % 2 == 0
                                         ? names[choice / 2 % names.size()]
                                         : reader.name();
            // No sales, one or a few: a count of none must change nothing.
            const std::uint32_t count = reader.next() % 4;
            matcher.count_sales(name, count);
            sales.push_back({name, count});
            steps += QStringLiteral(" sell \"%1\" %2").arg(text_of(name)).arg(count);
            break;
        }
        default:
            typed.clear();
            steps += QStringLiteral(" clear");
            break;
        }
        matcher.rank(typed, entries);
        std::vector<QString> got;
        for (const NameMatcher::Entry entry : entries)
            got.push_back(matcher.name(entry));
        const std::vector<std::string> known(names.begin(),
                                             names.begin() + static_cast<std::ptrdiff_t>(indexed));
        const std::vector<QString> expected = reference_ranking(known, sales, typed);
        if (got != expected) {
            return QStringLiteral("catalogue of %1, steps:%2\n got %3\n expected %4")
                .arg(catalogue_rows)
                .arg(steps, described(got), described(expected));
        }
    }
    return {};
}
