#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace tavolux {

// How a camera stored a picture, by the EXIF Orientation tag (TIFF's own tag, ImageMagick's
// orientation): 1 upright, 2 mirrored, 3 upside
// down, 4 mirrored upside down, 5 mirrored and lying on its left side, 6 lying on its left side
// (turn it a quarter to the right to see it upright), 7 mirrored and lying on its right side,
// 8 lying on its right side.
using Orientation = int;
inline constexpr Orientation Upright = 1;

// The Orientation tag of EXIF data (the TIFF structure that follows "Exif\0\0" in a JPEG's APP1
// segment, or a PNG's eXIf chunk). Anything missing, damaged or out of range reads as Upright.
Orientation ExifOrientation(QByteArrayView tiff);

// Whether the stored picture's rows are the upright picture's columns.
inline bool SwapsSides(Orientation orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// The size of the upright picture of a stored picture of the given size.
inline QSize UprightSize(QSize stored, Orientation orientation)
{
    return SwapsSides(orientation) ? stored.transposed() : stored;
}

// The upright picture of a stored one: turned and mirrored, pixels moved, never blended. A
// picture only mirrored or flipped is changed in place when the caller hands it over.
QImage TurnUpright(QImage stored, Orientation orientation);

} // namespace tavolux
