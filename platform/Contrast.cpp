/*
 * Compares two colours by relative luminance and, where the contrast is too low, moves one toward
 * black or white in small steps until it suffices. A colour that already passes keeps its alpha; a
 * mixed one is opaque.
 */
#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace tavolux {

namespace {

double Linear(double channel)
{
    // Undoes the sRGB transfer curve, since luminance is a weighted sum of linear light.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

QColor Mix(const QColor& from, const QColor& to, int step, int steps)
{
    // Multiplying before dividing keeps the integer steps fine: from 200 to 0, step 51 of 255
    // gives 200 - 40 = 160.
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor WithContrastOn(const QColor& colour, const QColor& background, double ratio)
{
    const QColor from = colour.toRgb();
    if (ContrastRatio(from, background) >= ratio)
        return from;
    const QColor to = ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
                          ? QColor(Qt::black)
                          : QColor(Qt::white);
    constexpr int Steps = 255;
    for (int step = 1; step < Steps; ++step) {
        const QColor mixed = Mix(from, to, step, Steps);
        if (ContrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    // The highest contrast possible on this background, which may still be below ratio, as 21 is
    // on a grey.
    return to;
}

QColor ReadableOn(const QColor& text, const QColor& background)
{
    return WithContrastOn(text, background, ReadableContrast);
}

} // namespace tavolux
