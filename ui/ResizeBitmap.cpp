#include "ResizeBitmap.h"

#include "Bitmap.h"
#include "PictureLimits.h"

#include <QRect>

namespace tavolux {

bool ResizeBitmap(TBitmap& bitmap, int width, int height)
{
    // A size that wrapped round in the scale computation, or that no memory would hold.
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
