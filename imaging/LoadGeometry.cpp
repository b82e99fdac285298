#include "LoadGeometry.h"

#include "PictureError.h"

#include <cmath>
#include <cstdint>

namespace tavolux {

namespace {

// Two's-complement wrap-around, as a 32-bit integer register gives it.
std::int32_t Wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

QSize ScaledPictureSize(int width, int height)
{
    if (width == 0 && height == 0)
        throw PictureError("Invalid floating point operation");
    if (width == 0 || height == 0)
        throw PictureError("Floating point division by zero");

    if (width < height) {
        const std::int32_t product = Wrap32(std::int64_t{height} * BoardPictureSide);
        return QSize(BoardPictureSide, product / width);
    }
    const long double ratio = static_cast<long double>(width) / static_cast<long double>(height);
    const long double product = ratio * static_cast<long double>(BoardPictureSide);
    return QSize(Wrap32(static_cast<std::int64_t>(std::trunc(product))), BoardPictureSide);
}

QRect SquareCropRect(QSize picture)
{
    if (picture.width() < picture.height())
        return QRect(0, (picture.height() - BoardPictureSide) / 2, BoardPictureSide,
                     BoardPictureSide);
    return QRect((picture.width() - BoardPictureSide) / 2, 0, BoardPictureSide, BoardPictureSide);
}

} // namespace tavolux
