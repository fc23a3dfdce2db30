/*
 * Tests NameMatcher by giving it a catalogue of stored names and comparing the names it ranks for
 * a typed text with the expected list, in order. A matcher is first told which TextRows to follow,
 * then indexes them with index_more, and only then can it find their names; sales may be counted
 * before or after the indexing. The ranking tables ask each question twice, of a matcher that sees
 * the whole text at once and of one that has lived through the typing, so state kept between
 * keystrokes cannot change an answer unnoticed. A last test runs random scripts and expects no
 * mismatch from any.
 */
#include "matching/matcher_script.h"
#include "matching/name_matcher.h"

#include <QTest>

#include <random>

namespace {

using Names = QStringList;
// A name's sales, as "name=count".
using Sales = QStringList;

// Appends one row per name in list order, which is the catalogue order that the expected lists
// fall back on when group and sales are equal. Duplicates get rows of their own, and an empty list
// gives no rows.
TextRows rows_of(const Names& names)
{
    TextRows rows;
    for (const QString& name : names) {
        const QByteArray utf8 = name.toUtf8();
        // The length is passed with the pointer, and both refer to a buffer that lives only for
        // this pass of the loop.
        rows.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    return rows;
}

// Splits each entry at its first equals sign, so "Plain Dosa=5" counts 5 sales for "Plain Dosa". A
// name holding an equals sign cannot be written this way, and a count that is not a number reads
// as 0.
void count(NameMatcher& matcher, const Sales& sales)
{
    for (const QString& sale : sales) {
        const QByteArray name = sale.section(u'=', 0, 0).toUtf8();
        matcher.count_sales(
            std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
            sale.section(u'=', 1).toUInt());
    }
}

// Asks for the ranking in a fresh vector, so nothing of an earlier answer can show in the result.
// The matcher is not const, and some tests call this only for what the ranking leaves behind in
// it, ignoring the entries.
std::vector<NameMatcher::Entry> ranked(NameMatcher& matcher, const QString& typed)
{
    std::vector<NameMatcher::Entry> entries;
    matcher.rank(typed, entries);
    return entries;
}

// Turns entries back into stored spellings through the matcher that ranked them, keeping their
// order, so a comparison checks both which names were found and how they were ranked.
Names names_of(const NameMatcher& matcher, const std::vector<NameMatcher::Entry>& entries)
{
    Names names;
    for (const NameMatcher::Entry entry : entries)
        names.append(matcher.name(entry));
    return names;
}

// The two spellings look the same and are canonically equivalent, but differ in bytes: 5 in UTF-8
// with the composed letter, 6 with the combining accent. Ranking has to treat them as one name,
// knows() as two.
const QString cafe_composed = QStringLiteral("Caf\u00e9");
const QString cafe_decomposed = QStringLiteral("Cafe\u0301");
// क़ (qa) as one code point and as क with a nukta; Unicode composes neither.
const QString qeema_one = QStringLiteral("\u0958\u0940\u092e\u093e");
const QString qeema_two = QStringLiteral("\u0915\u093c\u0940\u092e\u093e");

} // namespace

// Qt Test runs these slots in order of declaration, and takes a slot whose name ends in _data as
// the table for the slot named before that ending. The two names must stay in step, or the test
// runs without its rows.
class TestNameMatcher : public QObject {
    Q_OBJECT

private slots:
    void ranks_by_group_then_sales_then_catalogue_order_data();
    void ranks_by_group_then_sales_then_catalogue_order();
    void latin_letters_and_slips_find_the_shops_names_data();
    void latin_letters_and_slips_find_the_shops_names();
    void names_added_after_start_up_data();
    void names_added_after_start_up();
    void knows_stored_names_byte_for_byte();
    void finds_a_name_alike_but_for_case_and_spaces();
    void agrees_with_the_reference_over_random_catalogues_and_typing();
};

void TestNameMatcher::ranks_by_group_then_sales_then_catalogue_order_data()
{
    // Names and Sales are both QStringList, so the compiler will not notice the two columns
    // swapped in a row; the order here is the order in which each row streams its values.
    QTest::addColumn<Names>("catalogue");
    QTest::addColumn<Sales>("sales");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Names>("expected");

    // Only two of these names hold a space, and each drink or snack appears once as a whole name
    // and once as a second word, so one list serves all the rows about stray spaces.
    const Names tiffin{"Tea", "Masala Tea", "Idli", "Ghee Idli"};
    QTest::newRow("no names") << Names{} << Sales{} << "tea" << Names{};
    QTest::newRow("one name, its first letter") << Names{"Tea"} << Sales{} << "t" << Names{"Tea"};
    QTest::newRow("one name, no match") << Names{"Tea"} << Sales{} << "x" << Names{};
    QTest::newRow("nothing typed") << tiffin << Sales{} << "" << Names{};
    QTest::newRow("two names, the text itself first")
        << Names{"Masala Tea", "Tea"} << Sales{} << "tea" << Names{"Tea", "Masala Tea"};
    // The catalogue lists the groups from last to first: inside a word, at the start of a later
    // word, at the start of the name, the whole name. Catalogue order alone would therefore give
    // exactly the wrong answer.
    QTest::newRow("the four groups")
        << Names{"Steam", "Masala Tea", "Tea Special", "Tea"} << Sales{} << "tea"
        << Names{"Tea", "Tea Special", "Masala Tea", "Steam"};
    // "Masala Tea" holds the typed text with its space and "Tea" does not, yet "Tea" comes first:
    // a leading space is not part of what is matched.
    QTest::newRow("a stray space first")
        << tiffin << Sales{} << " tea" << Names{"Tea", "Masala Tea"};
    QTest::newRow("two spaces first") << tiffin << Sales{} << "  id" << Names{"Idli", "Ghee Idli"};
    QTest::newRow("a dotted capital I for a typed i")
        << Names{QStringLiteral("\u0130stanbul Chai"), "Tea"} << Sales{} << "ist"
        << Names{QStringLiteral("\u0130stanbul Chai")};
    // The emoji takes two UTF-16 units and is no letter, so the T after it starts a word. That
    // puts the name ahead of "Steam", which is stored first but holds the text only inside a word.
    QTest::newRow("a word after an emoji")
        << Names{"Steam", QStringLiteral("\U0001F375Tea")} << Sales{} << "tea"
        << Names{QStringLiteral("\U0001F375Tea"), "Steam"};
    // Name and typed text agree for 256 characters and then differ, bbb against zzz. The name is
    // still found, because what is typed beyond the 256th character takes no part in the match.
    QTest::newRow("the first 256 characters typed")
        << Names{QString(256, u'a') + QStringLiteral("bbb")} << Sales{}
        << QString(QString(256, u'a') + QStringLiteral("zzz"))
        << Names{QString(256, u'a') + QStringLiteral("bbb")};
    QTest::newRow("a count of no sales changes nothing")
        << Names{"Tea", "Tulsi Tea"} << Sales{"Tulsi Tea=0"} << "t" << Names{"Tea", "Tulsi Tea"};
    // Counts add up over calls, and an earlier count of zero must not keep a later sale from
    // moving the name up: 0 and then 1 puts "Tulsi Tea" ahead of the unsold "Tea".
    QTest::newRow("no sales, then one")
        << Names{"Tea", "Tulsi Tea"} << Sales{"Tulsi Tea=0", "Tulsi Tea=1"} << "t"
        << Names{"Tulsi Tea", "Tea"};
    QTest::newRow("a space after") << tiffin << Sales{} << "tea " << Names{"Tea", "Masala Tea"};
    // With nothing but a space typed, the space itself is looked for, unlike an empty text, which
    // finds nothing. "Tea" and "Idli" drop out because they hold none.
    QTest::newRow("spaces alone match names holding them")
        << tiffin << Sales{} << " " << Names{"Masala Tea", "Ghee Idli"};
    // Each typed word must begin a word of the name, in the typed order. "Roast Ghee" has words
    // for g and r but in the other order, and none for d.
    QTest::newRow("words in order") << Names{"Masala Dosa", "Ghee Roast Dosa", "Roast Ghee"}
                                    << Sales{} << "g r d" << Names{"Ghee Roast Dosa"};
    QTest::newRow("beginnings of words") << Names{"Lemon Tea", "Masala Tea", "Masala Dosa"}
                                         << Sales{} << "mas te" << Names{"Masala Tea"};
    QTest::newRow("the more sold first within a group")
        << Names{"Masala Dosa", "Plain Dosa", "Rava Dosa"} << Sales{"Plain Dosa=5", "Masala Dosa=1"}
        << "dosa" << Names{"Plain Dosa", "Masala Dosa", "Rava Dosa"};
    // Nine sales do not help "Plain Dosa", where the text starts a later word, past "Dosa Plate",
    // which begins with it. Sales are compared only between names of the same group.
    QTest::newRow("sales never cross a group")
        << Names{"Plain Dosa", "Dosa Plate"} << Sales{"Plain Dosa=9"} << "dosa"
        << Names{"Dosa Plate", "Plain Dosa"};
    // "Coffee" holds an e too, so it would show up here if counting its sales were enough to make
    // it a name.
    QTest::newRow("sales of a name not in the catalogue")
        << Names{"Tea"} << Sales{"Coffee=4"} << "e" << Names{"Tea"};
    QTest::newRow("a name listed twice is offered once")
        << Names{"Tea", "Coffee", "Tea"} << Sales{} << "t" << Names{"Tea"};
    QTest::newRow("a name written two ways is offered once, as stored last")
        << Names{"Caf\u00e9 Latte", "Tea", "Cafe\u0301 Latte"} << Sales{} << "caf"
        << Names{"Cafe\u0301 Latte"};
    // Together the two spellings have 2 + 2 = 4 sales and pass the 3 of "Masala Tea"; counted
    // apart, each would have stayed behind it. The name appears in the spelling stored last.
    QTest::newRow("the sales of both ways count together")
        << Names{"Masala Tea", "Caf\u00e9 Tea", "Cafe\u0301 Tea"}
        << Sales{"Masala Tea=3", "Caf\u00e9 Tea=2", "Cafe\u0301 Tea=2"} << "tea"
        << Names{"Cafe\u0301 Tea", "Masala Tea"};
    QTest::newRow("names alike but for case are both offered")
        << Names{"Tea", "TEA"} << Sales{"TEA=1"} << "tea" << Names{"TEA", "Tea"};
    QTest::newRow("names that are prefixes of each other")
        << Names{"Tea Special Large", "Tea", "Tea Special"} << Sales{} << "tea s"
        << Names{"Tea Special Large", "Tea Special"};
    // "Tea" leads as the whole text. The other two only begin with it and have no sales, so
    // catalogue order decides and the longer one stays first: length plays no part.
    QTest::newRow("the shortest prefix")
        << Names{"Tea Special Large", "Tea", "Tea Special"} << Sales{} << "tea"
        << Names{"Tea", "Tea Special Large", "Tea Special"};
    // Case folding makes ss of the sharp s, so one stored letter has to match two typed ones.
    QTest::newRow("sharp s typed as two letters")
        << Names{"Stra\u00dfe Chai"} << Sales{} << "STRASSE" << Names{"Stra\u00dfe Chai"};
    QTest::newRow("capital sharp s")
        << Names{"Stra\u00dfe Chai"} << Sales{} << "STRA\u1e9eE" << Names{"Stra\u00dfe Chai"};
    QTest::newRow("dotted capital I")
        << Names{"\u0130stanbul Chai"} << Sales{} << "i\u0307st" << Names{"\u0130stanbul Chai"};
    // The typed accent counts: "Cafe Latte", which has none, is not offered.
    QTest::newRow("an accent typed as a combining mark")
        << Names{cafe_composed, "Cafe Latte"} << Sales{} << cafe_decomposed << Names{cafe_composed};
    QTest::newRow("a combining mark stored, the accent typed")
        << Names{cafe_decomposed} << Sales{} << "caf\u00e9" << Names{cafe_decomposed};
    // The name written without the nukta sounds alike, and comes after the one written as typed.
    QTest::newRow("Devanagari with nukta, typed as two code points")
        << Names{qeema_one, "\u0915\u0940\u092e\u093e"} << Sales{} << qeema_two
        << Names{qeema_one, "\u0915\u0940\u092e\u093e"};
    QTest::newRow("Devanagari with nukta, typed as one")
        << Names{qeema_two} << Sales{} << "\u0958" << Names{qeema_two};
    QTest::newRow("a Devanagari word after a Latin one")
        << Names{"Masala \u091a\u093e\u092f", "\u091a\u093e\u092f"} << Sales{} << "\u091a\u093e"
        << Names{"\u091a\u093e\u092f", "Masala \u091a\u093e\u092f"};
    QTest::newRow("a vowel sign never starts a word")
        << Names{"\u0915\u093e\u092b\u0940", "\u093e\u0932\u0942"} << Sales{} << "\u093e"
        << Names{"\u093e\u0932\u0942", "\u0915\u093e\u092b\u0940"};
}

// Gets each answer by two routes that must agree: the whole text asked once, and the text typed
// key by key.
void TestNameMatcher::ranks_by_group_then_sales_then_catalogue_order()
{
    QFETCH(Names, catalogue);
    QFETCH(Sales, sales);
    QFETCH(QString, typed);
    QFETCH(Names, expected);

    const TextRows rows = rows_of(catalogue);
    NameMatcher matcher;
    matcher.follow(&rows);
    QVERIFY(matcher.index_more(rows.size()));
    count(matcher, sales);
    QCOMPARE(names_of(matcher, ranked(matcher, typed)), expected);

    // Typed key by key, with a wrong key and its backspace on the way, the answer is the same.
    NameMatcher typing;
    typing.follow(&rows);
    // Here the sales are counted before anything is indexed, the reverse of the first matcher, so
    // counts for names not yet indexed must be kept until their rows come in.
    count(typing, sales);
    typing.index_more(rows.size());
    // For "tea" the matcher is asked tq, t, teq, te, teaq, tea, and then tea once more below. Each
    // wrong key must not lose names that its backspace brings back.
    for (qsizetype keys = 1; keys <= typed.size(); ++keys) {
        ranked(typing, typed.left(keys) + u'q');
        ranked(typing, typed.left(keys));
    }
    QCOMPARE(names_of(typing, ranked(typing, typed)), expected);
}

void TestNameMatcher::latin_letters_and_slips_find_the_shops_names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Names>("expected");
    const auto row = [](const char* typed, const Names& expected) {
        QTest::addRow("%s", typed) << QString::fromUtf8(typed) << expected;
    };
    // These names stand in variables because several spellings lead to each; the rows must repeat
    // the stored text exactly, since the comparison is by string.
    const QString paneer = QStringLiteral("पनीर");
    const QString moong_dal = QStringLiteral("मूंग दाल");
    const QString cheeni = QStringLiteral("चीनी");
    const QString atta = QStringLiteral("आटा");
    const QString paal = QStringLiteral("பால்");
    const QString sakkarai = QStringLiteral("சர்க்கரை");
    // A name that matches as typed comes first; the shop's names in their own script after it.
    row("paneer", {QStringLiteral("Paneer Tikka"), QStringLiteral("Palak Paneer"), paneer});
    row("paner", {paneer});
    row("panir", {paneer});
    row("moong", {moong_dal});
    row("mung", {moong_dal});
    row("moong dal", {moong_dal});
    row("cheeni", {cheeni});
    row("chini", {cheeni});
    row("atta", {atta});
    row("aata", {atta});
    row("besan", {QStringLiteral("बेसन")});
    row("paal", {paal});
    // "Palak Paneer" begins with the typed letters and so comes before the Tamil name, which only
    // sounds like them.
    row("pal", {QStringLiteral("Palak Paneer"), paal});
    row("sakkarai", {sakkarai});
    row("चिनी", {cheeni});
    row("சக்கரை", {sakkarai});
    // A name typed in its own script as stored is the text itself.
    row("चीनी", {cheeni});
    // Nothing sounds like a name the shop does not keep.
    row("chai", {});
}

void TestNameMatcher::latin_letters_and_slips_find_the_shops_names()
{
    QFETCH(QString, typed);
    QFETCH(Names, expected);
    // Latin names stand among the Devanagari and Tamil ones, so a row also shows which of them a
    // spelling leaves out: "paner" finds the Devanagari name but not "Paneer Tikka", where those
    // letters do not occur in a row.
    const Names catalogue{
        QStringLiteral("Paneer Tikka"), QStringLiteral("पनीर"),   QStringLiteral("मूंग दाल"),
        QStringLiteral("चीनी"),         QStringLiteral("आटा"),    QStringLiteral("बेसन"),
        QStringLiteral("பால்"),          QStringLiteral("சர்க்கரை"), QStringLiteral("Palak Paneer")};
    const TextRows rows = rows_of(catalogue);
    NameMatcher matcher;
    matcher.follow(&rows);
    QVERIFY(matcher.index_more(rows.size()));
    QCOMPARE(names_of(matcher, ranked(matcher, typed)), expected);
    // Typed a key at a time, each key narrowing the last answer, the answer is the same.
    NameMatcher typing;
    typing.follow(&rows);
    typing.index_more(rows.size());
    // The loop stops one key short, so the full text is first asked in the comparison below and
    // has to be answered from the state left by the shorter ones.
    for (qsizetype keys = 1; keys < typed.size(); ++keys)
        ranked(typing, typed.left(keys));
    QCOMPARE(names_of(typing, ranked(typing, typed)), expected);
}

void TestNameMatcher::names_added_after_start_up_data()
{
    QTest::addColumn<Names>("catalogue");
    QTest::addColumn<Names>("added");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Names>("expected");

    // A new shop types its catalogue in item by item.
    Names seven{"Tea", "Coffee", "Idli", "Vada", "Masala Dosa", "Plain Dosa", "Lemon Tea"};
    QTest::newRow("into an empty index, one") << Names{} << Names{"Tea"} << "t" << Names{"Tea"};
    QTest::newRow("into an empty index, two")
        << Names{} << Names{"Tea", "Coffee"} << "co" << Names{"Coffee"};
    QTest::newRow("into an empty index, seven")
        << Names{} << seven << "tea" << Names{"Tea", "Lemon Tea"};
    // "Tea" is already in the catalogue when it is added, so a repeated name must also be indexed,
    // known and found.
    QTest::newRow("into a full index") << Names{"Tea", "Coffee"} << Names{"Coffee Large", "Tea"}
                                       << "coffee" << Names{"Coffee", "Coffee Large"};
    Names many;
    for (int item = 0; item < 300; ++item)
        many.append(QStringLiteral("Item %1").arg(item));
    // "item 29" is the whole of one name and the beginning of ten more, 290 to 299. "Item 129"
    // stays out, as its number does not begin with 29.
    QTest::newRow("three hundred, one by one")
        << Names{} << many << "item 29"
        << Names{"Item 29",  "Item 290", "Item 291", "Item 292", "Item 293", "Item 294",
                 "Item 295", "Item 296", "Item 297", "Item 298", "Item 299"};
}

// The matcher follows two sets of rows at once, the catalogue fixed at the start and one that
// grows while it is being followed.
void TestNameMatcher::names_added_after_start_up()
{
    QFETCH(Names, catalogue);
    QFETCH(Names, added);
    QFETCH(QString, typed);
    QFETCH(Names, expected);

    const TextRows rows = rows_of(catalogue);
    TextRows added_rows;
    NameMatcher matcher;
    matcher.follow(&rows, &added_rows);
    matcher.index_more(rows.size());
    // Each name is indexed as it comes, and looked for at once.
    for (const QString& name : added) {
        const QByteArray utf8 = name.toUtf8();
        added_rows.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        // One new row needs a budget of one, and true says that nothing is left to index. Checking
        // after every name catches an index that is wrong only at some size on the way.
        QVERIFY(matcher.index_more(1));
        QVERIFY(matcher.knows(name.toStdString()));
        QVERIFY(!ranked(matcher, name).empty());
    }
    QCOMPARE(names_of(matcher, ranked(matcher, typed)), expected);
}

void TestNameMatcher::knows_stored_names_byte_for_byte()
{
    const TextRows rows = rows_of({"Tea", cafe_composed});
    NameMatcher matcher;
    matcher.follow(&rows);
    // Following the rows is not enough: a name is known only once it has been indexed.
    QVERIFY(!matcher.knows("Tea"));
    matcher.index_more(rows.size());
    QVERIFY(matcher.knows("Tea"));
    QVERIFY(!matcher.knows("tea"));
    QVERIFY(!matcher.knows("Tea "));
    QVERIFY(matcher.knows(cafe_composed.toStdString()));
    // Ranking would take this spelling for the stored one, but knows() compares bytes and folds
    // neither case, spaces nor accents.
    QVERIFY(!matcher.knows(cafe_decomposed.toStdString()));
}

// Expects alike() to give the stored spelling when the text differs from it only in case or
// spaces. A text stored exactly as typed gives no value, the same as a name that is not there at
// all.
void TestNameMatcher::finds_a_name_alike_but_for_case_and_spaces()
{
    const TextRows rows = rows_of({"Masala Dosa", "Tea"});
    NameMatcher matcher;
    matcher.follow(&rows);
    matcher.index_more(rows.size());
    QCOMPARE(matcher.alike(QStringLiteral("masaladosa")), QStringLiteral("Masala Dosa"));
    QCOMPARE(matcher.alike(QStringLiteral("TEA")), QStringLiteral("Tea"));
    QCOMPARE(matcher.alike(QStringLiteral("Tea")), std::nullopt);
    QCOMPARE(matcher.alike(QStringLiteral("Coffee")), std::nullopt);
}

void TestNameMatcher::agrees_with_the_reference_over_random_catalogues_and_typing()
{
    // The fixed seed repeats the same scripts on every run with one standard library. Another
    // library may draw different ones, since the standard does not lay down how the distributions
    // use the generator.
    std::mt19937 random(20261217);
    // Draws int because the standard does not allow an 8-bit type here. Both bounds are included,
    // so every value fits the std::uint8_t it is cast to, and a script can also be empty.
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 120);
    constexpr int rounds = 4000;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::uint8_t> script(static_cast<std::size_t>(length(random)));
        for (std::uint8_t& step : script)
            step = static_cast<std::uint8_t>(byte(random));
        const QString mismatch = mismatch_in_script(script);
        // The first mismatch ends the test. The round goes in before the mismatch text, so a
        // percent sign and digit within that text are not taken for a place to fill.
        if (!mismatch.isEmpty())
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(mismatch)));
    }
}

// Runs the tests without creating an application object, so nothing here may depend on one. The
// moc output is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(TestNameMatcher)
#include "test_name_matcher.moc"
