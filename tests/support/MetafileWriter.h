#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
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

// An enhanced metafile of a size x size frame on a white ground, with `count` black rectangles
// that each cover the whole frame.
QByteArray RectanglesEmf(int size, int count);

// The same as a placeable Windows metafile at 96 units per inch.
QByteArray RectanglesWmf(int size, int count);

// An enhanced metafile of 400 x 100 pixels that writes `text` in black at (10, 60) in a 40-pixel
// font of the given face, once with the UTF-16 and once with the 8-bit text record (the latter
// only when `text` is Latin-1).
QByteArray TextEmf(const QString& text, const QString& face);

// An enhanced metafile of width x height pixels with `count` small rectangles, each 4 x 4
// pixels, laid in rows over the frame, as a chart's marks are.
QByteArray SmallShapesEmf(QSize size, int count);

} // namespace tavolux::test
