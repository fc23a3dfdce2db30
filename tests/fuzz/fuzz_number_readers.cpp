// Feeds arbitrary text to the price and quantity readers. They must never crash, never accept a
// price that is not a finite number, and agree with a plain reading where one exists.

#include "text/price_input.h"
#include "text/quantity_input.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as UTF-8, as typed text arrives, and as raw UTF-16 with lone surrogates.
    check_readers(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    check_readers(units);
    return 0;
}
