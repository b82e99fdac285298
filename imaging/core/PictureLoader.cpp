#include "imaging/core/PictureLoader.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureFormatRegistry.h"
#include "imaging/formats/bmp/BmpPictureDecoder.h"
#include "imaging/formats/dds/DdsPictureDecoder.h"
#include "imaging/formats/jpeg/JpegPictureDecoder.h"
#include "imaging/formats/magick/MagickPictureDecoder.h"
#include "imaging/formats/metafile/MetafileDecoder.h"
#include "imaging/formats/netpbm/NetpbmPictureDecoder.h"
#include "imaging/formats/png/PngPictureDecoder.h"
#include "imaging/formats/qt/QtPictureDecoder.h"
#include "imaging/formats/tiff/TiffPictureDecoder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavolux {

namespace {

// Keeps each pixel's stored colour and drops its alpha. The decoders give straight (not
// premultiplied) alpha, so the colours of transparent pixels are still there to keep.
QImage MakeOpaque(QImage picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    if (picture.format() == QImage::Format_RGBA8888) {
        for (int y = 0; y < picture.height(); ++y) {
            uchar* pixel = picture.scanLine(y);
            for (int x = 0; x < picture.width(); ++x, pixel += 4)
                pixel[3] = 0xff;
        }
        picture.reinterpretAsFormat(QImage::Format_RGBX8888);
        return picture;
    }
    if (picture.format() == QImage::Format_Indexed8) {
        QList<QRgb> colours = picture.colorTable();
        for (QRgb& colour : colours)
            colour = qRgb(qRed(colour), qGreen(colour), qBlue(colour));
        picture.setColorTable(colours);
        return picture;
    }
    picture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] |= 0xff000000u;
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

DecodedPicture Sized(QImage image)
{
    const QSize size = image.size();
    return {std::move(image), size};
}

DecodedPicture Decode(const PictureReader& reader, const QString& path, const QString& fileName,
                      const PictureTarget& target)
{
    switch (reader.decoder) {
    case PictureDecoder::QtReader:
        return Sized(DecodeWithQt(path, reader.format, fileName));
    case PictureDecoder::Jpeg:
        return DecodeJpeg(path, fileName, target);
    case PictureDecoder::Png:
        return DecodePng(path, fileName, target);
    case PictureDecoder::Netpbm:
        return DecodeNetpbm(path, reader.format, fileName, target);
    case PictureDecoder::Bmp:
        return DecodeBmp(path, fileName, target);
    case PictureDecoder::Tiff:
        return Sized(DecodeTiff(path, fileName));
    case PictureDecoder::Dds:
        return Sized(DecodeDds(path, fileName));
    case PictureDecoder::Magick:
        return Sized(DecodeWithMagick(path, reader.format, fileName));
    case PictureDecoder::Wmf:
        return Sized(DecodeWmf(path, fileName));
    case PictureDecoder::Emf:
        return DecodeEmf(path, fileName, target);
    }
    Q_UNREACHABLE();
}

} // namespace

DecodedPicture DecodePicture(const QString& path, const PictureTarget& target)
{
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    const QString extension = info.suffix();
    const std::optional<PictureFormat> format =
        extension.isEmpty() ? std::nullopt : PictureFormatRegistry::Instance().Find(extension);
    if (!format)
        throw PictureError(QCoreApplication::translate("tavolux::PictureLoader",
                                                       "Unknown picture file extension (.%1)")
                               .arg(extension)
                               .toStdString());

    if (!info.exists())
        throw PictureError(QCoreApplication::translate("tavolux::PictureLoader",
                                                       "Cannot open %1: the file does not exist.")
                               .arg(fileName)
                               .toStdString());
    if (!info.isFile())
        throw PictureError(QCoreApplication::translate("tavolux::PictureLoader",
                                                       "Cannot open %1: it is not a file.")
                               .arg(fileName)
                               .toStdString());
    if (info.size() == 0)
        throw PictureError(QCoreApplication::translate("tavolux::PictureLoader",
                                                       "Cannot read %1: the file is empty.")
                               .arg(fileName)
                               .toStdString());

    DecodedPicture picture = Decode(format->reader, path, fileName, target);
    if (!format->reader.keepsTransparency)
        picture.image = MakeOpaque(std::move(picture.image));
    return picture;
}

QImage LoadPicture(const QString& path)
{
    return DecodePicture(path).image;
}

} // namespace tavolux
