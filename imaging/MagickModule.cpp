#include "imaging/MagickModule.h"

#include "imaging/PictureError.h"
#include "imaging/PictureLimits.h"

#include <Magick++.h>
#include <QFile>
#include <QRegularExpression>
#include <mutex>

namespace tavolux {

namespace {

void InitializeMagickOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

// ImageMagick's messages read "program: reason `file or library'" and may end in the library's
// source location (" @ error/png.c/..."); only the reason tells the player anything.
QString ReasonOf(const Magick::Exception& error)
{
    QString reason = QString::fromLocal8Bit(error.what());
    const qsizetype location = reason.indexOf(QLatin1String(" @ "));
    if (location >= 0)
        reason.truncate(location);
    const QString client = QString::fromLocal8Bit(MagickCore::GetClientName()) + ": ";
    if (reason.startsWith(client))
        reason.remove(0, client.size());
    reason.remove(QRegularExpression(QStringLiteral("\\s*`[^`]*'$")));
    return reason.simplified();
}

// The file goes to ImageMagick as a memory copy, so that its name is never parsed for ImageMagick's
// own syntax (frame ranges, format prefixes) and never appears in a message.
Magick::Blob ReadBlob(const QString& path, const QString& fileName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError::CannotRead(fileName, file.errorString());
    if (file.size() > PictureLimits::MaxFileBytes)
        throw PictureError::CannotRead(fileName, QStringLiteral("the file is too large"));
    const QByteArray data = file.readAll();
    if (data.size() != file.size())
        throw PictureError::CannotRead(fileName, file.errorString());
    return Magick::Blob(data.constData(), static_cast<size_t>(data.size()));
}

void PrepareFirstFrame(Magick::Image& image, const char* coder, int dotsPerInch)
{
    image.quiet(true);
    image.magick(coder);
    image.subImage(0);
    image.subRange(1);
    if (dotsPerInch > 0) {
        image.density(Magick::Geometry(dotsPerInch, dotsPerInch));
        // What the drawing leaves out stays transparent, for the caller's earlier content.
        image.backgroundColor(Magick::Color("none"));
    }
}

QImage ToQImage(Magick::Image& image, const QString& fileName)
{
    // TGA and some others keep their rows in the file's order and only record the orientation.
    image.autoOrient();
    const MagickCore::ColorspaceType colorspace = image.colorSpace();
    if (colorspace != MagickCore::sRGBColorspace && colorspace != MagickCore::RGBColorspace &&
        colorspace != MagickCore::GRAYColorspace)
        image.colorSpace(MagickCore::sRGBColorspace);

    QImage result = PictureLimits::AllocatePicture(
        QSize(static_cast<int>(image.columns()), static_cast<int>(image.rows())),
        QImage::Format_RGBA8888, fileName);
    image.write(0, 0, image.columns(), image.rows(), "RGBA", MagickCore::CharPixel, result.bits());
    return result;
}

} // namespace

QImage DecodeWithMagickNow(const QString& path, const char* coder, const QString& fileName,
                           int dotsPerInch)
{
    const Magick::Blob blob = ReadBlob(path, fileName);
    InitializeMagickOnce();
    try {
        Magick::Image header;
        PrepareFirstFrame(header, coder, dotsPerInch);
        header.ping(blob);
        PictureLimits::CheckDeclaredSize(header.columns(), header.rows(), fileName);

        Magick::Image image;
        PrepareFirstFrame(image, coder, dotsPerInch);
        image.read(blob);
        if (!image.isValid() || image.columns() == 0 || image.rows() == 0)
            throw PictureError::CannotRead(fileName, QStringLiteral("the file holds no picture"));
        PictureLimits::CheckDeclaredSize(image.columns(), image.rows(), fileName);
        return ToQImage(image, fileName);
    } catch (const Magick::Exception& error) {
        throw PictureError::CannotRead(fileName, ReasonOf(error));
    }
}

} // namespace tavolux

extern "C" Q_DECL_EXPORT QImage tavolux_magick_decode(const QString& path, const char* coder,
                                                      const QString& fileName, int dotsPerInch)
{
    return tavolux::DecodeWithMagickNow(path, coder, fileName, dotsPerInch);
}
