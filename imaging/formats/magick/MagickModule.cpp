#include "imaging/formats/magick/MagickModule.h"

#include "imaging/core/ExifOrientation.h"
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/formats/magick/TargaGrey.h"

#include <Magick++.h>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace tavolux {

// The reasons name their class in full: lupdate takes Magick::Blob ReadBlob(...) for a member of a
// class Magick and would file the texts that follow under a context of their own.

namespace {

// ImageMagick's own bounds follow the program's, so that every format admits the same pictures,
// above the caps of the system's policy (lifted by the policy beside the module): a picture the
// program takes fits them, its pixel cache stays in memory (never in a file, mapped or not), and a
// file that asks for more is refused before its pixels are allocated. Its time limit is not used:
// ImageMagick ends the process when it is reached; processor time is bounded by WithinCpuBudget.
void UseProgramLimits()
{
    using namespace MagickCore;
    // A limit admits what lies below it.
    const auto pixels = static_cast<MagickSizeType>(PictureLimits::MaxPixels + 1);
    SetMagickResourceLimit(AreaResource, pixels);
    SetMagickResourceLimit(WidthResource, pixels);
    SetMagickResourceLimit(HeightResource, pixels);
    SetMagickResourceLimit(MemoryResource, PictureLimits::MagickCacheBytes);
    SetMagickResourceLimit(MapResource, 0);
    SetMagickResourceLimit(DiskResource, 0);
    SetMagickResourceLimit(ListLengthResource, 64);
}

void InitializeMagickOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        UseProgramLimits();
    });
}

// ImageMagick's coders report their progress row by row; a coder stops when told to, and the
// read then fails or returns what it had. The decode's budget charges the processor time of the
// thread that reads the file, so reports from ImageMagick's own worker threads are not timed.
struct CpuBudget
{
    const DecodeBudget& budget;
    std::thread::id reader = std::this_thread::get_id();
    std::atomic<bool> exceeded = false;
};

MagickCore::MagickBooleanType WithinCpuBudget(const char*, MagickCore::MagickOffsetType,
                                              MagickCore::MagickSizeType, void* data)
{
    auto* budget = static_cast<CpuBudget*>(data);
    if (std::this_thread::get_id() == budget->reader && budget->budget.OutOfTime())
        budget->exceeded = true;
    return budget->exceeded ? MagickCore::MagickFalse : MagickCore::MagickTrue;
}

[[noreturn]] void RefuseSlowFile(const QString& fileName)
{
    throw PictureError::CannotRead(
        fileName, tavolux::PictureError::tr("decoding takes more than %1 seconds of processor time")
                      .arg(DecodeBudget::CpuSeconds()));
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

bool IsJpeg2000(const char* coder)
{
    return qstrcmp(coder, "JP2") == 0 || qstrcmp(coder, "J2K") == 0;
}

// A JPEG 2000 code stream may declare a picture of empty tiles, which the library decodes into
// a full-size buffer of its own, beyond ImageMagick's bounds. Real pictures, even blank ones,
// take at least a byte for every MaxJpeg2000PixelsPerByte pixels.
void CheckJpeg2000Density(const char* coder, qint64 width, qint64 height, qint64 fileBytes,
                          const QString& fileName)
{
    constexpr qint64 MaxJpeg2000PixelsPerByte = 100'000;
    if (!IsJpeg2000(coder))
        return;
    if (width * height / MaxJpeg2000PixelsPerByte > fileBytes)
        throw PictureError::CannotRead(
            fileName, tavolux::PictureError::tr(
                          "the file is far too small to hold the %1 x %2 picture it declares")
                          .arg(width)
                          .arg(height));
}

// What a player calls each format, and how its files begin where they always begin alike.
struct CoderInfo
{
    const char* coder;
    const char* typeName;
    std::vector<QByteArray> signatures;
};

const CoderInfo& InfoOf(const char* coder)
{
    using namespace Qt::Literals::StringLiterals;
    static const std::vector<CoderInfo> coders{
        // ImageMagick's JPEG 2000 coders read both the boxed file and the bare codestream.
        {"JP2", "JPEG 2000", {"\0\0\0\x0cjP  \r\n\x87\n"_ba, "\xff\x4f\xff\x51"_ba}},
        {"J2K", "JPEG 2000", {"\0\0\0\x0cjP  \r\n\x87\n"_ba, "\xff\x4f\xff\x51"_ba}},
        {"PAM", "PAM", {"P7"_ba}},
        {"PFM", "PFM", {"PF"_ba, "Pf"_ba}},
        {"JNG", "JNG", {"\x8bJNG\r\n\x1a\n"_ba}},
        {"WMF",
         QT_TRANSLATE_NOOP("tavolux::PictureError", "Windows metafile"),
         {"\xd7\xcd\xc6\x9a"_ba, "\x01\0\x09\0"_ba, "\x02\0\x09\0"_ba}},
    };
    static const CoderInfo unknown{"", "", {}};
    const auto info = std::ranges::find_if(
        coders, [coder](const CoderInfo& c) { return qstrcmp(c.coder, coder) == 0; });
    if (info != coders.end())
        return *info;
    return unknown;
}

QString TypeName(const char* coder)
{
    const CoderInfo& info = InfoOf(coder);
    return *info.typeName ? tavolux::PictureError::tr(info.typeName) : QString::fromLatin1(coder);
}

void CheckSignature(const QByteArray& data, const char* coder, const QString& fileName)
{
    const std::vector<QByteArray>& signatures = InfoOf(coder).signatures;
    if (!signatures.empty() &&
        std::ranges::none_of(signatures, [&](const QByteArray& s) { return data.startsWith(s); }))
        throw PictureError::NotOfType(fileName, TypeName(coder));
}

// ImageMagick's messages carry its own terms, the library's source location and at times the C
// library's errno text; the kind of exception says all that the player can act on.
PictureError Plain(const Magick::Exception& error, const char* coder, const QString& fileName,
                   bool inPixels)
{
    if (dynamic_cast<const Magick::ErrorResourceLimit*>(&error) ||
        dynamic_cast<const Magick::ErrorCache*>(&error))
        return PictureError::CannotRead(
            fileName,
            tavolux::PictureError::tr("the picture needs more than the %1 MB of memory that may be "
                                      "used for a picture")
                .arg(MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource) >> 20));
    // A system policy that caps sizes below the program's own says so as an image error.
    if (dynamic_cast<const Magick::ErrorImage*>(&error) &&
        QByteArray(error.what()).contains("exceeds limit"))
        return PictureError::CannotRead(
            fileName,
            tavolux::PictureError::tr("the picture is wider or taller than the %1 pixels that this "
                                      "system allows a picture")
                .arg(std::min(MagickCore::GetMagickResourceLimit(MagickCore::WidthResource),
                              MagickCore::GetMagickResourceLimit(MagickCore::HeightResource))));
    // ImageMagick's JPEG 2000 coder passes every error of the codestream library on as a coder
    // error, though nearly all of them say that the file breaks the format (a zero size, a missing
    // box, data that ends early); only those that say what the library does not support, and the
    // coder's own refusal of channels that differ from each other, are kinds that are not read.
    if (dynamic_cast<const Magick::ErrorCoder*>(&error) && IsJpeg2000(coder)) {
        const QByteArray message(error.what());
        if (message.contains("irregular channel geometry"))
            return PictureError::Unsupported(
                fileName, tavolux::PictureError::tr("JPEG 2000 pictures whose channels differ in "
                                                    "size, depth or sign"));
        if (!message.contains("support"))
            return PictureError::Damaged(fileName,
                                         inPixels ? tavolux::PictureError::tr("in its picture data")
                                                  : tavolux::PictureError::tr("in its header"));
    }
    if (dynamic_cast<const Magick::ErrorCoder*>(&error) ||
        dynamic_cast<const Magick::ErrorMissingDelegate*>(&error))
        return PictureError::Unsupported(
            fileName, tavolux::PictureError::tr("this kind of %1 picture").arg(TypeName(coder)));
    return PictureError::Damaged(fileName, inPixels
                                               ? tavolux::PictureError::tr("in its picture data")
                                               : tavolux::PictureError::tr("in its header"));
}

// The file goes to ImageMagick as a memory copy, so that its name is never parsed for ImageMagick's
// own syntax (frame ranges, format prefixes) and never appears in a message. It is read straight
// into the blob: one more copy of a large file costs as much as its picture.
Magick::Blob ReadBlob(const QString& path, const QString& fileName)
{
    std::unique_ptr<char[]> data;
    qint64 bytes = 0;
    ReadWholeFile(path, fileName, [&](qint64 size) {
        data.reset(new (std::nothrow) char[static_cast<size_t>(size)]);
        bytes = size;
        return data.get();
    });
    Magick::Blob blob;
    blob.updateNoCopy(data.release(), static_cast<size_t>(bytes), Magick::Blob::NewAllocator);
    return blob;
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

// The picture in the file's own row order: TGA and some others keep their rows so and only
// record the orientation.
QImage StoredPicture(Magick::Image& image, const QString& fileName)
{
    // A grey picture exports its grey values only after it is taken to sRGB.
    const MagickCore::ColorspaceType colorspace = image.colorSpace();
    if (colorspace != MagickCore::sRGBColorspace && colorspace != MagickCore::RGBColorspace)
        image.colorSpace(MagickCore::sRGBColorspace);

    // Straight into the picture's own buffer: no full-size copy besides ImageMagick's own.
    QImage result = PictureLimits::AllocatePicture(
        QSize(static_cast<int>(image.columns()), static_cast<int>(image.rows())),
        QImage::Format_RGBA8888, fileName);
    image.write(0, 0, image.columns(), image.rows(), "RGBA", MagickCore::CharPixel, result.bits());
    return result;
}

} // namespace

QImage DecodeWithMagickNow(const QString& path, const char* coder, const QString& fileName,
                           int dotsPerInch, DecodeBudget& decodeBudget,
                           const std::function<void(QSize)>& checkSize)
{
    Magick::Blob blob = ReadBlob(path, fileName);
    if (qstrcmp(coder, "TGA") == 0)
        blob = WidenGreyTarga(blob, fileName);
    CheckSignature(QByteArray::fromRawData(static_cast<const char*>(blob.data()),
                                           static_cast<qsizetype>(blob.length())),
                   coder, fileName);
    InitializeMagickOnce();
    bool inPixels = false;
    try {
        Magick::Image header;
        PrepareFirstFrame(header, coder, dotsPerInch);
        PingFirstFrame(header, blob, coder);
        PictureLimits::CheckDeclaredSize(header.columns(), header.rows(), fileName);
        CheckJpeg2000Density(coder, header.columns(), header.rows(), qint64(blob.length()),
                             fileName);
        if (checkSize)
            checkSize(QSize(int(header.columns()), int(header.rows())));

        inPixels = true;
        Magick::Image image;
        PrepareFirstFrame(image, coder, dotsPerInch);
        CpuBudget budget{decodeBudget};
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
        blob = Magick::Blob();
        // The conversion that follows is the program's own work, not the file's.
        MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), nullptr, nullptr);
        MagickCore::SetImageProgressMonitor(image.image(), nullptr, nullptr);
        if (!image.isValid() || image.columns() == 0 || image.rows() == 0)
            throw PictureError::CannotRead(fileName,
                                           tavolux::PictureError::tr("the file holds no picture"));
        PictureLimits::CheckDeclaredSize(image.columns(), image.rows(), fileName);
        const auto orientation = static_cast<Orientation>(image.orientation());
        QImage stored = StoredPicture(image, fileName);
        // ImageMagick's copy goes before the picture is turned, in place where it can be.
        image = Magick::Image();
        return TurnUpright(std::move(stored), orientation);
    } catch (const Magick::Exception& error) {
        throw Plain(error, coder, fileName, inPixels);
    }
}

} // namespace tavolux

extern "C" Q_DECL_EXPORT QImage tavolux_magick_decode(const QString& path, const char* coder,
                                                      const QString& fileName, int dotsPerInch,
                                                      tavolux::DecodeBudget& budget,
                                                      const std::function<void(QSize)>& checkSize)
{
    return tavolux::DecodeWithMagickNow(path, coder, fileName, dotsPerInch, budget, checkSize);
}
