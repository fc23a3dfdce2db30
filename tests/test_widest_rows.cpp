// Which rows of a table of records a view measures to fit a number column, beside the plain
// definition: the rows it picks hold a text as wide as the widest of every row.

#include "screens/record_table_model.h"
#include "text/amount_text.h"
#include "widgets/text_widths.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

#include <bit>
#include <limits>
#include <numeric>
#include <random>

namespace {

// One row as a test case writes it down: the id belongs to column 0, and the price or the stored
// text to column 2.
struct Record {
    std::int64_t id;
    double price;
    bool replaced;
    // Stored as this text in place of a number, where not empty.
    QByteArray stored;
};
using Records = std::vector<Record>;

// Fills the model in place of what it held, so one model can serve case after case. Rows and flags
// are parallel lists, so each record has to add exactly one entry to both.
void show(RecordTableModel& model, const Records& records)
{
    RecordRows rows;
    std::vector<bool> replaced;
    for (const Record& record : records) {
        if (record.stored.isEmpty())
            rows.append(record.id, "a", 1, record.price);
        else
            rows.append(record.id, "a", 1, RecordRow::Stored::text, record.stored);
        replaced.push_back(record.replaced);
    }
    model.replace_rows(std::move(rows), std::move(replaced));
}

// Measures the text the model gives out for display, not the number behind it. With no rows the
// result is 0, so an empty table compares 0 with 0.
qreal widest_of(const QAbstractItemModel& model, int column, const std::vector<int>& rows,
                const TextWidths& widths)
{
    qreal widest = 0;
    for (const int row : rows)
        widest = std::max(widest, widths.of(model.index(row, column).data().toString()));
    return widest;
}

std::vector<int> every_row(const QAbstractItemModel& model)
{
    std::vector<int> rows(static_cast<std::size_t>(model.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

} // namespace

class TestWidestRows : public QObject {
    Q_OBJECT

private slots:
    void numbers_are_measured_as_their_digits_data();
    void numbers_are_measured_as_their_digits();
    void reals_are_measured_as_shown_data();
    void reals_are_measured_as_shown();
    void random_reals_are_measured_as_shown();
    void the_widest_text_is_among_the_rows_picked_data();
    void the_widest_text_is_among_the_rows_picked();
    void random_tables_are_fitted_as_defined();

private:
    // Reading the system font needs a running application. QTEST_MAIN creates it before the test
    // object, so a member can do this while it is built.
    const TextWidths widths_{QFontDatabase::systemFont(QFontDatabase::GeneralFont)};
    RecordTableModel model_{{"ID", "Name", "Price"}, nullptr};
};

// The smallest qint64 has no positive counterpart, so a measure that took the sign off by negating
// would overflow on it.
void TestWidestRows::numbers_are_measured_as_their_digits_data()
{
    QTest::addColumn<qint64>("number");
    for (const qint64 number :
         {qint64{0}, qint64{7}, qint64{-7}, qint64{10}, qint64{1234567890},
          std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()})
        QTest::addRow("%lld", static_cast<long long>(number)) << number;
}

void TestWidestRows::numbers_are_measured_as_their_digits()
{
    QFETCH(qint64, number);
    QCOMPARE(widths_.of_number(number), widths_.of(QString::number(number)));
}

// Edges of writing a real: zero with a sign, 0.1 + 0.2, which is not the double nearest to 0.3,
// amounts on both sides of 1e13, and values without digits such as NaN. -4503599627370495.5 lies
// half a unit inside 2^52, beyond which a double has no fraction.
void TestWidestRows::reals_are_measured_as_shown_data()
{
    QTest::addColumn<double>("value");
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double value : {0.0,
                               -0.0,
                               0.5,
                               -0.5,
                               12.5,
                               12.25,
                               0.01,
                               0.1,
                               0.1 + 0.2,
                               100.0,
                               1e13 - 0.01,
                               1e13,
                               1e13 + 0.5,
                               1e16,
                               1e-5,
                               0.0001,
                               123456789.99,
                               -4503599627370495.5,
                               infinity,
                               -infinity,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::max()})
        QTest::addRow("%.17g", value) << value;
}

// Compares two widths and never the value itself, so NaN, which is unequal to itself, needs no
// special case.
void TestWidestRows::reals_are_measured_as_shown()
{
    QFETCH(double, value);
    QCOMPARE(widths_.of_real(value), widths_.of(format_real(value)));
}

void TestWidestRows::random_reals_are_measured_as_shown()
{
    std::mt19937_64 random(5);
    for (int each = 0; each < 200'000; ++each) {
        // Amounts in hundredths, in thousandths, and any bits at all.
        const auto hundredths =
            static_cast<std::int64_t>(random() % 2'000'000'000'000'000) - 1'000'000'000'000'000;
        // The remainder by 3 picks the kind. The first stays within 10^13 either way. The second
        // keeps at most seven digits and the sign, as % does in C++: -12345678901 leaves -5678901,
        // which is -5678.901. The third can be NaN, infinite or denormal.
        const double value = each % 3 == 0   ? static_cast<double>(hundredths) / 100
                             : each % 3 == 1 ? static_cast<double>(hundredths % 10'000'000) / 1000
                                             : std::bit_cast<double>(random());
        QCOMPARE(widths_.of_real(value), widths_.of(format_real(value)));
    }
}

void TestWidestRows::the_widest_text_is_among_the_rows_picked_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("column");
    QTest::newRow("no rows") << Records{} << 0;
    QTest::newRow("one row") << Records{{1, 5, false, {}}} << 2;
    QTest::newRow("the last number longest")
        << Records{{1, 5, false, {}}, {2, 5, false, {}}, {100000, 5, false, {}}} << 0;
    // "-5" and "10" are both two characters long, so neither the count of characters nor the
    // greater value settles which is wider.
    QTest::newRow("a negative number") << Records{{-5, 5, false, {}}, {10, 5, false, {}}} << 0;
    QTest::newRow("one price far down")
        << Records{{1, 5, false, {}}, {2, 5, false, {}}, {3, 1234567.25, false, {}}} << 2;
    QTest::newRow("a replaced row") << Records{{1, 5, true, {}}, {2, 123456, false, {}}} << 2;
    QTest::newRow("the same price replaced and not")
        << Records{{1, 5, false, {}}, {2, 5, true, {}}, {3, 99, false, {}}} << 2;
    QTest::newRow("a price stored as text")
        << Records{{1, 123456, false, {}}, {2, 0, false, "a long price stored as text"}} << 2;
    QTest::newRow("many alike, one wider")
        << Records{{1, 11, false, {}}, {2, 11, false, {}}, {3, 11, false, {}},
                   {4, 11, false, {}}, {5, 11, false, {}}, {6, 111, false, {}}}
        << 2;
}

// Widths are compared and not row numbers, as rows that tie are equally good: of two rows with the
// same text, either will do.
void TestWidestRows::the_widest_text_is_among_the_rows_picked()
{
    QFETCH(Records, records);
    QFETCH(int, column);
    show(model_, records);
    const std::optional<std::vector<int>> picked = model_.widest_rows(column, widths_);
    // QVERIFY leaves the function when there is no list, so the lines below never dereference an
    // empty optional.
    QVERIFY(picked);
    QCOMPARE(widest_of(model_, column, *picked, widths_),
             widest_of(model_, column, every_row(model_), widths_));
    QVERIFY(picked->size() <= 16);
}

void TestWidestRows::random_tables_are_fitted_as_defined()
{
    std::mt19937_64 random(54);
    // So few prices for up to 199 rows make many repeats, and they mix whole, fractional, tiny and
    // negative values.
    const std::vector<double> prices = {0, 5, 10.5, 99.99, 100, 1e-5, 12345678.125, -3, 0.1};
    for (int table = 0; table < 300; ++table) {
        Records records;
        const auto rows = static_cast<int>(random() % 200);
        for (int row = 0; row < rows; ++row) {
            // Ids run from -1000 to 1998999. About one price in four is a whole number below
            // 100000 divided by a power of two up to 2^11, so it has a finite run of decimals: 5
            // with the exponent -3 is 0.625.
            Record record{static_cast<std::int64_t>(random() % 2'000'000) - 1000,
                          random() % 4 == 0 ? std::ldexp(static_cast<double>(random() % 100000),
                                                         -static_cast<int>(random() % 12))
                                            : prices[random() % prices.size()],
                          random() % 3 == 0,
                          {}};
            if (random() % 40 == 0)
                record.stored = QByteArray(static_cast<int>(1 + random() % 20), 'x');
            records.push_back(record);
        }
        show(model_, records);
        // Column 1 holds the same name in every row, so the two number columns are the ones tried.
        for (const int column : {0, 2}) {
            const std::optional<std::vector<int>> picked = model_.widest_rows(column, widths_);
            QVERIFY(picked);
            QCOMPARE(widest_of(model_, column, *picked, widths_),
                     widest_of(model_, column, every_row(model_), widths_));
        }
    }
}

QTEST_MAIN(TestWidestRows)
#include "test_widest_rows.moc"
