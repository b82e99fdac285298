/*
 * Works out the stretched size of a picture and the centred square to cut from it.
 */
#include "ui/LoadGeometry.h"

#include "imaging/core/PictureError.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavolux {

std::optional<QSize> ScaledPictureSize(int width, int height)
{
    return ScaledPictureSizeFor(width, height, BoardPictureSide);
}

std::optional<QSize> ScaledPictureSizeFor(int width, int height, int side)
{
    // Zero sides throw, because an empty result already means a picture too large to stretch.
    if (width == 0 && height == 0)
        throw PictureError(PictureError::tr("Invalid floating point operation"));
    if (width == 0 || height == 0)
        throw PictureError(PictureError::tr("Floating point division by zero"));

    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    if (width < height) {
        // Multiplied in 64 bits and checked before dividing: 300 x 400 with side 280 gives 112000
        // / 300, so 280 x 373.
        const std::int64_t product = std::int64_t{height} * side;
        if (product > largest)
            return std::nullopt;
        return QSize(side, static_cast<int>(product / width));
    }
    // Square pictures come here too; 400 x 300 with side 280 gives 373.33, cut to 373.
    const long double ratio = static_cast<long double>(width) / static_cast<long double>(height);
    const long double product = std::trunc(ratio * static_cast<long double>(side));
    if (product > static_cast<long double>(largest))
        return std::nullopt;
    return QSize(static_cast<int>(product), side);
}

QRect SquareCropRect(QSize picture, int side)
{
    // Only the longer side is centred: a 280 x 373 picture with side 280 is cut from y = 46.
    if (picture.width() < picture.height())
        return QRect(0, (picture.height() - side) / 2, side, side);
    return QRect((picture.width() - side) / 2, 0, side, side);
}

} // namespace tavolux
