// Which catalogue rows a later row of the same name has replaced, beside the plain definition of
// it: a row is replaced when any row after it holds the same bytes.

#include "store/menu_store.h"

#include <QTest>

#include <random>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

RecordRows rows_of(const Names& names)
{
    RecordRows rows;
    for (std::size_t row = 0; row < names.size(); ++row)
        rows.append(static_cast<std::int64_t>(row + 1), names[row].data(), names[row].size(), 1.0);
    return rows;
}

std::vector<bool> replaced_by_definition(const Names& names)
{
    std::vector<bool> replaced(names.size(), false);
    for (std::size_t row = 0; row < names.size(); ++row) {
        for (std::size_t later = row + 1; later < names.size(); ++later)
            replaced[row] = replaced[row] || names[later] == names[row];
    }
    return replaced;
}

} // namespace

class TestReplacedRows : public QObject {
    Q_OBJECT

private slots:
    void rows_named_again_are_replaced_data();
    void rows_named_again_are_replaced();
    void random_catalogues_are_marked_as_defined();
};

void TestReplacedRows::rows_named_again_are_replaced_data()
{
    QTest::addColumn<Names>("names");
    QTest::addColumn<std::vector<bool>>("replaced");
    QTest::newRow("none") << Names{} << std::vector<bool>{};
    QTest::newRow("one") << Names{"Tea"} << std::vector<bool>{false};
    QTest::newRow("two apart") << Names{"Tea", "Coffee"} << std::vector<bool>{false, false};
    QTest::newRow("saved again") << Names{"Tea", "Coffee", "Tea"}
                                 << std::vector<bool>{true, false, false};
    QTest::newRow("three times") << Names{"Tea", "Tea", "Tea"}
                                 << std::vector<bool>{true, true, false};
    // Names are their bytes: case, white space, the Unicode form and an empty name all count.
    QTest::newRow("bytes") << Names{"tea", "Tea", "Tea ", "", "", "caf\xC3\xA9", "cafe\xCC\x81"}
                           << std::vector<bool>{false, false, false, true, false, false, false};
    QTest::newRow("not UTF-8") << Names{"\xFF", "\xFE", "\xFF"}
                               << std::vector<bool>{true, false, false};
}

void TestReplacedRows::rows_named_again_are_replaced()
{
    QFETCH(Names, names);
    QFETCH(std::vector<bool>, replaced);
    QCOMPARE(replaced_rows(rows_of(names)), replaced);
}

void TestReplacedRows::random_catalogues_are_marked_as_defined()
{
    // Few distinct names, so that most rows meet others of their name, and many, so that the
    // table's slots fill with names that only share a hash's low bits.
    std::mt19937 random(20270104);
    for (int round = 0; round < 400; ++round) {
        const int distinct = round % 2 == 0 ? 1 + round % 7 : 1 + round * 5;
        std::uniform_int_distribution<int> pick(0, distinct - 1);
        Names names(static_cast<std::size_t>(random() % 300));
        for (std::string& name : names)
            name = "Item " + std::to_string(pick(random));
        QCOMPARE(replaced_rows(rows_of(names)), replaced_by_definition(names));
    }
}

QTEST_GUILESS_MAIN(TestReplacedRows)
#include "test_replaced_rows.moc"
