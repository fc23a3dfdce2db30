/*
 * Turns text in Devanagari, Tamil or Latin letters into a key of a to z, digits and single spaces.
 * in_iso walks the text with one character of lookahead and spells each sound from the tables of
 * consonants, vowels and signs. reference_latin_key then strips that spelling down by replacements
 * whose order matters: marks go before other characters become spaces, and letters are folded
 * before h's and repeats are dropped. The tables and patterns are constants, so no call affects
 * the next.
 */
#include "text/reference_latin_key.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

namespace {

// Compiled once, for a test of many texts.
const QRegularExpression unspoken_r(u"\u0BB0\u0BCD([\u0B95-\u0BB9])\u0BCD\\1"_qs);
// Finds a mark only where it is a character of its own, so the text has to be decomposed first: ā
// becomes a and a macron, and the a stays.
const QRegularExpression mark(u"\\p{M}"_qs);
// Knows lower case only, so it has to run after toLower, or capitals would turn into spaces.
const QRegularExpression not_latin(u"[^a-z0-9]+"_qs);
const QRegularExpression aspirate(u"([kgcjtdpbs])h+"_qs);
// Digits count too: "100" becomes "10".
const QRegularExpression doubled(u"(.)\\1+"_qs);

// ISO 15919, with its marks.
const QHash<char16_t, QString>& consonants()
{
    // The bare sounds, without the inherent vowel, which in_iso adds. Tamil ழ is "zh" here and
    // becomes "l" by a replacement of its own later.
    static const QHash<char16_t, QString> all = {
        // Devanagari
        {u'\u0915', u"k"_qs},
        {u'\u0916', u"kh"_qs},
        {u'\u0917', u"g"_qs},
        {u'\u0918', u"gh"_qs},
        {u'\u0919', u"ṅ"_qs},
        {u'\u091A', u"c"_qs},
        {u'\u091B', u"ch"_qs},
        {u'\u091C', u"j"_qs},
        {u'\u091D', u"jh"_qs},
        {u'\u091E', u"ñ"_qs},
        {u'\u091F', u"ṭ"_qs},
        {u'\u0920', u"ṭh"_qs},
        {u'\u0921', u"ḍ"_qs},
        {u'\u0922', u"ḍh"_qs},
        {u'\u0923', u"ṇ"_qs},
        {u'\u0924', u"t"_qs},
        {u'\u0925', u"th"_qs},
        {u'\u0926', u"d"_qs},
        {u'\u0927', u"dh"_qs},
        {u'\u0928', u"n"_qs},
        {u'\u092A', u"p"_qs},
        {u'\u092B', u"ph"_qs},
        {u'\u092C', u"b"_qs},
        {u'\u092D', u"bh"_qs},
        {u'\u092E', u"m"_qs},
        {u'\u092F', u"y"_qs},
        {u'\u0930', u"r"_qs},
        {u'\u0932', u"l"_qs},
        {u'\u0935', u"v"_qs},
        {u'\u0936', u"ś"_qs},
        {u'\u0937', u"ṣ"_qs},
        {u'\u0938', u"s"_qs},
        {u'\u0939', u"h"_qs},
        {u'\u0929', u"ṉ"_qs},
        {u'\u0931', u"ṟ"_qs},
        {u'\u0934', u"ḻ"_qs},
        // Devanagari with a nukta
        {u'\u0958', u"q"_qs},
        {u'\u0959', u"ḵh"_qs},
        {u'\u095A', u"ġ"_qs},
        {u'\u095B', u"z"_qs},
        {u'\u095C', u"ṛ"_qs},
        {u'\u095D', u"ṛh"_qs},
        {u'\u095E', u"f"_qs},
        {u'\u095F', u"ẏ"_qs},
        // Tamil, with ச as the shops write it
        {u'\u0B95', u"k"_qs},
        {u'\u0B99', u"ṅ"_qs},
        {u'\u0B9A', u"s"_qs},
        {u'\u0B9C', u"j"_qs},
        {u'\u0B9E', u"ñ"_qs},
        {u'\u0B9F', u"ṭ"_qs},
        {u'\u0BA3', u"ṇ"_qs},
        {u'\u0BA4', u"t"_qs},
        {u'\u0BA8', u"n"_qs},
        {u'\u0BA9', u"ṉ"_qs},
        {u'\u0BAA', u"p"_qs},
        {u'\u0BAE', u"m"_qs},
        {u'\u0BAF', u"y"_qs},
        {u'\u0BB0', u"r"_qs},
        {u'\u0BB1', u"ṟ"_qs},
        {u'\u0BB2', u"l"_qs},
        {u'\u0BB3', u"ḷ"_qs},
        {u'\u0BB4', u"zh"_qs},
        {u'\u0BB5', u"v"_qs},
        {u'\u0BB6', u"ś"_qs},
        {u'\u0BB7', u"ṣ"_qs},
        {u'\u0BB8', u"s"_qs},
        {u'\u0BB9', u"h"_qs},
    };
    return all;
}

// Vowels written as letters of their own; signs() holds the forms attached to a consonant.
const QHash<char16_t, QString>& vowels()
{
    static const QHash<char16_t, QString> all = {
        {u'\u0905', u"a"_qs}, {u'\u0906', u"ā"_qs},  {u'\u0907', u"i"_qs},  {u'\u0908', u"ī"_qs},
        {u'\u0909', u"u"_qs}, {u'\u090A', u"ū"_qs},  {u'\u090F', u"ē"_qs},  {u'\u0910', u"ai"_qs},
        {u'\u0913', u"ō"_qs}, {u'\u0914', u"au"_qs}, {u'\u0911', u"ô"_qs},  {u'\u0B85', u"a"_qs},
        {u'\u0B86', u"ā"_qs}, {u'\u0B87', u"i"_qs},  {u'\u0B88', u"ī"_qs},  {u'\u0B89', u"u"_qs},
        {u'\u0B8A', u"ū"_qs}, {u'\u0B8E', u"e"_qs},  {u'\u0B8F', u"ē"_qs},  {u'\u0B90', u"ai"_qs},
        {u'\u0B92', u"o"_qs}, {u'\u0B93', u"ō"_qs},  {u'\u0B94', u"au"_qs},
    };
    return all;
}

const QHash<char16_t, QString>& signs()
{
    static const QHash<char16_t, QString> all = {
        {u'\u093E', u"ā"_qs},  {u'\u093F', u"i"_qs},  {u'\u0940', u"ī"_qs},  {u'\u0941', u"u"_qs},
        {u'\u0942', u"ū"_qs},  {u'\u0947', u"ē"_qs},  {u'\u0948', u"ai"_qs}, {u'\u094B', u"ō"_qs},
        {u'\u094C', u"au"_qs}, {u'\u0949', u"ô"_qs},  {u'\u0BBE', u"ā"_qs},  {u'\u0BBF', u"i"_qs},
        {u'\u0BC0', u"ī"_qs},  {u'\u0BC1', u"u"_qs},  {u'\u0BC2', u"ū"_qs},  {u'\u0BC6', u"e"_qs},
        {u'\u0BC7', u"ē"_qs},  {u'\u0BC8', u"ai"_qs}, {u'\u0BCA', u"o"_qs},  {u'\u0BCB', u"ō"_qs},
        {u'\u0BCC', u"au"_qs},
    };
    return all;
}

constexpr char16_t virama = u'\u094D';
constexpr char16_t pulli = u'\u0BCD';
constexpr char16_t nukta = u'\u093C';

bool is_nasal(char16_t c)
{
    return c == u'\u0901' || c == u'\u0902' || c == u'\u0B82';
}

bool is_digit(char16_t c)
{
    return (c >= u'\u0966' && c <= u'\u096F') || (c >= u'\u0BE6' && c <= u'\u0BEF');
}

// A word of Devanagari goes on after a consonant while a letter, a nasal sign, the visarga or a
// digit of either script follows.
bool goes_on(char16_t c)
{
    // Vowel signs and the virama are not asked about, as in_iso deals with them before it calls
    // this.
    return consonants().contains(c) || vowels().contains(c) || is_nasal(c) || is_digit(c) ||
           c == u'\u0903' || c == u'\u0B83';
}

bool is_labial(char16_t c)
{
    return (c >= u'\u092A' && c <= u'\u092E') || c == u'\u095E' || c == u'\u0BAA' || c == u'\u0BAE';
}

// The text in ISO 15919, with its marks.
QString in_iso(QString text)
{
    // ர் is not spoken before a doubled consonant.
    text.replace(unspoken_r, u"\\1\u0BCD\\1"_qs);
    // A consonant and a nukta as the one letter Unicode has for them.
    const std::pair<char16_t, char16_t> dotted[] = {{u'\u0915', u'\u0958'}, {u'\u0916', u'\u0959'},
                                                    {u'\u0917', u'\u095A'}, {u'\u091C', u'\u095B'},
                                                    {u'\u0921', u'\u095C'}, {u'\u0922', u'\u095D'},
                                                    {u'\u092B', u'\u095E'}, {u'\u092F', u'\u095F'}};
    // The loop below looks up one character at a time, so क and a nukta have to be joined
    // beforehand to come out as "q" and not "k". NFC would not join them, since Unicode excludes
    // these letters from composition.
    for (const auto& [plain, with_dot] : dotted)
        text.replace(QString(QChar(plain)) + QChar(nukta), QString(QChar(with_dot)));
    QString iso;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        // Reads the position when called, so after ++at it gives the character after the one just
        // passed. The 0 at the end of the text is in no table.
        const auto next = [&text, &at] {
            return at + 1 < text.size() ? text[at + 1].unicode() : char16_t{0};
        };
        if (consonants().contains(c)) {
            iso += consonants()[c];
            while (next() == nukta) // on a consonant that has no other form with it
                ++at;
            // A sign takes the place of the inherent vowel: कि is "ki".
            if (signs().contains(next())) {
                iso += signs()[next()];
                ++at;
            } else if (next() == virama || next() == pulli) {
                ++at;
            } else if (c >= u'\u0B80' || goes_on(next())) {
                // Tamil letters keep the inherent vowel even at the end of a word, while
                // Devanagari ones lose it there: in कमल the last consonant has nothing after it,
                // which gives "kamal".
                iso += u'a';
            }
        } else if (vowels().contains(c)) {
            iso += vowels()[c];
        } else if (signs().contains(c)) {
            iso += signs()[c];
        } else if (is_nasal(c)) {
            // In संपर्क the labial प follows, which gives "sampark". At the end of the text next()
            // is 0, so the sign is an n.
            iso += is_labial(next()) ? u'm' : u'n';
        } else if (c == u'\u0903' || c == u'\u0B83') {
            iso += u'ḥ';
        } else if (is_digit(c)) {
            iso += QChar(u'0' + (c >= u'\u0BE6' ? c - u'\u0BE6' : c - u'\u0966'));
        } else if (c != virama && c != pulli && c != nukta && c != u'\u093D') {
            // A stray virama, pulli or nukta and the avagraha vanish without parting the word;
            // Latin letters and the rest pass through.
            iso += QChar(c);
        }
    }
    return iso;
}

} // namespace

std::string reference_latin_key(const QString& text)
{
    // Decomposition leaves ß whole, and not_latin would then make it a space and split the word.
    // "Straße" ends as "strasi".
    QString latin = in_iso(text).replace(u'ß', u"ss"_qs).replace(u'ẞ', u"ss"_qs);
    latin = latin.normalized(QString::NormalizationForm_D);
    latin.remove(mark);
    latin = latin.toLower();
    // Anything the folds do not know parts words.
    latin.replace(not_latin, u" "_qs);
    latin = latin.trimmed();
    // Has to come before z becomes j, or ழ would end as "j": தமிழ் gives "tamizh" and then
    // "tamil".
    latin.replace(u"zh"_qs, u"l"_qs);
    const std::pair<char16_t, char16_t> folds[] = {{u'e', u'i'}, {u'o', u'u'}, {u'f', u'p'},
                                                   {u'z', u'j'}, {u'q', u'k'}, {u'w', u'v'}};
    // No letter put in here is one that another pair replaces, so the order of the pairs makes no
    // difference.
    for (const auto& [from, to] : folds)
        latin.replace(QChar(from), QChar(to));
    // The h's go before the repeats, so that letters they kept apart can merge: "achchha" becomes
    // "acca" and then "aca", the same key as "accha".
    latin.replace(aspirate, u"\\1"_qs);
    latin.replace(doubled, u"\\1"_qs);
    return latin.toStdString();
}
