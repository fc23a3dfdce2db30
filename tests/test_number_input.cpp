/*
 * Checks how typed text becomes a price or a quantity, with each rule held as a named row in a
 * table. The price rows pair a text with whether read_price takes it and the double it gives; the
 * quantity rows pair a text with whether is_quantity_text passes it and what read_quantity_value
 * then makes of it. Qt Test fills a table through the function ending in _data, then runs the test
 * of the same name once per row. A new rule therefore normally needs just a new row.
 */
#include "text/price_input.h"
#include "text/quantity_input.h"

#include <QTest>

#include <cmath>
#include <limits>

using Kind = QuantityValue::Kind;
// Test data travels through QVariant, so Kind has to be a known metatype before addColumn<Kind>
// and QFETCH can carry it.
Q_DECLARE_METATYPE(Kind)

class TestNumberInput : public QObject {
    Q_OBJECT

private slots:
    void price_data();
    void price();
    void quantity_data();
    void quantity();
};

void TestNumberInput::price_data()
{
    // Rows must stream their values in this column order and with exactly these types, and QFETCH
    // looks the columns up by these names.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");

    // The double parameter turns a plain 12 into 12.0; an int streamed straight into the double
    // column would be a type mismatch that stops the run.
    const auto accept = [](const char* name, const QString& text, double value) {
        QTest::newRow(name) << text << true << value;
    };
    // The 0.0 just fills the column: price() compares no value when a text is refused.
    const auto refuse = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << 0.0;
    };

    accept("whole number", QStringLiteral("12"), 12);
    accept("decimal", QStringLiteral("120.5"), 120.5);
    accept("plus sign", QStringLiteral("+7.25"), 7.25);
    accept("negative", QStringLiteral("-3.5"), -3.5);
    accept("point first", QStringLiteral(".5"), 0.5);
    accept("point last", QStringLiteral("5."), 5);
    accept("exponent", QStringLiteral("1.5e2"), 150);
    accept("signed upper-case exponent", QStringLiteral("25E-1"), 2.5);
    accept("spaces around", QStringLiteral("  42.5  "), 42.5);
    accept("tabs, newline, no-break and ideographic space",
           QStringLiteral("\t\u00A0\u3000 9.75\n\u2003"), 9.75);
    accept("Devanagari digits", QStringLiteral("१२०.५"), 120.5);
    accept("Arabic-Indic digits", QStringLiteral("٣٥"), 35);
    accept("fullwidth digits", QStringLiteral("１２"), 12);
    // Each of these digits is a surrogate pair in UTF-16, so reading one QChar at a time would not
    // find a digit.
    accept("mathematical digits outside the BMP", QStringLiteral("𝟏𝟐.𝟓"), 12.5);
    accept("digits of another script in the exponent", QStringLiteral("1e٢"), 100);
    accept("leading zeros", QStringLiteral("007.50"), 7.5);
    // Too small is not an error, while too large is: 1e-400 gives zero, but 1e309 below is
    // refused.
    accept("tiny value reads as zero", QStringLiteral("1e-400"), 0);
    accept("largest double", QStringLiteral("1.7976931348623157e308"),
           std::numeric_limits<double>::max());
    // Doubles near the top round to the maximum up to about 1.79769313486231581e308. A last digit
    // of 8 stays under that limit; the 9 among the refused rows passes it.
    accept("just below the largest double's rounding limit",
           QStringLiteral("1.7976931348623158e308"), std::numeric_limits<double>::max());
    // Correct rounding where it is hardest: exact halfway values go to the even neighbour, and a
    // digit far down the text tips them.
    accept("halfway above 2^53, down to even", QStringLiteral("9007199254740993"),
           9007199254740992.0);
    // Above 2^53 = 9007199254740992 doubles are 2 apart. The text ending in 995 lies midway
    // between 994 and 996, and 996 has the even significand; 993 likewise goes down to 992.
    accept("halfway above 2^53, up to even", QStringLiteral("9007199254740995"),
           9007199254740996.0);
    // The text is exactly 1 + 2^-53, half the gap between 1 and the next double; 1.0 is the even
    // one of the two.
    accept("halfway between 1 and its successor, to even",
           QStringLiteral("1.00000000000000011102230246251565404236316680908203125"), 1.0);
    accept("a digit past halfway tips it up",
           QStringLiteral("1.000000000000000111022302462515654042363166809082031251"),
           std::nextafter(1.0, 2.0));
    accept("17 significant digits", QStringLiteral("0.30000000000000004"), 0.1 + 0.2);
    // The text lies between the largest subnormal, about 2.2250738585072009e-308, and the smallest
    // normal, about 2.2250738585072014e-308, and is nearer the former.
    accept("17 digits near the smallest normal", QStringLiteral("2.2250738585072011e-308"),
           std::nextafter(std::numeric_limits<double>::min(), 0.0));
    accept("smallest normal", QStringLiteral("2.2250738585072014e-308"),
           std::numeric_limits<double>::min());
    accept("smallest subnormal", QStringLiteral("4.9406564584124654e-324"),
           std::numeric_limits<double>::denorm_min());
    // Half the smallest subnormal is about 2.47032822920623272e-324, so a last digit of 8 rounds
    // up to it and the 7 in the next row rounds down to zero.
    accept("just above half the smallest subnormal", QStringLiteral("2.4703282292062328e-324"),
           std::numeric_limits<double>::denorm_min());
    accept("just below half the smallest subnormal reads as zero",
           QStringLiteral("2.4703282292062327e-324"), 0);
    accept("tiny without an exponent reads as zero",
           QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1"), 0);
    // A zero of either sign passes, since -0.0 and 0.0 compare equal.
    accept("tiny negative reads as zero", QStringLiteral("-1e-400"), 0);
    // The exponent itself overflows 64 bits, so its sign has to decide: zero here, refused for the
    // positive twin below.
    accept("an exponent below any integer reads as zero", QStringLiteral("1e-99999999999999999999"),
           0);

    refuse("empty after spaces", QStringLiteral("   "));
    // A comma is refused in both roles, so 12,5 is never taken for 125 and 1,000 never for 1.
    refuse("comma decimal", QStringLiteral("12,5"));
    refuse("thousands comma", QStringLiteral("1,000"));
    refuse("underscore", QStringLiteral("1_000"));
    refuse("lone point", QStringLiteral("."));
    refuse("lone sign", QStringLiteral("-"));
    refuse("two signs", QStringLiteral("+-1"));
    refuse("two points", QStringLiteral("1.2.3"));
    refuse("space inside", QStringLiteral("1 2"));
    refuse("space after sign", QStringLiteral("- 1"));
    refuse("exponent without digits", QStringLiteral("1e"));
    refuse("exponent without mantissa", QStringLiteral("e5"));
    refuse("currency symbol", QStringLiteral("₹10"));
    // A superscript two has a digit value in Unicode but is not a decimal digit, unlike the other
    // scripts' digits accepted above.
    refuse("superscript digit", QStringLiteral("1²"));
    refuse("circled digit", QStringLiteral("①"));
    refuse("unicode minus sign", QStringLiteral("\u22121"));
    refuse("hexadecimal", QStringLiteral("0x10"));
    refuse("infinity", QStringLiteral("inf"));
    refuse("Infinity", QStringLiteral("-Infinity"));
    refuse("not a number", QStringLiteral("nan"));
    refuse("beyond the largest double", QStringLiteral("1e309"));
    refuse("negative beyond range", QStringLiteral("-2e308"));
    refuse("very long overflow", QStringLiteral("9").repeated(400));
    refuse("just past the largest double", QStringLiteral("1.7976931348623159e308"));
    // The value is 1e396: the four decimal places take only 4 off the exponent.
    refuse("a small mantissa cannot hide a large exponent", QStringLiteral("0.0001e400"));
    refuse("an exponent beyond any integer", QStringLiteral("1e99999999999999999999"));
    // Arabic-Indic digits are accepted, but the separator between them still has to be the ASCII
    // point.
    refuse("Arabic decimal separator", QStringLiteral("٣٫٥"));
}

void TestNumberInput::price()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    const std::optional<double> read = read_price(text);
    // A failed QCOMPARE returns from the test, so the dereference below is reached only when a
    // value is there.
    QCOMPARE(read.has_value(), accepted);
    if (accepted) {
        QCOMPARE(*read, value);
        QVERIFY(std::isfinite(*read));
    }
}

void TestNumberInput::quantity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("qualifies");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qint64>("value");

    // For texts that are plain decimal digits and fit in qint64, where the kind is whole_number
    // and the value is the number itself.
    const auto whole = [](const char* name, const QString& text, qint64 value) {
        QTest::newRow(name) << text << true << Kind::whole_number << value;
    };
    whole("one", QStringLiteral("1"), 1);
    whole("zero", QStringLiteral("0"), 0);
    whole("leading zeros", QStringLiteral("007"), 7);
    whole("only zeros", QStringLiteral("0000"), 0);
    whole("Devanagari", QStringLiteral("१२"), 12);
    whole("Arabic-Indic", QStringLiteral("٤٥"), 45);
    whole("mixed scripts", QStringLiteral("1٢३"), 123);
    whole("Osmanya digits outside the BMP", QStringLiteral("𐒡𐒠"), 10);
    whole("largest 64-bit value", QStringLiteral("9223372036854775807"),
          std::numeric_limits<qint64>::max());
    whole("largest value with leading zeros", QStringLiteral("0009223372036854775807"),
          std::numeric_limits<qint64>::max());

    // This is 2^63, one more than qint64 holds. Rows of the other two kinds expect the value 0.
    QTest::newRow("one past the 64-bit range")
        << QStringLiteral("9223372036854775808") << true << Kind::out_of_range << qint64(0);
    QTest::newRow("far beyond the range")
        << QStringLiteral("9").repeated(40) << true << Kind::out_of_range << qint64(0);
    QTest::newRow("superscript digits qualify but do not convert")
        << QStringLiteral("²") << true << Kind::not_decimal << qint64(0);
    QTest::newRow("circled digit")
        << QStringLiteral("1①") << true << Kind::not_decimal << qint64(0);
    QTest::newRow("digit-comma outside the BMP")
        << QStringLiteral("\U0001F101") << true << Kind::not_decimal << qint64(0);
    // Twenty nines already exceed the range, yet the superscript at the end decides the kind, so
    // overflow alone cannot settle the answer before the rest is looked at.
    QTest::newRow("non-decimal wins over range")
        << QStringLiteral("99999999999999999999²") << true << Kind::not_decimal << qint64(0);

    // The kind and value are fillers, as quantity() returns before comparing them.
    const auto refused = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << Kind::not_decimal << qint64(0);
    };
    refused("empty", QString());
    // Unlike a price, a quantity is not trimmed: one space on either side refuses it.
    refused("leading space", QStringLiteral(" 1"));
    refused("trailing space", QStringLiteral("1 "));
    refused("decimal point", QStringLiteral("1.5"));
    refused("minus sign", QStringLiteral("-1"));
    refused("plus sign", QStringLiteral("+1"));
    refused("circled ten is a number but no digit", QStringLiteral("⑩"));
    refused("roman numeral", QStringLiteral("Ⅻ"));
    refused("vulgar fraction", QStringLiteral("½"));
}

void TestNumberInput::quantity()
{
    QFETCH(QString, text);
    QFETCH(bool, qualifies);
    QFETCH(Kind, kind);
    QFETCH(qint64, value);
    QCOMPARE(is_quantity_text(text), qualifies);
    // read_quantity_value is asked only about texts that is_quantity_text has passed.
    if (!qualifies)
        return;
    const QuantityValue read = read_quantity_value(text);
    QCOMPARE(read.kind, kind);
    QCOMPARE(read.value, value);
}

QTEST_APPLESS_MAIN(TestNumberInput)
#include "test_number_input.moc"
