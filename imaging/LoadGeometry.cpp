/*
 * Works out how a loaded picture fits the board: ScaledPictureSize brings the shorter side to
 * BoardPictureSide, and SquareCropRect places the square within a picture's longer side. A longer
 * side that does not fit in 32 bits yields no size.
 */
#include "imaging/LoadGeometry.h"

#include "imaging/PictureError.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavolux {

std::optional<QSize> ScaledPictureSize(int width, int height)
{
    if (width == 0 && height == 0)
        throw PictureError("Invalid floating point operation");
    if (width == 0 || height == 0)
        throw PictureError("Floating point division by zero");

    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    if (width < height) {
        // Multiplying before dividing keeps the fraction until the end: 200 x 300 gives 84000 /
        // 200, so 280 x 420.
        const std::int64_t product = std::int64_t{height} * BoardPictureSide;
        if (product > largest)
            return std::nullopt;
        return QSize(BoardPictureSide, static_cast<int>(product / width));
    }
    const long double ratio = static_cast<long double>(width) / static_cast<long double>(height);
    const long double product = std::trunc(ratio * static_cast<long double>(BoardPictureSide));
    if (product > static_cast<long double>(largest))
        return std::nullopt;
    return QSize(static_cast<int>(product), BoardPictureSide);
}

QRect SquareCropRect(QSize picture)
{
    if (picture.width() < picture.height())
        return QRect(0, (picture.height() - BoardPictureSide) / 2, BoardPictureSide,
                     BoardPictureSide);
    // A width of 471 leaves 191 over, so the square starts at 95 and 96 columns fall away on the
    // right.
    return QRect((picture.width() - BoardPictureSide) / 2, 0, BoardPictureSide, BoardPictureSide);
}

} // namespace tavolux
