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
    // The only part of the picture, as stretched to the target's size or at its own size, that
    // the caller goes on with. A decoder then gives just that part, so that a long strip costs no
    // more than its part, whether it is stretched or too long to stretch; the part's pixels
    // outside the picture are 0. No function keeps the whole picture.
    std::function<QRect(QSize picture)> crop = {};
};

// What a decoder gathers of a stored picture: the upright picture stretched to the target's size
// or else at its own size, and of that the target's crop, or else all of it. Throws PictureError
// when the picture is over the limit for that way of reading it: PictureLimits::MaxStreamedPixels
// when stretched or cropped while read, MaxPixels when whole.
struct GatherPlan
{
    // The size of the upright picture that the part is taken from: stretched or its own.
    QSize size;
    bool stretched;
    // The crop, in the picture of that size; null unless cropped.
    QRect part;

    // The size of what the decoder gives: the part's, or the whole picture's.
    QSize GatheredSize() const { return part.isNull() ? size : part.size(); }
};
GatherPlan PlanGathering(QSize stored, Orientation orientation, const PictureTarget& target,
                         const QString& fileName);

} // namespace tavolux
