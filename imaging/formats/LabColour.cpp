/*
 * Converts a Lab colour to XYZ scaled to sRGB's white, then to linear RGB, and finally applies
 * sRGB's transfer curve.
 */
#include "imaging/formats/LabColour.h"

#include <algorithm>
#include <cmath>

namespace tavolux {

QRgb LabToSrgb(double l, double a, double b)
{
    const auto f = [](double t) {
        return t > 6.0 / 29 ? t * t * t : 3 * 36.0 / 841 * (t - 4.0 / 29);
    };
    const double fy = (l + 16) / 116;
    const double x = 0.95047 * f(fy + a / 500);
    const double y = f(fy);
    const double z = 1.08883 * f(fy - b / 200);
    const auto encode = [](double linear) {
        // Clamping comes before encoding because qRgb keeps just the low 8 bits of each channel:
        // an unclamped 256 would wrap to 0.
        linear = std::clamp(linear, 0.0, 1.0);
        const double v =
            linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
        return int(std::lround(v * 255));
    };
    return qRgb(encode(3.2404542 * x - 1.5371385 * y - 0.4985314 * z),
                encode(-0.9692660 * x + 1.8760108 * y + 0.0415560 * z),
                encode(0.0556434 * x - 0.2040259 * y + 1.0572252 * z));
}

} // namespace tavolux
