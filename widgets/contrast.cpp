/*
 * Measures contrast from the luminance of two colours, and finds by bisection how far a colour
 * must be blended towards black or white to reach a wanted ratio.
 */
#include "widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double relative_luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

double contrast_ratio(const QColor& first, const QColor& second)
{
    const double a = relative_luminance(first);
    const double b = relative_luminance(second);
    // Lighter over darker, so the order of the arguments does not matter: white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

QColor with_contrast(const QColor& colour, const QColor& against, double ratio)
{
    if (contrast_ratio(colour, against) >= ratio)
        return colour;
    // Near 0.18 both ends stand about equally far off: black gives 0.23 / 0.05 = 4.6, white 1.05 /
    // 0.23, about 4.57.
    const QColor end = relative_luminance(against) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // The least step towards the end that reaches the ratio, to a hundredth.
    double low = 0.0;
    // Never tested itself, so when even the end misses the ratio, `high` stays 1 and the end is
    // returned.
    double high = 1.0;
    // Fourteen halvings narrow the share to 1/16384.
    for (int step = 0; step < 14; ++step) {
        const double middle = (low + high) / 2;
        if (contrast_ratio(blend(colour, end, middle), against) >= ratio)
            high = middle;
        else
            low = middle;
    }
    return blend(colour, end, high);
}
