#include "QtPictureDecoder.h"

#include "PictureError.h"
#include "PictureLimits.h"

#include <QImageReader>

namespace tavolux {

QImage DecodeWithQt(const QString& path, const QByteArray& format, const QString& fileName)
{
    PictureLimits::RaiseQtAllocationLimit();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    const QSize declared = reader.size();
    if (declared.isValid())
        PictureLimits::CheckDeclaredSize(declared.width(), declared.height(), fileName);

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        const QString reason = reader.errorString();
        throw PictureError(
            QStringLiteral("Cannot read %1: %2").arg(fileName, reason).toStdString());
    }
    PictureLimits::CheckDeclaredSize(image.width(), image.height(), fileName);
    return image;
}

} // namespace tavolux
