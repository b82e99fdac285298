#pragma once

#include "imaging/core/ExifOrientation.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace tavolux {

// What a caller asks of the decoders that stretch while they read.
struct PictureTarget
{
    // The size that the upright picture of the given width and height is to be stretched to;
    // nullopt, or no function, keeps the picture at its own size. A size that the stretch
    // cannot make (PictureLimits::CanStretchTo) also keeps it.
    std::function<std::optional<QSize>(int width, int height)> size;
    // For a preview: the decoder may also blend, in its fastest way (JPEG's DCT scaling).
    bool preview = false;
    // For a picture that stays at its own size: the only part of it that the caller goes on
    // with. A decoder then gives just that part, so that a strip too long to stretch costs no
    // more than its part; the part's pixels outside the picture are 0. No function keeps the
    // whole picture.
    std::function<QRect(QSize picture)> crop = {};
};

// What a decoder gathers of a stored picture: the upright picture stretched to the target's
// size, or else the target's crop of it, or else the whole upright picture. Throws PictureError
// when the picture is over the limit for that way of reading it: PictureLimits::MaxStreamedPixels
// when stretched or cropped while read, MaxPixels when whole.
struct GatherPlan
{
    QSize size;
    bool stretched;
    // The crop, in the upright picture; null unless cropped. size is its size.
    QRect part;
};
GatherPlan PlanGathering(QSize stored, Orientation orientation, const PictureTarget& target,
                         const QString& fileName);

} // namespace tavolux
