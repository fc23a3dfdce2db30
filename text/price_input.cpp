#include "text/price_input.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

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

// Whether a number whose conversion is out of range is too small rather than too large: the
// decimal exponent of its first significant digit is negative.
bool is_below_every_double(const std::string& number)
{
    const std::size_t exponent_at = number.find('e');
    const std::string mantissa = number.substr(0, exponent_at);
    long long exponent = 0;
    if (exponent_at != std::string::npos) {
        const bool negative = number[exponent_at + 1] == '-';
        for (std::size_t i = exponent_at + 1; i < number.size(); ++i) {
            if (number[i] >= '0' && number[i] <= '9')
                exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        }
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first_significant = mantissa.find_first_of("123456789");
    if (first_significant == std::string::npos)
        return true; // all zeros, which a conversion never finds out of range
    const long long place = first_significant < point
                                ? static_cast<long long>(point - first_significant) - 1
                                : -static_cast<long long>(first_significant - point);
    return place + exponent < 0;
}

} // namespace

std::optional<double> read_price(const QString& text)
{
    const std::string number = PriceScanner(text).ascii_number();
    if (number.empty())
        return std::nullopt;
    // QByteArray::toDouble reads in the C locale on every platform and rounds correctly.
    bool in_range = false;
    const double value = QByteArray::fromStdString(number).toDouble(&in_range);
    if (in_range)
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    // A value too small for a double reads as zero; one too large is no price.
    if (is_below_every_double(number))
        return number.front() == '-' ? -0.0 : 0.0;
    return std::nullopt;
}
