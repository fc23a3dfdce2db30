#include "widgets/text_widths.h"

#include "text/amount_text.h"

#include <algorithm>
#include <cmath>

TextWidths::TextWidths(const QFont& font)
    : metrics_(font)
{
    for (char16_t character = 0; character < ascii_.size(); ++character)
        ascii_[character] = metrics_.horizontalAdvance(QChar(character));
    for (char digit = '1'; digit <= '9'; ++digit)
        digits_alike_ = digits_alike_ && ascii_[digit] == ascii_['0'];
}

qreal TextWidths::of(QStringView text) const
{
    qreal width = 0;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        width += unit < ascii_.size() ? ascii_[unit] : metrics_.horizontalAdvance(character);
    }
    return width;
}

qreal TextWidths::of_ascii(std::string_view text) const
{
    qreal width = 0;
    for (const char character : text)
        width += ascii_[static_cast<unsigned char>(character) & 0x7F];
    return width;
}

qreal TextWidths::of_number(std::int64_t number) const
{
    // From the last digit back; the digits of the most negative number are those of its
    // magnitude.
    qreal width = number < 0 ? ascii_['-'] : 0;
    do {
        const auto digit = static_cast<int>(number % 10);
        width += ascii_['0' + (digit < 0 ? -digit : digit)];
        number /= 10;
    } while (number != 0);
    return width;
}

qreal TextWidths::of_real(double value) const
{
    // Most stored amounts have at most two decimals, and are then read back from a number of
    // hundredths: below 1e13 two such numbers lie further apart than the doubles around them, so
    // its digits, the trailing zeros left out, are the shortest text that reads back as the value.
    const double hundredths = std::round(value * 100);
    if (!(std::fabs(value) < 1e13) || hundredths / 100 != value) {
        RealTextRoom room;
        return of_ascii(format_real(value, room));
    }
    auto count = static_cast<std::uint64_t>(std::fabs(hundredths));
    qreal width = std::signbit(value) ? ascii_['-'] : 0;
    if (const auto cents = static_cast<int>(count % 100); cents != 0)
        width +=
            ascii_['.'] + ascii_['0' + cents / 10] + (cents % 10 ? ascii_['0' + cents % 10] : 0);
    count /= 100;
    do {
        width += ascii_['0' + count % 10];
        count /= 10;
    } while (count != 0);
    return width;
}

void WidestRows::offer(int row, qreal width)
{
    // The narrowest kept is the last; a tie with it stays out.
    if (count_ == kept && width <= widest_[kept - 1].width)
        return;
    std::size_t place = std::min(count_, kept - 1);
    while (place > 0 && widest_[place - 1].width < width) {
        widest_[place] = widest_[place - 1];
        --place;
    }
    widest_[place] = {width, row};
    count_ = std::min(count_ + 1, kept);
}

void WidestRows::add_to(std::vector<int>& rows) const
{
    for (std::size_t each = 0; each < count_; ++each)
        rows.push_back(widest_[each].row);
}
