// The takings of each day beside the plain definition: every bill counted on its own date, the
// totals added from the oldest bill to the newest, for lists small and large, their dates in
// order or not.

#include "screens/day_takings.h"

#include <QTest>

#include <bit>
#include <map>
#include <random>

namespace {

struct Bill {
    std::string date;
    double total;
    bool readable;
};
using Bills = std::vector<Bill>;

RecordRows rows_of(const Bills& bills_newest_first)
{
    RecordRows rows;
    std::int64_t number = static_cast<std::int64_t>(bills_newest_first.size());
    for (const Bill& bill : bills_newest_first) {
        if (bill.readable)
            rows.append(number--, bill.date.data(), bill.date.size(), bill.total);
        else
            rows.append(number--, bill.date.data(), bill.date.size(), RecordRow::Stored::text, "x");
    }
    return rows;
}

std::map<std::string, DayTakings> by_definition(const Bills& bills_newest_first)
{
    std::map<std::string, DayTakings> days;
    for (auto bill = bills_newest_first.rbegin(); bill != bills_newest_first.rend(); ++bill) {
        DayTakings& day = days[bill->date];
        ++day.bills;
        if (bill->readable)
            day.total += bill->total;
        else
            ++day.unreadable_totals;
    }
    return days;
}

// Bills over `days` days, newest first, each day's together or, `shuffled`, in any order.
Bills bills_over(std::mt19937_64& random, int count, int days, bool shuffled)
{
    Bills bills;
    for (int bill = 0; bill < count; ++bill) {
        const int day = shuffled ? static_cast<int>(random() % days)
                                 : days - 1 - static_cast<int>(std::int64_t{bill} * days / count);
        bills.push_back({"2026-" + std::to_string(1000 + day), (random() % 100000) / 100.0 + 0.1,
                         random() % 50 != 0});
    }
    return bills;
}

} // namespace

class TestDayTakings : public QObject {
    Q_OBJECT

private slots:
    void every_day_is_added_up_as_defined_data();
    void every_day_is_added_up_as_defined();
};

void TestDayTakings::every_day_is_added_up_as_defined_data()
{
    QTest::addColumn<int>("bills");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("shuffled");
    QTest::newRow("none") << 0 << 1 << false;
    QTest::newRow("one") << 1 << 1 << false;
    QTest::newRow("a few days") << 900 << 3 << false;
    QTest::newRow("many days, in order") << 60'000 << 200 << false;
    QTest::newRow("one long day") << 60'000 << 1 << false;
    QTest::newRow("two days") << 60'000 << 2 << false;
    QTest::newRow("days out of order") << 60'000 << 200 << true;
}

void TestDayTakings::every_day_is_added_up_as_defined()
{
    QFETCH(int, bills);
    QFETCH(int, days);
    QFETCH(bool, shuffled);
    std::mt19937_64 random(static_cast<std::uint64_t>(bills + days));
    const Bills listed = bills_over(random, bills, days, shuffled);
    const TakingsByDay takings(rows_of(listed));
    for (const auto& [date, expected] : by_definition(listed)) {
        const DayTakings day = takings.of(date);
        QCOMPARE(day.bills, expected.bills);
        QCOMPARE(day.unreadable_totals, expected.unreadable_totals);
        // The same sum, added in the same order: the same bits.
        QCOMPARE(std::bit_cast<std::uint64_t>(day.total),
                 std::bit_cast<std::uint64_t>(expected.total));
    }
    QCOMPARE(takings.of("2027-01-01").bills, 0);
}

QTEST_MAIN(TestDayTakings)
#include "test_day_takings.moc"
