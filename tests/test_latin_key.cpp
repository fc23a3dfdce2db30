// The Latin key by which a Devanagari or Tamil name is found from its Latin spelling, and from the
// commonest slips in its own script: a table of what cashiers type beside the names they mean,
// and random texts beside the key written out plainly.

#include "text/latin_key.h"
#include "text/reference_latin_key.h"

#include <QRandomGenerator>
#include <QTest>

#include <string>
#include <vector>

class TestLatinKey : public QObject {
    Q_OBJECT

private slots:
    void typed_and_stored_spellings_share_a_key_data();
    void typed_and_stored_spellings_share_a_key();
    void keys_as_written_data();
    void keys_as_written();
    void different_names_keep_different_keys_data();
    void different_names_keep_different_keys();
    void random_texts_key_as_the_plain_definition_does();
    void only_devanagari_and_tamil_names_need_a_key();
};

void TestLatinKey::typed_and_stored_spellings_share_a_key_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const auto row = [](const char* typed, const char* stored) {
        QTest::addRow("%s for %s", typed, stored)
            << QString::fromUtf8(typed) << QString::fromUtf8(stored);
    };
    // Latin letters as a cashier types the name.
    for (const char* typed : {"paneer", "paner", "panir", "PANEER", "Panīr"})
        row(typed, "पनीर");
    for (const char* typed : {"moong dal", "mung dal", "moong daal"})
        row(typed, "मूंग दाल");
    for (const char* typed : {"cheeni", "chini"})
        row(typed, "चीनी");
    for (const char* typed : {"atta", "aata"})
        row(typed, "आटा");
    row("besan", "बेसन");
    for (const char* typed : {"jeera", "zeera"})
        row(typed, "ज़ीरा");
    row("phal", "फल");
    row("kambal", "कंबल");
    row("makhan", "मक्खन");
    for (const char* typed : {"paal", "pal"})
        row(typed, "பால்");
    row("sakkarai", "சர்க்கரை");
    for (const char* typed : {"vazhaipazham", "valaipalam"})
        row(typed, "வாழைப்பழம்");
    row("Amul makhan 500g", "Amul मक्खन 500g");
    // Slips in the name's own script: the vowel's length, the nasal sign, the spoken form.
    row("चिनी", "चीनी");
    row("मुंग दाल", "मूंग दाल");
    row("मूँग दाल", "मूंग दाल");
    row("சக்கரை", "சர்க்கரை");
    row("பாள்", "பால்");
    row("சீனி", "சினி");
    // A nukta written as its own sign, and the letter that holds it.
    row("ज\u093Cीरा", "\u095Bीरा");
}

void TestLatinKey::typed_and_stored_spellings_share_a_key()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(latin_key(typed), latin_key(stored));
}

void TestLatinKey::keys_as_written_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    const auto row = [](const char* text, const char* key) {
        QTest::addRow("%s", text) << QString::fromUtf8(text) << QString::fromUtf8(key);
    };
    row("", "");
    row("  - ", "");
    row("पनीर", "panir");
    row("मूंग दाल", "mung dal");
    row("कंबल", "kambal");
    row("चीनी", "cini");
    row("आटा", "ata");
    row("पकौड़ा", "pakaura");
    row("नमक", "namak");
    row("दही", "dahi");
    row("५ किलो", "5 kilu");
    row("சர்க்கரை", "sakarai");
    row("பால்", "pal");
    row("கடலை", "katalai");
    row("Tea-2", "tia 2");
    row("Crème brûlée", "crimi bruli");
    row("Straße", "strasi");
}

void TestLatinKey::keys_as_written()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(QString::fromStdString(latin_key(text)), key);
}

void TestLatinKey::different_names_keep_different_keys_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    const auto row = [](const char* one, const char* other) {
        QTest::addRow("%s, %s", one, other) << QString::fromUtf8(one) << QString::fromUtf8(other);
    };
    // Folding joins spellings of one name, never two names a shop keeps apart.
    row("दाल", "ताल");
    row("चना", "चाय");
    row("पनीर", "पान");
    row("गुड़", "गुड");
    row("பால்", "பல்லி");
    row("முட்டை", "மிட்டாய்");
}

void TestLatinKey::different_names_keep_different_keys()
{
    QFETCH(QString, one);
    QFETCH(QString, other);
    QVERIFY(latin_key(one) != latin_key(other));
}

void TestLatinKey::random_texts_key_as_the_plain_definition_does()
{
    // Pieces of names and typing: Devanagari and Tamil letters, signs, the virama and pulli, the
    // nukta both ways, nasal signs, Latin letters with and without accents, digits of all three
    // scripts, spaces and punctuation.
    static const std::vector<QString> pieces = [] {
        std::vector<QString> all;
        for (const char* piece :
             {"क", "ख", "ग", "च",  "ज", "ड", "ढ", "त",     "द",      "न",      "प",
              "फ", "ब", "म", "र",  "ल", "स", "श", "ह",     "अ",      "आ",      "इ",
              "ई", "उ", "ए", "ऑ",  "ा", "ि", "ी", "ु",      "ू",       "े",       "ो",
              "ौ", "ॉ", "्",  "़",   "ं",  "ँ",  "ः", "५",     "\u095B", "\u095C", "\u0929",
              "க", "ச", "ட", "த",  "ப", "ம", "ர", "ற",     "ல",      "ள",      "ழ",
              "ன", "வ", "அ", "ஆ",  "ஈ", "எ", "ஒ", "ா",     "ி",      "ீ",       "ு",
              "ெ", "ே", "ை", "ொ",  "ோ", "்",  "ஃ", "௫",     "a",      "e",      "h",
              "k", "p", "s", "t",  "z", "o", "A", "K",     "ā",      "\u0101", "a\u0304",
              "ñ", "ß", " ", "  ", "-", "5", ".", "\u00A0"})
            all.push_back(QString::fromUtf8(piece));
        return all;
    }();
    QRandomGenerator random(52);
    for (int text_number = 0; text_number < 40000; ++text_number) {
        QString text;
        for (int piece = random.bounded(1, 10); piece > 0; --piece)
            text += pieces[random.bounded(static_cast<int>(pieces.size()))];
        const std::string key = latin_key(text);
        const std::string expected = reference_latin_key(text);
        if (key != expected)
            QFAIL(qPrintable(
                QStringLiteral("\"%1\": key \"%2\", by the definition \"%3\"")
                    .arg(text, QString::fromStdString(key), QString::fromStdString(expected))));
    }
}

void TestLatinKey::only_devanagari_and_tamil_names_need_a_key()
{
    QVERIFY(has_indic_letters(QStringLiteral("Amul मक्खन")));
    QVERIFY(has_indic_letters(QStringLiteral("பால்")));
    QVERIFY(!has_indic_letters(QStringLiteral("Crème brûlée")));
    QVERIFY(!has_indic_letters(QStringLiteral("咖啡 ☕")));
}

QTEST_APPLESS_MAIN(TestLatinKey)
#include "test_latin_key.moc"
