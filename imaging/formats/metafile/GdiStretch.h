#pragma once

#include <QImage>
#include <QSize>

namespace tavolux {

// GDI's stretch modes (SETSTRETCHBLTMODE), by their values in a metafile: how a bitmap drawn
// smaller than it is combines the pixels that it drops with those that it keeps.
enum class StretchMode
{
    BlackOnWhite = 1, // a device context's own, until the file sets another
    WhiteOnBlack = 2,
    ColorOnColor = 3,
    Halftone = 4,
};

// The picture (ARGB32) stretched to size as GDI stretches a bitmap in the mode. Along a side that
// grows, pixels are repeated, as the plain stretch does; along one that shrinks, each pixel of the
// result is made of the source pixels nearest to it: AND-ed (BLACKONWHITE), OR-ed (WHITEONBLACK)
// or averaged (HALFTONE), or the one under its centre kept (COLORONCOLOR). Transparent source
// pixels, which keep what is drawn below, take no part; a pixel made of nothing else stays
// transparent. A null image when the memory cannot be had.
QImage GdiStretch(const QImage& picture, QSize size, StretchMode mode);

} // namespace tavolux
