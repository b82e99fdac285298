#pragma once

#include <QRect>
#include <QSize>

namespace tavolux {

// The side of the board's picture, which a loaded picture is scaled and cropped to.
inline constexpr int BoardPictureSide = 280;

// The size that a width x height picture is stretched to, so that its shorter side is 280
// pixels. Portrait: (height * 280) div width, formed in 32-bit integers. Landscape and square:
// trunc(width / height * 280) in 64-bit-significand extended precision, so that 236 x 140 gives
// 471, not 472. Sizes beyond 32 bits wrap around, as they do in 32-bit arithmetic; such a size
// cannot be created, and the caller then keeps the unscaled picture.
// Throws PictureError "Floating point division by zero" for a zero side, or "Invalid floating
// point operation" when both sides are zero.
QSize ScaledPictureSize(int width, int height);

// The centred 280 x 280 square of a picture of the given size: centred along the longer side,
// the shorter side taken from 0. When the excess is odd, the extra row or column is left out at
// the bottom or right.
QRect SquareCropRect(QSize picture);

} // namespace tavolux
