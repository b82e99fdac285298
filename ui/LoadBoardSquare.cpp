#include "ui/LoadBoardSquare.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "platform/Bitmap.h"
#include "ui/LoadGeometry.h"
#include "ui/ResizeBitmap.h"

#include <QCoreApplication>

#include <optional>

namespace tavolux {

QImage LoadBoardSquare(const QString& fileName, int side, const QImage& earlier)
{
    TBitmap work;
    work.SetPixelFormat24();
    work.Assign(earlier);
    bool scaled = false;
    {
        // The streamed formats are stretched while they are read, so the scaling below finds
        // them done, and they come as just the square of their stretch, or of their own size
        // when they are too long to stretch, which the crop below takes whole. The other
        // formats come whole.
        const DecodedPicture picture = DecodePicture(
            fileName,
            {[side](int width, int height) { return ScaledPictureSizeFor(width, height, side); },
             false, [side](QSize whole) { return SquareCropRect(whole, side); }});
        scaled = picture.stretched || picture.cropped;
        work.SetSizeAndDraw(picture.size, picture.image);
        if (!work.Empty() && work.Image().isNull())
            throw PictureError(QCoreApplication::translate(
                "tavolux::TForm1", "There is not enough memory for this picture."));
    }

    // A picture too large to scale goes on at its own size.
    if (!scaled)
        if (const std::optional<QSize> size =
                ScaledPictureSizeFor(work.Width(), work.Height(), side))
            ResizeBitmap(work, size->width(), size->height());

    // The crop reads from a copy of the stretched picture: the work bitmap is cut down to the
    // square's size before the square is copied in.
    TBitmap stretched;
    stretched.Assign(&work);
    const QRect square = SquareCropRect({work.Width(), work.Height()}, side);
    work.SetSize(side, side);
    work.Canvas().CopyRect(QRect(0, 0, side, side), stretched.Canvas(), square);
    return work.Image();
}

} // namespace tavolux
