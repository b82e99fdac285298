#pragma once

#include <QColor>

namespace tavolux {

// The contrast ratio of two colours as accessibility guidelines (WCAG 2) define it: from 1 (the
// same luminance) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The contrast that normal-sized text needs against its background.
inline constexpr double ReadableContrast = 4.5;
// The contrast that what is not text, such as a focus indicator, needs against what it replaces.
inline constexpr double NonTextContrast = 3.0;

// colour where it reaches ratio against background; otherwise colour moved toward black or
// white, whichever lies farther from the background, by as little as reaches it. A colour that
// a form or a theme chose for a light background stays as it is there and still stands out
// when the desktop's colour scheme gives a dark one.
QColor WithContrastOn(const QColor& colour, const QColor& background, double ratio);

// text with ReadableContrast against background.
QColor ReadableOn(const QColor& text, const QColor& background);

} // namespace tavolux
