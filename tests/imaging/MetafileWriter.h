#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <array>

namespace tavolux::test {

// Colours of a picture's four quadrants: top left, top right, bottom left, bottom right.
using Quadrants = std::array<QColor, 4>;

// A placeable Windows metafile of width x height units at the given units per inch, filled with
// four solid rectangles without outlines. A fully transparent colour leaves its quadrant undrawn.
QByteArray QuadrantWmf(QSize size, const Quadrants& colours, int unitsPerInch = 96);

// An enhanced metafile drawn in pixels of a 96-dpi reference device, whose header frame declares
// frameSize pixels (in 0.01 mm); the four rectangles fill drawnSize pixels. A fully transparent
// colour leaves its quadrant undrawn.
QByteArray QuadrantEmf(QSize drawnSize, QSize frameSize, const Quadrants& colours);

} // namespace tavolux::test
