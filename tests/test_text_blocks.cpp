// Texts kept in blocks come back as they were written, whatever their lengths and the order of
// short and long ones.

#include "store/text_blocks.h"

#include <QTest>

#include <random>
#include <string>
#include <vector>

// Both tests end in check_lengths: one with lengths chosen around the block size, the other with
// random ones.
class TestTextBlocks : public QObject {
    Q_OBJECT

private slots:
    void texts_come_back_as_written_data();
    void texts_come_back_as_written();
    void random_texts_come_back_as_written();
};

namespace {

using Lengths = std::vector<std::size_t>;

// A text of `length` bytes that differs from its neighbours: its number in every byte.
std::string text_of(std::size_t number, std::size_t length)
{
    // The letters repeat after 26 texts: number 0 and number 26 are both 'a', while neighbours
    // always differ.
    return std::string(length, static_cast<char>('a' + number % 26));
}

void check_lengths(const Lengths& lengths)
{
    TextBlocks blocks;
    std::vector<TextBlocks::Place> places;
    // All texts are appended before the first is read back, so a later append that moved or
    // overwrote an earlier text would show.
    for (std::size_t number = 0; number < lengths.size(); ++number) {
        const std::string text = text_of(number, lengths[number]);
        places.push_back(blocks.append(text.data(), text.size()));
    }
    for (std::size_t number = 0; number < lengths.size(); ++number)
        QCOMPARE(std::string(blocks.at(places[number])), text_of(number, lengths[number]));
}

} // namespace

void TestTextBlocks::texts_come_back_as_written_data()
{
    // 32768 bytes. The row names below hold only while this equals the block length of TextBlocks.
    constexpr std::size_t block = 1 << 15;
    QTest::addColumn<Lengths>("lengths");
    QTest::newRow("none") << Lengths{};
    QTest::newRow("empty texts") << Lengths{0, 0, 0};
    QTest::newRow("short") << Lengths{1, 18, 3};
    // 32767 + 1 fills the 32768 bytes to the last one, so the 5 bytes after them need a new block.
    QTest::newRow("filling a block exactly") << Lengths{block - 1, 1, 5};
    QTest::newRow("one byte short of a block") << Lengths{block - 1, block - 1, 2};
    QTest::newRow("a block's length") << Lengths{3, block, 4};
    // 3 * 32768 + 5 = 98309 bytes in one text, with short texts before and after it that must stay
    // intact.
    QTest::newRow("longer than a block, between short ones") << Lengths{7, 3 * block + 5, 9, 0};
    QTest::newRow("long ones in a row") << Lengths{block, block + 1, 2 * block};
}

void TestTextBlocks::texts_come_back_as_written()
{
    QFETCH(Lengths, lengths);
    check_lengths(lengths);
}

void TestTextBlocks::random_texts_come_back_as_written()
{
    // The raw numbers of mt19937 are fixed by the C++ standard, so the same lengths come up on
    // every platform.
    std::mt19937 random(20270104);
    for (int round = 0; round < 50; ++round) {
        // Between 0 and 399 texts. About one in twenty gets up to 131071 bytes, just under four
        // blocks; the others have 0 to 39, so empty ones occur too.
        Lengths lengths(random() % 400);
        for (std::size_t& length : lengths)
            length = random() % 20 == 0 ? random() % (1 << 17) : random() % 40;
        check_lengths(lengths);
    }
}

QTEST_GUILESS_MAIN(TestTextBlocks)
#include "test_text_blocks.moc"
