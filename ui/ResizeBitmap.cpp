#include "ui/ResizeBitmap.h"

#include "imaging/core/PictureLimits.h"
#include "platform/Bitmap.h"

#include <QRect>

namespace tavolux {

bool ResizeBitmap(TBitmap& bitmap, int width, int height)
{
    // A size that no bitmap can take, or that no memory would hold.
    if (!PictureLimits::CanStretchTo(QSize(width, height)))
        return false;
    TBitmap resized;
    resized.SetSize(width, height);
    if (resized.Image().isNull())
        return false;
    resized.Canvas().StretchDraw(QRect(0, 0, width, height), bitmap);
    bitmap.Assign(&resized);
    return true;
}

} // namespace tavolux
