/*
 * Decides whether a picture is stretched while read or kept whole, and applies the pixel limit
 * that belongs to that choice.
 */
#include "imaging/PictureTarget.h"

#include "imaging/PictureLimits.h"

namespace tavolux {

GatherPlan PlanGathering(QSize stored, Orientation orientation, const PictureTarget& target,
                         const QString& fileName)
{
    // The caller's function sees upright sides: a stored 4000 x 3000 picture with orientation 6 is
    // offered as 3000 x 4000.
    const QSize upright = UprightSize(stored, orientation);
    if (target.size) {
        const std::optional<QSize> size = target.size(upright.width(), upright.height());
        if (size && PictureLimits::CanStretchTo(*size)) {
            PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName,
                                             PictureLimits::MaxStreamedPixels);
            return {*size, true};
        }
    }
    // Reached without a usable target. A 20,000 x 20,000 picture, 400 megapixels, is refused here
    // but passes the check above.
    PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName);
    return {upright, false};
}

} // namespace tavolux
