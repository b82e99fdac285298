#pragma once

#include "imaging/ExifOrientation.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace tavolux {

// What a caller asks of the decoders that stretch while they read (JPEG and PNG).
struct PictureTarget
{
    // The size that the upright picture of the given width and height is to be stretched to;
    // nullopt, or no function, keeps the picture at its own size. A size that the stretch
    // cannot make (PictureLimits::CanStretchTo) also keeps it.
    std::function<std::optional<QSize>(int width, int height)> size;
    // For a preview: the decoder may also blend, in its fastest way (JPEG's DCT scaling).
    bool preview = false;
};

// The size that a decoder gathers for a stored picture: the target, or else the upright
// picture's own size. Throws PictureError when the picture is over the limit for that way of
// reading it: PictureLimits::MaxStreamedPixels when stretched while read, MaxPixels when whole.
struct GatherPlan
{
    QSize size;
    bool stretched;
};
GatherPlan PlanGathering(QSize stored, Orientation orientation, const PictureTarget& target,
                         const QString& fileName);

} // namespace tavolux
