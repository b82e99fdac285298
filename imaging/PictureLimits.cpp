/*
 * Turns the pixel bounds into checks made before memory is taken: a declared size is tested by
 * division, then a picture is allocated, and each failure becomes a PictureError naming the file.
 * Qt's own ceiling is raised separately to fit MaxPixels.
 */
#include "imaging/PictureLimits.h"

#include "imaging/PictureError.h"

#include <QImageReader>

namespace tavolux::PictureLimits {

void RaiseQtAllocationLimit()
{
    // Sixteen-bit PNG and TIFF pictures are read with 8 bytes per pixel.
    constexpr qint64 bytesPerPixel = 8;
    constexpr qint64 megabyte = 1024 * 1024;
    // Rounds up, so that a picture of exactly MaxPixels still fits: 800,000,000 bytes are 762.9
    // MB, which gives 763.
    constexpr int limitMb = static_cast<int>((MaxPixels * bytesPerPixel + megabyte - 1) / megabyte);
    if (QImageReader::allocationLimit() < limitMb)
        QImageReader::setAllocationLimit(limitMb);
}

void CheckDeclaredSize(qint64 width, qint64 height, const QString& fileName, qint64 maxPixels)
{
    if (width < 0 || height < 0)
        throw PictureError(
            QStringLiteral("%1 declares an invalid picture size.").arg(fileName).toStdString());
    // Dividing avoids overflow of width x height: at width 30,000 the default limit allows 3,333
    // rows. A zero width skips the division and passes.
    if (width > 0 && height > maxPixels / width)
        throw PictureError(QStringLiteral("%1 is too large: %2 x %3 pixels; at most %4 megapixels "
                                          "can be loaded.")
                               .arg(fileName)
                               .arg(width)
                               .arg(height)
                               .arg(maxPixels / 1'000'000)
                               .toStdString());
}

bool CanStretchTo(QSize size)
{
    // Widened before multiplying, since two int sides can overflow an int.
    return size.width() > 0 && size.height() > 0 &&
           qint64{size.width()} * size.height() <= MaxPixels;
}

QImage AllocatePicture(QSize size, QImage::Format format, const QString& fileName)
{
    CheckDeclaredSize(size.width(), size.height(), fileName);
    QImage picture(size, format);
    if (picture.isNull())
        throw PictureError(
            QStringLiteral("Not enough memory to load %1.").arg(fileName).toStdString());
    return picture;
}

} // namespace tavolux::PictureLimits
