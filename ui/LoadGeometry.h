#pragma once

#include "board/BoardGeometry.h"

#include <QRect>
#include <QSize>

#include <optional>

namespace tavolux {

// The side of the board's picture, which a loaded picture is scaled and cropped to: the board's
// cells side by side, 280 pixels.
inline constexpr int BoardPictureSide = BoardSide * CellSize;

// The size that a width x height picture is stretched to, so that its shorter side is 280
// pixels. Portrait: (height * 280) div width, formed in 32-bit integers. Landscape and square:
// trunc(width / height * 280) in 64-bit-significand extended precision, so that 236 x 140 gives
// 471, not 472. A side that does not fit 32 bits gives nullopt: 32-bit arithmetic would wrap it
// round to a size that is no scaling of the picture (possibly a small positive one), so the
// picture is treated as one that cannot be stretched and stays at its own size. Throws PictureError
// "Floating point division by zero" for a zero side, or "Invalid floating point operation" when
// both sides are zero.
std::optional<QSize> ScaledPictureSize(int width, int height);
// The same for a board of side pixels (the board at the resolution of a high-density screen).
std::optional<QSize> ScaledPictureSizeFor(int width, int height, int side);

// The centred 280 x 280 (side x side) square of a picture of the given size: centred along the
// longer side, the shorter side taken from 0. When the excess is odd, the extra row or column is
// left out at the bottom or right.
QRect SquareCropRect(QSize picture, int side = BoardPictureSide);

} // namespace tavolux
