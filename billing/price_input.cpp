/*
 * Reads a price typed as text into a finite double, or gives nothing. read_price hands the text to
 * a PriceScanner, which walks it once by code point and rebuilds the number in plain ASCII, and
 * strtod_l converts the result. Position and collected number are never reset, so a scanner serves
 * a single call.
 */
#include "billing/price_input.h"

#include <QList>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// Qt sets the process locale from the environment, where the decimal separator may be a comma;
// the number itself is always read in the C locale.
locale_t c_locale()
{
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return locale;
}

class PriceScanner {
public:
    explicit PriceScanner(const QString& text)
        : code_points_(text.toUcs4())
    {
    }

    // The number in ASCII, or an empty text when the grammar does not match.
    std::string ascii_number()
    {
        skip_space();
        take_sign();
        const int whole_digits = take_digits();
        int fraction_digits = 0;
        if (peek() == U'.') {
            number_ += '.';
            ++position_;
            fraction_digits = take_digits();
        }
        // A digit on either side of the point is enough: "5." and ".5" pass, a lone "." gives the
        // empty text.
        if (whole_digits + fraction_digits == 0)
            return {};
        if (peek() == U'e' || peek() == U'E') {
            number_ += 'e';
            ++position_;
            take_sign();
            if (take_digits() == 0)
                return {};
        }
        skip_space();
        // Whatever is left over refuses the whole text: "12,50" stops at the comma, position 2 of
        // 5.
        return position_ == code_points_.size() ? number_ : std::string();
    }

private:
    uint peek() const { return position_ < code_points_.size() ? code_points_[position_] : U'\0'; }

    void skip_space()
    {
        while (position_ < code_points_.size() && QChar::isSpace(code_points_[position_]))
            ++position_;
    }

    void take_sign()
    {
        if (peek() == U'+' || peek() == U'-')
            number_ += static_cast<char>(code_points_[position_++]);
    }

    int take_digits()
    {
        int count = 0;
        while (position_ < code_points_.size() &&
               QChar::category(code_points_[position_]) == QChar::Number_DecimalDigit) {
            // Decimal digits of other scripts are rewritten in ASCII, which is what strtod_l
            // reads: Devanagari १२ becomes 12.
            number_ += static_cast<char>('0' + QChar::digitValue(code_points_[position_]));
            ++position_;
            ++count;
        }
        return count;
    }

    QList<uint> code_points_;
    qsizetype position_ = 0;
    std::string number_;
};

} // namespace

std::optional<double> read_price(const QString& text)
{
    const std::string number = PriceScanner(text).ascii_number();
    if (number.empty())
        return std::nullopt;
    const double value = strtod_l(number.c_str(), nullptr, c_locale());
    // "1e999" fits the grammar but overflows to infinity, so the scanner's check alone is not
    // enough.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}
