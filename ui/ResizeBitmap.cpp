#include "ui/ResizeBitmap.h"

#include "imaging/PictureLimits.h"
#include "platform/Bitmap.h"

#include <QRect>

namespace tavolux {

bool ResizeBitmap(TBitmap& bitmap, int width, int height)
{
    // A size that no bitmap can take, or that no memory would hold.
    if (width <= 0 || height <= 0 || qint64{width} * height > PictureLimits::MaxPixels)
        return false;
    TBitmap resized;
    resized.SetWidth(width);
    resized.SetHeight(height);
    if (resized.Image().isNull())
        return false;
    resized.Canvas().StretchDraw(QRect(0, 0, width, height), bitmap);
    bitmap.Assign(&resized);
    return true;
}

} // namespace tavolux
