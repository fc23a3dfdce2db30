/*
 * Holds the printed receipt, the total label and two number formats to expected texts written out
 * in full, so a change of one space, digit or line break fails a test. A slot ending in _data
 * fills a table, and Qt Test then runs the slot of the same name once per row, fetching the values
 * by column name. The receipt rows share the fixed time, rule, heading and line builder below. The
 * two number tables differ in purpose: one pins rounding to two decimals, the other pins text that
 * keeps the whole value.
 */
#include "receipt/receipt_text.h"
#include "text/amount_text.h"

#include <QTest>

// Lets addColumn and QFETCH carry these types through Qt's metatype system; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(BusinessInfo)
Q_DECLARE_METATYPE(BillLines)

namespace {

// Day, month, hour and minute all differ and have one digit, so a swapped field or a lost leading
// zero shows in "09-03-2026 07:05". The 42 seconds must not appear.
const QDateTime moment(QDate(2026, 3, 9), QTime(7, 5, 42));

BillLine line(const QString& name, double price, std::int64_t qty)
{
    // The last field is the line's total, price times quantity: 10 at 12 pieces gives 120.
    return {name, price, qty, price * static_cast<double>(qty)};
}

QString receipt(const QStringList& lines)
{
    // The join puts line breaks only between lines; the last one is added here because a receipt
    // ends with a line break after its total.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

const QString rule = QStringLiteral("------------------------------");
// The columns are 15, 5 and 10 characters wide, 30 in all like the rule. In the rows the currency
// sign comes before a 10-character amount, so a row with "₹" is 31 long.
const QString heading = QStringLiteral("Item           Qty  Price     ");

} // namespace

class TestReceiptText : public QObject {
    Q_OBJECT

private slots:
    void receipt_text_data();
    void receipt_text();
    void total_label_follows_currency();
    void format_amount_data();
    void format_amount();
    void format_real_data();
    void format_real();
};

void TestReceiptText::receipt_text_data()
{
    QTest::addColumn<BusinessInfo>("business");
    QTest::addColumn<BillLines>("lines");
    QTest::addColumn<QString>("expected");

    const BusinessInfo defaults;
    const QString date = QStringLiteral("Date: 09-03-2026 07:05");
    // Builds the seven lines above the items. An empty phone or GST number keeps its line, with
    // the label and its trailing space.
    const auto header = [&](const QString& name, const QString& phone, const QString& gst) {
        return QStringList{
            name,   QStringLiteral("Ph: ") + phone, QStringLiteral("GST: ") + gst, rule, date, rule,
            heading};
    };

    // "Masala Dosa Special" is cut to 14 characters, "Masala Dosa Sp", which leaves one space
    // before the quantity. The last column shows the line's total, not the unit price: Tea at 10
    // times 12 reads 120.00.
    QTest::newRow("worked example")
        << defaults
        << BillLines{line(QStringLiteral("Masala Dosa Special"), 120.5, 1),
                     line(QStringLiteral("Tea"), 10, 12)}
        << receipt(header(QStringLiteral("MY BUSINESS"), {}, {})
                   << QStringLiteral("Masala Dosa Sp 1    ₹120.50    ")
                   << QStringLiteral("Tea            12   ₹120.00    ") << rule
                   << QStringLiteral("TOTAL: ₹240.50"));

    QTest::newRow("empty bill") << defaults << BillLines{}
                                << receipt(header(QStringLiteral("MY BUSINESS"), {}, {})
                                           << rule << QStringLiteral("TOTAL: ₹0.00"));

    // 14 code points, two of them outside the Basic Multilingual Plane (surrogate pairs).
    const QString fourteen = QStringLiteral("Chai 😀 Lattes🍵");
    // Exactly 14 code points fit uncut, though they take 16 UTF-16 units; cutting or padding by
    // QString length would give another row.
    QTest::newRow("name of 14 code points")
        << defaults << BillLines{line(fourteen, 2, 1)}
        << receipt(header(QStringLiteral("MY BUSINESS"), {}, {})
                   << fourteen + QStringLiteral(" 1    ₹2.00      ") << rule
                   << QStringLiteral("TOTAL: ₹2.00"));

    // Each letter here is a surrogate pair, so a cut at 14 UTF-16 units would leave only seven
    // letters.
    QTest::newRow("name of 16 code points is cut to 14")
        << defaults << BillLines{line(QStringLiteral("𝐀𝐁𝐂𝐃𝐄𝐅𝐆𝐇𝐈𝐉𝐊𝐋𝐌𝐍𝐎𝐏"), 1, 3)}
        << receipt(header(QStringLiteral("MY BUSINESS"), {}, {})
                   << QStringLiteral("𝐀𝐁𝐂𝐃𝐄𝐅𝐆𝐇𝐈𝐉𝐊𝐋𝐌𝐍 3    ₹3.00      ") << rule
                   << QStringLiteral("TOTAL: ₹3.00"));

    // The cut counts code points, so it may part a combining mark from its letter.
    QTest::newRow("cut between letter and combining mark")
        << defaults << BillLines{line(QStringLiteral("abcdefghijklme\u0301x"), 1, 1)}
        << receipt(header(QStringLiteral("MY BUSINESS"), {}, {})
                   << QStringLiteral("abcdefghijklme 1    ₹1.00      ") << rule
                   << QStringLiteral("TOTAL: ₹1.00"));

    // Seven digits overflow the five-character quantity column. They are neither cut nor followed
    // by a space, and the amount still gets its own padding to 10.
    QTest::newRow("long quantity pushes the amount right")
        << defaults << BillLines{line(QStringLiteral("Pen"), 0.5, 1234567)}
        << receipt(header(QStringLiteral("MY BUSINESS"), {}, {})
                   << QStringLiteral("Pen            1234567₹617283.50 ") << rule
                   << QStringLiteral("TOTAL: ₹617283.50"));

    // 123456789.125 is exact in binary, so the tie goes to the even digit, .12. The 12 characters
    // exceed the column and get no padding.
    QTest::newRow("long amount is not cut")
        << defaults << BillLines{line(QStringLiteral("Gold"), 123456789.125, 1)}
        << receipt(header(QStringLiteral("MY BUSINESS"), {}, {})
                   << QStringLiteral("Gold           1    ₹123456789.12") << rule
                   << QStringLiteral("TOTAL: ₹123456789.12"));

    // The space in "Rs. " belongs to the currency text; nothing is put between currency and
    // amount.
    BusinessInfo shop{QStringLiteral("Straße café"), QStringLiteral("+91 98"),
                      QStringLiteral("29ABCDE"), QStringLiteral("Rs. ")};
    // Upper-casing can lengthen a name, as ß becomes SS. Two lines of the same item stay separate,
    // and their sum 20.125 is a tie that reads 20.12.
    QTest::newRow("upper case, phone, gst and a long currency")
        << shop
        << BillLines{line(QStringLiteral("Tea"), 10, 2), line(QStringLiteral("Tea"), 0.125, 1)}
        << receipt(header(QStringLiteral("STRASSE CAFÉ"), QStringLiteral("+91 98"),
                          QStringLiteral("29ABCDE"))
                   << QStringLiteral("Tea            2    Rs. 20.00     ")
                   << QStringLiteral("Tea            1    Rs. 0.12      ") << rule
                   << QStringLiteral("TOTAL: Rs. 20.12"));

    // 0.1 + 0.2 is 0.30000000000000004 in binary and must still read 0.30.
    QTest::newRow("total is the sum in bill order")
        << defaults
        << BillLines{line(QStringLiteral("A"), 0.1, 1), line(QStringLiteral("B"), 0.2, 1)}
        << receipt(header(QStringLiteral("MY BUSINESS"), {}, {})
                   << QStringLiteral("A              1    ₹0.10      ")
                   << QStringLiteral("B              1    ₹0.20      ") << rule
                   << QStringLiteral("TOTAL: ₹0.30"));
}

void TestReceiptText::receipt_text()
{
    QFETCH(BusinessInfo, business);
    QFETCH(BillLines, lines);
    QFETCH(QString, expected);
    // The leading :: is needed because the slot has the same name and would hide the function
    // under test.
    QCOMPARE(::receipt_text(business, lines, moment), expected);
}

void TestReceiptText::total_label_follows_currency()
{
    // With no lines and a default business the label still shows a zero amount in the default
    // currency.
    QCOMPARE(total_label_text({}, {}), QStringLiteral("Total: ₹0.00"));
    BusinessInfo dollars;
    dollars.currency = QStringLiteral("$");
    QCOMPARE(total_label_text(dollars, {line(QStringLiteral("Masala Dosa"), 120.5, 1),
                                        line(QStringLiteral("Tea"), 10, 12)}),
             QStringLiteral("Total: $240.50"));
}

void TestReceiptText::format_amount_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 20.0 << QStringLiteral("20.00");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0.00");
    QTest::newRow("exact tie down to even") << 0.125 << QStringLiteral("0.12");
    // 0.375 lies exactly between 0.37 and 0.38, and 8 is the even digit; with the row above, this
    // tells ties-to-even from always rounding up or down.
    QTest::newRow("exact tie up to even") << 0.375 << QStringLiteral("0.38");
    QTest::newRow("negative exact tie") << -0.125 << QStringLiteral("-0.12");
    QTest::newRow("2.675 is below the tie in binary") << 2.675 << QStringLiteral("2.67");
    QTest::newRow("1.005 is below the tie in binary") << 1.005 << QStringLiteral("1.00");
    QTest::newRow("0.015 is below the tie in binary") << 0.015 << QStringLiteral("0.01");
    QTest::newRow("carry") << 9.999 << QStringLiteral("10.00");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0.00");
    QTest::newRow("negative that rounds to zero") << -0.004 << QStringLiteral("0.00");
    // The double nearest 0.005 is slightly larger than it, so this is no tie and rounds away from
    // zero, keeping its sign.
    QTest::newRow("negative that does not") << -0.005 << QStringLiteral("-0.01");
    // Too large for a 64-bit integer, so the amount cannot be formatted by way of one.
    QTest::newRow("large") << 1e20 << QStringLiteral("100000000000000000000.00");
}

void TestReceiptText::format_amount()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(::format_amount(amount), expected);
}

void TestReceiptText::format_real_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole number") << 12.0 << QStringLiteral("12");
    QTest::newRow("one decimal") << 120.5 << QStringLiteral("120.5");
    QTest::newRow("not rounded to two decimals") << 0.125 << QStringLiteral("0.125");
    QTest::newRow("binary sum") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
    QTest::newRow("negative") << -3.25 << QStringLiteral("-3.25");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    // Round values stay in plain decimals, where the shortest form alone would use an exponent.
    QTest::newRow("round price") << 100000.0 << QStringLiteral("100000");
    QTest::newRow("round total") << 300000.0 << QStringLiteral("300000");
    QTest::newRow("round negative") << -2e6 << QStringLiteral("-2000000");
    QTest::newRow("smallest plain") << 0.0001 << QStringLiteral("0.0001");
    // The last double below 1e16, since neighbours are 2 apart here; the next one switches to an
    // exponent.
    QTest::newRow("largest plain") << 9999999999999998.0 << QStringLiteral("9999999999999998");
    QTest::newRow("17 significant digits")
        << 123456789.12345679 << QStringLiteral("123456789.12345679");
    // Beyond that range plain decimals would run to long rows of zeros.
    QTest::newRow("from 1e16 on") << 1e16 << QStringLiteral("1e+16");
    QTest::newRow("huge") << 1e22 << QStringLiteral("1e+22");
    QTest::newRow("below 0.0001") << 0.00001 << QStringLiteral("1e-05");
    QTest::newRow("smallest subnormal") << 5e-324 << QStringLiteral("5e-324");
    QTest::newRow("largest double")
        << 1.7976931348623157e308 << QStringLiteral("1.7976931348623157e+308");
}

void TestReceiptText::format_real()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(::format_real(value), expected);
    // Checks the table too: the expected text must read back as the row's number. QCOMPARE allows
    // doubles a small tolerance, so the exact digits rest on the text comparison before it.
    QCOMPARE(expected.toDouble(), value);
}

// The tests run without an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestReceiptText)
#include "test_receipt_text.moc"
