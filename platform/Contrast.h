#pragma once

#include <QColor>

namespace tavolux {

// The contrast ratio of two colours as accessibility guidelines (WCAG 2) define it: from 1 (the
// same luminance) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The contrast that normal-sized text needs against its background.
inline constexpr double ReadableContrast = 4.5;

// text where it reaches ReadableContrast against background; otherwise text moved toward black
// or white, whichever lies farther from the background, by as little as reaches it. A colour
// that a form chose for a light background stays as it is there and is still readable when the
// desktop's colour scheme gives a dark one.
QColor ReadableOn(const QColor& text, const QColor& background);

} // namespace tavolux
