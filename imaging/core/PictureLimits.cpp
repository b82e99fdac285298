/*
 * Turns the pixel bounds into checks made before any memory is taken. Sizes pass through as 64-bit
 * values, so that neither a declared size nor a stretch target can overflow its way past a bound.
 */
#include "imaging/core/PictureLimits.h"

#include "imaging/core/PictureError.h"

#include <QImageReader>

namespace tavolux::PictureLimits {

void RaiseQtAllocationLimit()
{
    // Sixteen-bit PNG and TIFF pictures are read with 8 bytes per pixel.
    constexpr qint64 bytesPerPixel = 8;
    constexpr qint64 megabyte = 1024 * 1024;
    // Rounded up, since Qt counts in whole megabytes: 800,000,000 bytes are 762.9 MB, so the limit
    // becomes 763.
    constexpr int limitMb = static_cast<int>((MaxPixels * bytesPerPixel + megabyte - 1) / megabyte);
    if (QImageReader::allocationLimit() < limitMb)
        QImageReader::setAllocationLimit(limitMb);
}

void CheckDeclaredSize(qint64 width, qint64 height, const QString& fileName, Reading reading)
{
    // Checked first, because a negative height would pass the comparison below.
    if (width < 0 || height < 0)
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    const qint64 maxPixels = reading == Reading::Whole ? MaxPixels : MaxStreamedPixels;
    // Dividing avoids the product: at 30,000 wide the whole-picture limit allows 3,333 rows. A
    // zero width returns before the division.
    if (width == 0 || height <= maxPixels / width)
        return;
    const QString reason =
        reading == Reading::Whole
            ? PictureError::tr("the picture is too large: %1 x %2 pixels; pictures of this kind "
                               "are loaded whole, up to %L3 megapixels")
            : PictureError::tr("the picture is too large: %1 x %2 pixels; pictures of this kind "
                               "are read while they are scaled, up to %L3 megapixels");
    throw PictureError::CannotRead(fileName,
                                   reason.arg(width).arg(height).arg(maxPixels / 1'000'000));
}

bool CanStretchTo(QSize size)
{
    return size.width() > 0 && size.height() > 0 &&
           qint64{size.width()} * size.height() <= MaxPixels;
}

QImage AllocatePicture(QSize size, QImage::Format format, const QString& fileName)
{
    CheckDeclaredSize(size.width(), size.height(), fileName);
    // QImage leaves the pixels uninitialised, so the caller has to write them all.
    QImage picture(size, format);
    if (picture.isNull())
        throw PictureError::CannotRead(fileName,
                                       PictureError::tr("there is not enough memory to load it"));
    return picture;
}

} // namespace tavolux::PictureLimits
