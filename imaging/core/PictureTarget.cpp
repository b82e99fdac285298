#include "imaging/core/PictureTarget.h"

#include "imaging/core/PictureLimits.h"

namespace tavolux {

GatherPlan PlanGathering(QSize stored, Orientation orientation, const PictureTarget& target,
                         const QString& fileName)
{
    const QSize upright = UprightSize(stored, orientation);
    if (target.size) {
        const std::optional<QSize> size = target.size(upright.width(), upright.height());
        if (size && PictureLimits::CanStretchTo(*size)) {
            PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName,
                                             PictureLimits::Reading::Scaled);
            return {*size, true, {}};
        }
    }
    if (target.crop) {
        const QRect part = target.crop(upright);
        if (part.intersects(QRect(QPoint(0, 0), upright)) &&
            PictureLimits::CanStretchTo(part.size())) {
            PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName,
                                             PictureLimits::Reading::Scaled);
            return {part.size(), false, part};
        }
    }
    PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName);
    return {upright, false, {}};
}

} // namespace tavolux
