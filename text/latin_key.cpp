#include "text/latin_key.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

enum class Kind : std::uint8_t {
    none,      // not a letter: it parts words
    consonant, // with its inherent vowel unless a sign, a virama or the end of a word follows
    vowel,     // an independent vowel
    sign,      // a vowel sign, in place of the inherent vowel
    virama,    // no vowel after the consonant
    nukta,     // changes the consonant before it
    nasal,     // anusvara or candrabindu: m before a labial, n elsewhere
    kept,      // a letter written as it is, after any vowel of the consonant before
    silent,    // a letter that adds no sound (the avagraha)
};

struct Letter {
    Kind kind = Kind::none;
    const char* latin = "";
};

// The letters of a block of 128 code points, from its first: the Latin of each as ISO 15919
// writes it, without the marks (ṭ is t, ś is s, ā is aa).
using Block = std::array<Letter, 128>;

constexpr Block devanagari_block()
{
    Block block{};
    const auto set = [&block](char16_t code, Kind kind, const char* latin) {
        block[code - 0x0900] = {kind, latin};
    };
    set(0x0900, Kind::nasal, "n");
    set(0x0901, Kind::nasal, "n");
    set(0x0902, Kind::nasal, "n");
    set(0x0903, Kind::kept, "h");
    constexpr std::array<const char*, 16> vowels{"a",  "a", "aa", "i", "ii", "u", "uu", "ri",
                                                 "li", "e", "e",  "e", "ai", "o", "o",  "o"};
    for (char16_t code = 0x0904; code <= 0x0913; ++code)
        set(code, Kind::vowel, vowels[code - 0x0904]);
    set(0x0914, Kind::vowel, "au");
    constexpr std::array<const char*, 37> consonants{
        "k",  "kh", "g", "gh", "n", "c",  "ch", "j", "jh", "n",  "t", "th", "d",
        "dh", "n",  "t", "th", "d", "dh", "n",  "n", "p",  "ph", "b", "bh", "m",
        "y",  "r",  "r", "l",  "l", "l",  "v",  "s", "s",  "s",  "h"};
    for (char16_t code = 0x0915; code <= 0x0939; ++code)
        set(code, Kind::consonant, consonants[code - 0x0915]);
    set(0x093A, Kind::sign, "e");
    set(0x093B, Kind::sign, "e");
    set(0x093C, Kind::nukta, "");
    set(0x093D, Kind::silent, "");
    constexpr std::array<const char*, 15> signs{"aa", "i", "ii", "u", "uu", "ri", "rii", "e",
                                                "e",  "e", "ai", "o", "o",  "o",  "au"};
    for (char16_t code = 0x093E; code <= 0x094C; ++code)
        set(code, Kind::sign, signs[code - 0x093E]);
    set(0x094D, Kind::virama, "");
    set(0x094E, Kind::sign, "e");
    set(0x094F, Kind::sign, "aw");
    set(0x0950, Kind::kept, "om");
    for (char16_t code = 0x0951; code <= 0x0957; ++code)
        set(code, Kind::silent, "");
    constexpr std::array<const char*, 8> with_nukta{"q", "kh", "g", "z", "r", "rh", "f", "y"};
    for (char16_t code = 0x0958; code <= 0x095F; ++code)
        set(code, Kind::consonant, with_nukta[code - 0x0958]);
    set(0x0960, Kind::vowel, "rii");
    set(0x0961, Kind::vowel, "lii");
    set(0x0962, Kind::sign, "li");
    set(0x0963, Kind::sign, "lii");
    constexpr std::array<const char*, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (char16_t code = 0x0966; code <= 0x096F; ++code)
        set(code, Kind::kept, digits[code - 0x0966]);
    set(0x0971, Kind::silent, "");
    set(0x0972, Kind::vowel, "a");
    set(0x0973, Kind::vowel, "o");
    set(0x0974, Kind::vowel, "o");
    set(0x0975, Kind::vowel, "aw");
    set(0x0976, Kind::vowel, "ue");
    set(0x0977, Kind::vowel, "uue");
    set(0x0979, Kind::consonant, "z");
    set(0x097A, Kind::consonant, "y");
    set(0x097B, Kind::consonant, "g");
    set(0x097C, Kind::consonant, "j");
    set(0x097D, Kind::silent, "");
    set(0x097E, Kind::consonant, "d");
    set(0x097F, Kind::consonant, "b");
    return block;
}

constexpr Block tamil_block()
{
    Block block{};
    const auto set = [&block](char16_t code, Kind kind, const char* latin) {
        block[code - 0x0B80] = {kind, latin};
    };
    set(0x0B82, Kind::nasal, "n");
    set(0x0B83, Kind::kept, "h");
    set(0x0B85, Kind::vowel, "a");
    set(0x0B86, Kind::vowel, "aa");
    set(0x0B87, Kind::vowel, "i");
    set(0x0B88, Kind::vowel, "ii");
    set(0x0B89, Kind::vowel, "u");
    set(0x0B8A, Kind::vowel, "uu");
    set(0x0B8E, Kind::vowel, "e");
    set(0x0B8F, Kind::vowel, "ee");
    set(0x0B90, Kind::vowel, "ai");
    set(0x0B92, Kind::vowel, "o");
    set(0x0B93, Kind::vowel, "oo");
    set(0x0B94, Kind::vowel, "au");
    // ச is spoken, and written in Latin letters by the shops, as s.
    const std::array<std::pair<char16_t, const char*>, 23> consonants{{
        {0x0B95, "k"}, {0x0B99, "n"}, {0x0B9A, "s"}, {0x0B9C, "j"}, {0x0B9E, "n"}, {0x0B9F, "t"},
        {0x0BA3, "n"}, {0x0BA4, "t"}, {0x0BA8, "n"}, {0x0BA9, "n"}, {0x0BAA, "p"}, {0x0BAE, "m"},
        {0x0BAF, "y"}, {0x0BB0, "r"}, {0x0BB1, "r"}, {0x0BB2, "l"}, {0x0BB3, "l"}, {0x0BB4, "zh"},
        {0x0BB5, "v"}, {0x0BB6, "s"}, {0x0BB7, "s"}, {0x0BB8, "s"}, {0x0BB9, "h"},
    }};
    for (const auto& [code, latin] : consonants)
        set(code, Kind::consonant, latin);
    set(0x0BBE, Kind::sign, "aa");
    set(0x0BBF, Kind::sign, "i");
    set(0x0BC0, Kind::sign, "ii");
    set(0x0BC1, Kind::sign, "u");
    set(0x0BC2, Kind::sign, "uu");
    set(0x0BC6, Kind::sign, "e");
    set(0x0BC7, Kind::sign, "ee");
    set(0x0BC8, Kind::sign, "ai");
    set(0x0BCA, Kind::sign, "o");
    set(0x0BCB, Kind::sign, "oo");
    set(0x0BCC, Kind::sign, "au");
    set(0x0BCD, Kind::virama, "");
    set(0x0BD0, Kind::kept, "om");
    set(0x0BD7, Kind::silent, "");
    constexpr std::array<const char*, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (char16_t code = 0x0BE6; code <= 0x0BEF; ++code)
        set(code, Kind::kept, digits[code - 0x0BE6]);
    return block;
}

constexpr Block devanagari = devanagari_block();
constexpr Block tamil = tamil_block();

// The letter of a code point of Devanagari or Tamil; none for any other.
Letter letter_of(char16_t code)
{
    if (code >= 0x0900 && code < 0x0980)
        return devanagari[code - 0x0900];
    if (code >= 0x0B80 && code < 0x0C00)
        return tamil[code - 0x0B80];
    return {};
}

bool is_devanagari(char16_t code)
{
    return code >= 0x0900 && code < 0x0980;
}

bool is_labial(char16_t code)
{
    return (code >= 0x092A && code <= 0x092E) || code == 0x095E || code == 0x0BAA || code == 0x0BAE;
}

// A Devanagari consonant followed by a nukta, as the letter with the dot below it reads.
std::string_view with_nukta(char16_t consonant)
{
    switch (consonant) {
    case 0x0915:
        return "q";
    case 0x091C:
        return "z";
    case 0x0921:
        return "r";
    case 0x0922:
        return "rh";
    case 0x092B:
        return "f";
    default:
        return letter_of(consonant).latin;
    }
}

// A Latin letter or digit without its accents, in lower case; nothing for anything else.
std::string_view plain_latin(char16_t code, char (&buffer)[3])
{
    if (code < 0x80) {
        const char byte = static_cast<char>(code);
        if (byte >= 'A' && byte <= 'Z')
            buffer[0] = static_cast<char>(byte - 'A' + 'a');
        else if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9'))
            buffer[0] = byte;
        else
            return {};
        return {buffer, 1};
    }
    if (code == 0x00DF || code == 0x1E9E) // ß, ẞ
        return "ss";
    const bool latin_block =
        (code >= 0x00C0 && code <= 0x024F) || (code >= 0x1E00 && code <= 0x1EFF);
    if (!latin_block)
        return {};
    const QString decomposed = QChar(code).decomposition();
    if (decomposed.isEmpty() || decomposed[0].unicode() >= 0x80)
        return {};
    return plain_latin(decomposed[0].unicode(), buffer);
}

// The text in Latin letters, before the folding: letters and digits, words parted by one space.
std::string spelled(QStringView text)
{
    std::string latin;
    latin.reserve(static_cast<std::size_t>(text.size()) * 2);
    const auto part = [&latin] {
        if (!latin.empty() && latin.back() != ' ')
            latin += ' ';
    };
    const qsizetype size = text.size();
    // Whether the consonant just written still waits for its vowel.
    bool vowel_due = false;
    bool due_in_devanagari = false;
    // The consonant written last, and where its letters start.
    char16_t consonant = 0;
    std::size_t consonant_at = 0;
    const auto settle_vowel = [&](Letter next) {
        if (!vowel_due)
            return;
        vowel_due = false;
        // The end of a word drops a Devanagari consonant's inherent vowel; Tamil says it.
        const bool word_goes_on = next.kind == Kind::consonant || next.kind == Kind::vowel ||
                                  next.kind == Kind::nasal || next.kind == Kind::kept;
        if (word_goes_on || !due_in_devanagari)
            latin += 'a';
    };
    for (qsizetype at = 0; at < size; ++at) {
        const char16_t code = text[at].unicode();
        const Letter letter = letter_of(code);
        if (vowel_due) {
            if (letter.kind == Kind::sign) {
                vowel_due = false;
                latin += letter.latin;
                continue;
            }
            if (letter.kind == Kind::virama) {
                vowel_due = false;
                continue;
            }
            if (letter.kind == Kind::nukta) {
                // The consonant with a dot below: क़ q, ज़ z, ड़ r, ढ़ rh, फ़ f.
                latin.resize(consonant_at);
                latin += with_nukta(consonant);
                continue;
            }
            settle_vowel(letter);
        }
        switch (letter.kind) {
        case Kind::consonant:
            // ர் before a doubled consonant is not spoken: சர்க்கரை is said sakkarai.
            if (code == 0x0BB0 && at + 4 < size && text[at + 1].unicode() == 0x0BCD &&
                text[at + 2].unicode() >= 0x0B95 && text[at + 2].unicode() <= 0x0BB9 &&
                text[at + 3].unicode() == 0x0BCD && text[at + 4] == text[at + 2]) {
                ++at; // the pulli goes with it
                continue;
            }
            consonant = code;
            consonant_at = latin.size();
            latin += letter.latin;
            vowel_due = true;
            due_in_devanagari = is_devanagari(code);
            break;
        case Kind::vowel:
        case Kind::kept:
        case Kind::sign: // a sign with no consonant before it
            latin += letter.latin;
            break;
        case Kind::nasal: {
            const char16_t next = at + 1 < size ? text[at + 1].unicode() : 0;
            latin += is_labial(next) ? 'm' : 'n';
            break;
        }
        case Kind::virama:
        case Kind::nukta:
        case Kind::silent:
            break;
        case Kind::none: {
            char buffer[3];
            const std::string_view plain = plain_latin(code, buffer);
            // An accent written as a mark of its own goes, as it does from a letter that holds it.
            if (QChar::isMark(code))
                break;
            if (plain.empty())
                part();
            else
                latin += plain;
            break;
        }
        }
    }
    settle_vowel({});
    if (!latin.empty() && latin.back() == ' ')
        latin.pop_back();
    return latin;
}

bool drops_a_following_h(char letter)
{
    return std::string_view("kgcjtdpbs").find(letter) != std::string_view::npos;
}

char folded_letter(char letter)
{
    switch (letter) {
    case 'e':
        return 'i';
    case 'o':
        return 'u';
    case 'f':
        return 'p';
    case 'z':
        return 'j';
    case 'q':
        return 'k';
    case 'w':
        return 'v';
    default:
        return letter;
    }
}

} // namespace

std::string latin_key(QStringView text)
{
    const std::string latin = spelled(text);
    std::string key;
    key.reserve(latin.size());
    for (std::size_t at = 0; at < latin.size(); ++at) {
        char letter = latin[at];
        if (letter == 'z' && at + 1 < latin.size() && latin[at + 1] == 'h') {
            letter = 'l';
            ++at;
        } else {
            letter = folded_letter(letter);
        }
        // An h after a letter that takes one is that letter's aspirate, also after a letter
        // folded into one (ph for f), and as often as it is written.
        if (letter == 'h' && !key.empty() && drops_a_following_h(key.back()))
            continue;
        if (!key.empty() && key.back() == letter)
            continue;
        key += letter;
    }
    return key;
}

bool has_indic_letters(QStringView text)
{
    for (const QChar unit : text) {
        if (letter_of(unit.unicode()).kind != Kind::none)
            return true;
    }
    return false;
}
