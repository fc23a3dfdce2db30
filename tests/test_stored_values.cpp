/*
 * Checks which texts count as a stored date, a stored time or an amount. Tables of chosen texts
 * fix the edge cases one by one. Dates and times are then also compared with Qt's own parser over
 * 40000 randomly altered texts, where both have to give the same answer, yes or no. The tests
 * share no state, and the random generator starts from a fixed seed.
 */
#include "text/stored_values.h"

#include <QDate>
#include <QTest>
#include <QTime>

#include <random>
#include <string>

namespace {

// What the program writes, read straight from Qt's own reading of the same formats.
bool reference_date(const std::string& text)
{
    // The length is tested first, which also makes text[0] valid to read. Latin-1 turns each byte
    // into one character, so no input is lost or merged before Qt sees it. A leading sign is
    // refused here whatever Qt makes of it.
    return text.size() == 10 &&
           QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd")).isValid() &&
           text[0] != '+' && text[0] != '-';
}

bool reference_time(const std::string& text)
{
    return text.size() == 8 &&
           QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm:ss")).isValid();
}

} // namespace

class TestStoredValues : public QObject {
    Q_OBJECT

private slots:
    void dates_and_times_data();
    void dates_and_times();
    void dates_and_times_read_as_qt_reads_them();
    void amounts_data();
    void amounts();
};

void TestStoredValues::dates_and_times_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("time");
    QTest::newRow("a day") << QByteArray("2026-12-17") << true << false;
    QTest::newRow("a leap day") << QByteArray("2024-02-29") << true << false;
    // 2100 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
    QTest::newRow("no leap day in 2100") << QByteArray("2100-02-29") << false << false;
    QTest::newRow("a leap day in 2000") << QByteArray("2000-02-29") << true << false;
    QTest::newRow("the 31st of a month of 30") << QByteArray("2026-11-31") << false << false;
    QTest::newRow("month 13") << QByteArray("2026-13-01") << false << false;
    QTest::newRow("day 0") << QByteArray("2026-12-00") << false << false;
    // QDate knows no year 0: 1 BC is followed directly by 1 AD.
    QTest::newRow("year 0") << QByteArray("0000-01-01") << false << false;
    QTest::newRow("slashes") << QByteArray("2026/12/17") << false << false;
    QTest::newRow("a digit short") << QByteArray("2026-12-7") << false << false;
    QTest::newRow("a date and more") << QByteArray("2026-12-17 ") << false << false;
    QTest::newRow("a page's bytes") << QByteArray("49") << false << false;
    // The length is given because the constructor would otherwise stop at the NUL and keep 6
    // bytes. With all 10 the text has a date's length, and only its characters can rule it out.
    QTest::newRow("a NUL inside") << QByteArray("2026-1\0-17", 10) << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
    QTest::newRow("a time") << QByteArray("09:05:30") << false << true;
    QTest::newRow("the last second") << QByteArray("23:59:59") << false << true;
    QTest::newRow("hour 24") << QByteArray("24:00:00") << false << false;
    QTest::newRow("minute 60") << QByteArray("12:60:00") << false << false;
    QTest::newRow("a leap second") << QByteArray("23:59:60") << false << false;
    QTest::newRow("no seconds") << QByteArray("09:05") << false << false;
    QTest::newRow("dots") << QByteArray("09.05.30") << false << false;
}

void TestStoredValues::dates_and_times()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, date);
    QFETCH(bool, time);
    // Built from pointer and size, so that a NUL inside the text does not end it.
    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    QCOMPARE(is_stored_date(view), date);
    QCOMPARE(is_stored_time(view), time);
}

void TestStoredValues::dates_and_times_read_as_qt_reads_them()
{
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(17);
    // Digits and both separators often leave a text of the right shape with wrong values, such as
    // month 82; the sign, the space and the letter break the shape.
    const std::string signs = "0123456789-:+ x";
    for (int round = 0; round < 40000; ++round) {
        // Mostly near the shape, so that the checks of every field are reached.
        std::string text = round % 2 ? "2026-12-17" : "12:34:56";
        // From 0 to 3 changes, both ends included: some texts stay valid, and one position may be
        // hit twice.
        const int changes = std::uniform_int_distribution(0, 3)(random);
        for (int change = 0; change < changes; ++change) {
            const auto at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            text[at] =
                signs[std::uniform_int_distribution<std::size_t>(0, signs.size() - 1)(random)];
        }
        // Now and then a text is one character short. As 97 is odd, these rounds alternate between
        // the two shapes: round 0 shortens a time, round 97 a date.
        if (round % 97 == 0)
            text.pop_back();
        // Both functions get every text, so a time is also tried as a date and the other way
        // round.
        QVERIFY2(is_stored_date(text) == reference_date(text), text.c_str());
        QVERIFY2(is_stored_time(text) == reference_time(text), text.c_str());
    }
}

void TestStoredValues::amounts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("number");
    // Only compared when the text is a number; the 0.0 in the other rows is never looked at.
    QTest::addColumn<double>("value");
    QTest::newRow("a decimal") << QByteArray("12.5") << true << 12.5;
    QTest::newRow("white space around") << QByteArray(" 40 ") << true << 40.0;
    QTest::newRow("negative") << QByteArray("-3") << true << -3.0;
    QTest::newRow("an exponent") << QByteArray("1e3") << true << 1000.0;
    QTest::newRow("a word") << QByteArray("twelve") << false << 0.0;
    QTest::newRow("a number and more") << QByteArray("12 rupees") << false << 0.0;
    // Common number parsers accept "inf" and "nan", but neither is an amount.
    QTest::newRow("infinity") << QByteArray("inf") << false << 0.0;
    // The largest double is about 1.8e308, so this must be refused, not rounded to infinity.
    QTest::newRow("beyond a double") << QByteArray("1e400") << false << 0.0;
    QTest::newRow("not a number") << QByteArray("nan") << false << 0.0;
    QTest::newRow("empty") << QByteArray() << false << 0.0;
}

void TestStoredValues::amounts()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    const auto read =
        amount_in_text(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // QCOMPARE leaves the test on a mismatch, so the value below is read only when there is one.
    QCOMPARE(read.has_value(), number);
    if (number)
        QCOMPARE(*read, value);
}

QTEST_APPLESS_MAIN(TestStoredValues)
#include "test_stored_values.moc"
