#pragma once

#include <QRgb>

namespace tavolux {

// CIE L*a*b* (L from 0 to 100, a and b around 0) relative to the picture's white, shown in 8-bit
// sRGB with that white as sRGB's white; colours outside sRGB are clamped.
QRgb LabToSrgb(double l, double a, double b);

} // namespace tavolux
