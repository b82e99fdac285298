#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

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

// A device-independent bitmap as a bitmap record holds it: its header with its colour table, and
// its pixel data.
struct Dib
{
    QByteArray info;
    QByteArray bits;
};

// A bottom-up bitmap of the picture's pixels: 24 bits a pixel, or 32 with each pixel's
// premultiplied alpha in its fourth byte, as ALPHABLEND takes it.
Dib UncompressedDib(const QImage& picture, int bitsPerPixel);

// A bottom-up bitmap of 16 or 32 bits a pixel whose red, green and blue lie in the given masks.
Dib BitFieldsDib(const QImage& picture, int bitsPerPixel, const std::array<quint32, 3>& masks);

// A bottom-up bitmap of 1, 2, 4 or 8 bits a pixel of colour table indices.
Dib PaletteDib(QSize size, int bitsPerPixel, const QList<QColor>& palette,
               const std::function<int(int x, int y)>& index);

// A bottom-up bitmap of 1, 4 or 8 bits a pixel drawn with DIB_PAL_COLORS: its colour table holds
// the given indices into the logical palette selected when it is drawn.
Dib PaletteIndexDib(QSize size, int bitsPerPixel, const QList<quint16>& paletteIndices,
                    const std::function<int(int x, int y)>& index);

// A bitmap whose pixel data is given as it stands: runs (compression 1 at 8 bits a pixel, 2 at
// 4), or a JPEG (4) or PNG (5) file at 0 bits a pixel.
Dib EncodedDib(QSize size, int bitsPerPixel, quint32 compression, const QList<QColor>& palette,
               const QByteArray& data);

// One bitmap record of the whole bitmap at the destination, through the raster operation (for
// ALPHABLEND, the BLENDFUNCTION; for MASKBLT, the foreground and background operations), with a
// solid brush of the given colour selected before it when the colour is valid. SETDIBITSTODEVICE
// takes the destination's size from the bitmap, or from the source rectangle when one is given;
// its dib.bits may hold only a band of `scans` rows from row `firstScan`, counted from its bottom
// row.
struct BitmapDraw
{
    quint32 type;
    QRect destination;
    quint32 operation;
    Dib dib;
    QColor brush = {};
    Dib mask = {};     // MASKBLT's
    quint32 usage = 0; // DIB_RGB_COLORS, or DIB_PAL_COLORS (1) for a PaletteIndexDib
    qint32 firstScan = 0;
    qint32 scans = 0;  // 0 for all the bitmap's rows
    QRect source = {}; // STRETCHDIBITS' and SETDIBITSTODEVICE's part of the bitmap; null for all
};

inline constexpr quint32 EmrBitBlt = 76;
inline constexpr quint32 EmrStretchBlt = 77;
inline constexpr quint32 EmrMaskBlt = 78;
inline constexpr quint32 EmrSetDiBitsToDevice = 80;
inline constexpr quint32 EmrStretchDiBits = 81;
inline constexpr quint32 EmrAlphaBlend = 114;

// The bitmap record of the draw, as it stands in the file.
QByteArray BitmapRecord(const BitmapDraw& draw);

// The records that create a logical palette of the given colours under the object index and
// select it.
QByteArray SelectedPaletteRecords(quint32 index, const QList<QColor>& colours);

// A record that sets the world transform to a scale and then an offset.
QByteArray WorldTransformRecord(double scale, QPointF offset);

// The records that map size logical units onto as many pixels, counting y up from the bottom with
// the window's origin there, as charts set it.
QByteArray UpwardMappingRecords(QSize size);

// An enhanced metafile of size pixels: a rectangle of the background colour (none if it is
// transparent) over the whole frame, then the given records, one after the other.
QByteArray BitmapEmf(QSize size, const QColor& background, const QList<QByteArray>& records);

// An enhanced metafile of width x height pixels with `count` small rectangles, each 4 x 4
// pixels, laid in rows over the frame, as a chart's marks are.
QByteArray SmallShapesEmf(QSize size, int count);

} // namespace tavolux::test
