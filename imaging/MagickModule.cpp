#include "imaging/MagickModule.h"

#include "imaging/PictureError.h"
#include "imaging/PictureLimits.h"

#include <Magick++.h>
#include <QFile>
#include <QRegularExpression>
#include <ctime>
#include <mutex>

namespace tavolux {

namespace {

// ImageMagick's own bounds follow the program's: a picture the program takes fits them, its pixel
// cache stays in memory (never in a file, mapped or not), and a file that asks for more is refused
// before its pixels are allocated. Its time limit is not used: ImageMagick ends the process when it
// is reached; processor time is bounded by WithinCpuBudget instead.
void InitializeMagickOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        using namespace MagickCore;
        SetMagickResourceLimit(AreaResource, PictureLimits::MaxPixels);
        SetMagickResourceLimit(WidthResource, PictureLimits::MaxPixels);
        SetMagickResourceLimit(HeightResource, PictureLimits::MaxPixels);
        SetMagickResourceLimit(MemoryResource, PictureLimits::MagickCacheBytes);
        SetMagickResourceLimit(MapResource, 0);
        SetMagickResourceLimit(DiskResource, 0);
        SetMagickResourceLimit(ListLengthResource, 64);
    });
}

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// ImageMagick's coders report their progress row by row; a coder stops when told to, and the
// read then fails or returns what it had.
struct CpuBudget
{
    double deadline;
    bool exceeded = false;
};

MagickCore::MagickBooleanType WithinCpuBudget(const char*, MagickCore::MagickOffsetType,
                                              MagickCore::MagickSizeType, void* data)
{
    auto* budget = static_cast<CpuBudget*>(data);
    if (ProcessCpuSeconds() > budget->deadline)
        budget->exceeded = true;
    return budget->exceeded ? MagickCore::MagickFalse : MagickCore::MagickTrue;
}

[[noreturn]] void RefuseSlowFile(const QString& fileName)
{
    throw PictureError::CannotRead(
        fileName, QStringLiteral("decoding takes more than %1 seconds of processor time")
                      .arg(PictureLimits::MagickCpuSeconds));
}

// The first frame's header. ImageMagick's PNM coder (PAM, PFM) loses its comment buffer (4 KB)
// when a ping stops after the first frame; asked for every frame, it reads on through the pixels,
// without keeping them, and frees it.
void PingFirstFrame(Magick::Image& header, const Magick::Blob& blob, const char* coder)
{
    if (qstrcmp(coder, "PAM") == 0 || qstrcmp(coder, "PFM") == 0)
        header.subRange(0);
    header.ping(blob);
}

// A JPEG 2000 code stream may declare a picture of empty tiles, which the library decodes into
// a full-size buffer of its own, beyond ImageMagick's bounds. Real pictures, even blank ones,
// take at least a byte for every MaxJpeg2000PixelsPerByte pixels.
void CheckJpeg2000Density(const char* coder, qint64 width, qint64 height, qint64 fileBytes,
                          const QString& fileName)
{
    constexpr qint64 MaxJpeg2000PixelsPerByte = 100'000;
    if (qstrcmp(coder, "JP2") != 0 && qstrcmp(coder, "J2K") != 0)
        return;
    if (width * height / MaxJpeg2000PixelsPerByte > fileBytes)
        throw PictureError::CannotRead(
            fileName,
            QStringLiteral("the file is far too small to hold the %1 x %2 picture it declares")
                .arg(width)
                .arg(height));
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
    reason = reason.simplified();
    // The system's ImageMagick policy may bound memory and sizes below the program's own limits.
    using namespace MagickCore;
    if (reason == QLatin1String("cache resources exhausted"))
        return QStringLiteral("the picture needs more than the %1 MB of memory that the "
                              "ImageMagick decoder may use")
            .arg(GetMagickResourceLimit(MemoryResource) >> 20);
    if (reason == QLatin1String("width or height exceeds limit"))
        return QStringLiteral("the picture is wider or taller than the %1 pixels that the "
                              "ImageMagick decoder takes")
            .arg(std::min(GetMagickResourceLimit(WidthResource),
                          GetMagickResourceLimit(HeightResource)));
    return reason;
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
        PingFirstFrame(header, blob, coder);
        PictureLimits::CheckDeclaredSize(header.columns(), header.rows(), fileName);
        CheckJpeg2000Density(coder, header.columns(), header.rows(), qint64(blob.length()),
                             fileName);

        Magick::Image image;
        PrepareFirstFrame(image, coder, dotsPerInch);
        CpuBudget budget{ProcessCpuSeconds() + PictureLimits::MagickCpuSeconds};
        MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), &WithinCpuBudget, &budget);
        try {
            image.read(blob);
        } catch (const Magick::Exception&) {
            if (budget.exceeded)
                RefuseSlowFile(fileName);
            throw;
        }
        if (budget.exceeded)
            RefuseSlowFile(fileName);
        // The conversion that follows is the program's own work, not the file's.
        MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), nullptr, nullptr);
        MagickCore::SetImageProgressMonitor(image.image(), nullptr, nullptr);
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
