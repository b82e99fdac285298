#include "imaging/core/PicturePreview.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureFormatRegistry.h"
#include "imaging/core/PictureLoader.h"
#include "imaging/formats/bmp/BmpPictureDecoder.h"

#include <QFileInfo>
#include <QImageReader>

namespace tavolux {

namespace {

QSize Fitted(QSize picture, QSize box)
{
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage ReadScaledWithQt(const QString& path, const QByteArray& format, QSize box)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || qint64{size.width()} * size.height() > PreviewMaxPixels)
        return {};
    reader.setScaledSize(Fitted(size, box));
    return reader.read();
}

} // namespace

QImage DecodePreview(const QString& path, QSize box)
{
    const QFileInfo info(path);
    const std::optional<PictureFormat> format =
        info.suffix().isEmpty() ? std::nullopt
                                : PictureFormatRegistry::Instance().Find(info.suffix());
    if (!format || !info.isFile())
        return {};
    const auto fit = [box](int width, int height) -> std::optional<QSize> {
        return Fitted(QSize(width, height), box);
    };
    switch (format->reader.decoder) {
    case PictureDecoder::Jpeg:
    case PictureDecoder::Png:
    case PictureDecoder::Netpbm:
        return DecodePicture(path, {fit, true}).image;
    case PictureDecoder::Bmp:
        if (ReadsBmpItself(path))
            return DecodePicture(path, {fit, true}).image;
        return ReadScaledWithQt(path, format->reader.format, box);
    case PictureDecoder::QtReader:
        return ReadScaledWithQt(path, format->reader.format, box);
    case PictureDecoder::Tiff: {
        // A small compressed file can hold a large picture: Qt's reader tells its size first.
        const QSize size = QImageReader(path, "tiff").size();
        if (!size.isValid() || qint64{size.width()} * size.height() > PreviewMaxPixels)
            return {};
        return DecodePicture(path).image;
    }
    case PictureDecoder::Magick:
    case PictureDecoder::Dds:
    case PictureDecoder::Wmf:
        if (info.size() > PreviewMaxFileBytes)
            return {};
        return DecodePicture(path).image;
    case PictureDecoder::Emf:
        // The converter's time grows with the file; the drawing is at the preview's size.
        if (info.size() > PreviewMaxFileBytes)
            return {};
        return DecodePicture(path, {fit, true}).image;
    }
    Q_UNREACHABLE();
}

} // namespace tavolux
