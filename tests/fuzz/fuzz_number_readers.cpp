// Feeds arbitrary text to the price and quantity readers, and to the readers of a bill's stored
// values. They must never crash, never accept a price or an amount that is not a finite number,
// and agree with a plain reading where one exists.

#include "text/price_input.h"
#include "text/quantity_input.h"
#include "text/stored_values.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void check_readers(const QString& text)
{
    if (const auto price = read_price(text)) {
        check(std::isfinite(*price));
        check(!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('_')));
    }

    if (!is_quantity_text(text))
        return;
    const QuantityValue quantity = read_quantity_value(text);
    if (quantity.kind != QuantityValue::Kind::whole_number)
        return;
    check(quantity.value >= 0);
    // Plain ASCII digits must read exactly as the standard library reads them.
    const QByteArray latin = text.toLatin1();
    if (QString::fromLatin1(latin) == text) {
        std::int64_t expected = -1;
        const auto [end, error] =
            std::from_chars(latin.constData(), latin.constData() + latin.size(), expected);
        check(error == std::errc() && end == latin.constData() + latin.size());
        check(expected == quantity.value);
    }
}

// A stored day or time is what Qt reads in the same format, and an amount is finite.
void check_stored_values(std::string_view bytes)
{
    const QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Qt reads digits of other scripts too; the program writes ASCII alone.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char sign) {
        return static_cast<unsigned char>(sign) < 0x80;
    });
    const bool date = ascii && bytes.size() == 10 && bytes[0] != '+' && bytes[0] != '-' &&
                      QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
    check(is_stored_date(bytes) == date);
    const bool time =
        ascii && bytes.size() == 8 && QTime::fromString(text, QStringLiteral("HH:mm:ss")).isValid();
    check(is_stored_time(bytes) == time);
    if (const auto amount = amount_in_text(bytes))
        check(std::isfinite(*amount));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as UTF-8, as typed text arrives, and as raw UTF-16 with lone surrogates.
    check_readers(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    check_readers(units);
    check_stored_values(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
