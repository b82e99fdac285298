#include "imaging/core/PictureTarget.h"

#include "imaging/core/PictureLimits.h"

namespace tavolux {

GatherPlan PlanGathering(QSize stored, Orientation orientation, const PictureTarget& target,
                         const QString& fileName)
{
    const QSize upright = UprightSize(stored, orientation);
    std::optional<QSize> stretch;
    if (target.size)
        if (const std::optional<QSize> size = target.size(upright.width(), upright.height());
            size && PictureLimits::CanStretchTo(*size))
            stretch = size;
    const QSize from = stretch.value_or(upright);
    QRect part;
    if (target.crop) {
        // The stretch decides by its own size alone, so that the part is that of the picture
        // a whole decode would have stretched: cropping never changes which picture is shown.
        const QRect crop = target.crop(from);
        if (crop.intersects(QRect(QPoint(0, 0), from)) && PictureLimits::CanStretchTo(crop.size()))
            part = crop;
    }
    if (!stretch && part.isNull()) {
        PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName);
        return {upright, false, {}};
    }
    PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName,
                                     PictureLimits::Reading::Scaled);
    return {from, stretch.has_value(), part};
}

} // namespace tavolux
