#include "imaging/formats/tiff/TiffPictureDecoder.h"

#include "imaging/core/ExifOrientation.h"
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/core/SampledPicture.h"
#include "imaging/formats/LabColour.h"
#include "imaging/formats/tiff/TiffRows.h"

#include <QFloat16>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace tavolux {

namespace {

const QString TypeName = QStringLiteral("TIFF");

// libtiff's errors and warnings name its own functions and tags; they stay out of standard error
// and the decoder says in plain words where the file failed.
int Quiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

// libtiff reads through the program's own picture file, which is opened the platform's way (by a
// name of any characters, at 64-bit positions).
std::FILE* FileOf(thandle_t handle)
{
    return static_cast<std::FILE*>(handle);
}

tmsize_t ReadFile(thandle_t handle, void* buffer, tmsize_t size)
{
    return tmsize_t(std::fread(buffer, 1, size_t(size), FileOf(handle)));
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t SeekFile(thandle_t handle, toff_t offset, int origin)
{
    if (!SeekPictureFile(FileOf(handle), qint64(offset), origin))
        return toff_t(-1);
    return toff_t(PictureFilePosition(FileOf(handle)));
}

// The file is closed by its owner, after libtiff.
int KeepOpen(thandle_t)
{
    return 0;
}

toff_t FileSize(thandle_t handle)
{
    std::FILE* file = FileOf(handle);
    const qint64 position = PictureFilePosition(file);
    SeekPictureFile(file, 0, SEEK_END);
    const qint64 size = PictureFilePosition(file);
    SeekPictureFile(file, position, SEEK_SET);
    return toff_t(size);
}

int MapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

TiffFile Open(std::FILE* file, const QString& fileName)
{
    char start[4] = {};
    if (std::fread(start, 1, 4, file) != 4 || !SeekPictureFile(file, 0, SEEK_SET))
        throw PictureError::NotOfType(fileName, TypeName);
    const QByteArray signature(start, 4);
    if (signature != QByteArray("II*\0", 4) && signature != QByteArray("MM\0*", 4) &&
        signature != QByteArray("II+\0", 4) && signature != QByteArray("MM\0+", 4))
        throw PictureError::NotOfType(fileName, TypeName);

    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(
        TIFFOpenOptionsAlloc(), &TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), &Quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), &Quiet, nullptr);
    // No single buffer needs more than a picture of the largest size at 64 bits a pixel.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), PictureLimits::MaxBufferBytes);
    TiffFile tiff(TIFFClientOpenExt("picture", "rm", file, &ReadFile, &WriteNothing, &SeekFile,
                                    &KeepOpen, &FileSize, &MapNothing, &UnmapNothing,
                                    options.get()));
    if (!tiff)
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    return tiff;
}

template <typename T> T Field(TIFF* tiff, ttag_t tag)
{
    T value{};
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return value;
}

// How the stored samples stand for numbers.
enum class SampleKind
{
    Unsigned,
    Signed,
    FloatingPoint, // 0 to 1 is the range shown; beyond it is clamped, as other high-range pictures
};

// The samples as libtiff decodes them, and what numbers they stand for.
struct Layout : TiffRowLayout
{
    SampleKind kind;
};

// Sample `index` of a row of `bits`-bit samples, as stored: libtiff gives 16-bit samples in the
// machine's byte order and packs the others from the highest bit.
uint32_t Sample(const uchar* row, size_t index, int bits)
{
    if (bits == 8)
        return row[index];
    if (bits == 16)
        return reinterpret_cast<const uint16_t*>(row)[index];
    const size_t bit = index * size_t(bits);
    uint32_t value = 0;
    for (int i = 0; i < bits; ++i) {
        const size_t at = bit + size_t(i);
        value = (value << 1) | ((row[at / 8] >> (7 - at % 8)) & 1u);
    }
    return value;
}

template <typename T> T Unaligned(const uchar* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The bits shown of a floating-point or a 32-bit integer sample, on the unsigned scale.
constexpr int WideShownBits = 16;

// Sample `index` of a row as an unsigned value of the colour's bits: signed samples are moved up
// by half their range (the most negative is black), floating-point ones from 0 to 1 are spread
// over WideShownBits, and 32-bit integers keep their high WideShownBits.
uint32_t ShownSample(const uchar* row, size_t index, const Layout& layout)
{
    if (layout.bits == 32 && layout.kind != SampleKind::FloatingPoint) {
        const uint32_t value = Unaligned<uint32_t>(row + index * 4) ^
                               (layout.kind == SampleKind::Signed ? 0x8000'0000u : 0u);
        return value >> (32 - WideShownBits);
    }
    switch (layout.kind) {
    case SampleKind::Signed:
        return Sample(row, index, layout.bits) ^ (1u << (layout.bits - 1));
    case SampleKind::FloatingPoint: {
        const double value = layout.bits == 16   ? double(Unaligned<qfloat16>(row + index * 2))
                             : layout.bits == 32 ? double(Unaligned<float>(row + index * 4))
                                                 : Unaligned<double>(row + index * 8);
        constexpr double most = (1u << WideShownBits) - 1;
        return std::isnan(value) ? 0 : uint32_t(std::lround(std::clamp(value, 0.0, 1.0) * most));
    }
    case SampleKind::Unsigned:
        break;
    }
    return Sample(row, index, layout.bits);
}

uchar To8(uint32_t value, int bits)
{
    const uint32_t max = (1u << bits) - 1;
    return uchar((value * 255 + max / 2) / max);
}

struct Colours
{
    uint16_t photometric;
    int bits;
    int channels;    // colour samples per pixel
    int alphaSample; // -1 without alpha
    std::vector<QRgb> palette;
};

QRgb ColourOf(const Colours& c, const std::array<uint32_t, 5>& s)
{
    switch (c.photometric) {
    case PHOTOMETRIC_MINISWHITE: {
        const int grey = 255 - To8(s[0], c.bits);
        return qRgb(grey, grey, grey);
    }
    case PHOTOMETRIC_MINISBLACK: {
        const int grey = To8(s[0], c.bits);
        return qRgb(grey, grey, grey);
    }
    case PHOTOMETRIC_PALETTE:
        return s[0] < c.palette.size() ? c.palette[s[0]] : qRgb(0, 0, 0);
    case PHOTOMETRIC_SEPARATED: {
        const int white = 255 - To8(s[3], c.bits);
        const auto ink = [&](uint32_t v) { return (255 - To8(v, c.bits)) * white / 255; };
        return qRgb(ink(s[0]), ink(s[1]), ink(s[2]));
    }
    case PHOTOMETRIC_CIELAB:
        if (c.bits == 8)
            return LabToSrgb(s[0] * 100.0 / 255, int8_t(s[1]), int8_t(s[2]));
        return LabToSrgb(s[0] * 100.0 / 65535, int16_t(s[1]) / 256.0, int16_t(s[2]) / 256.0);
    default: // RGB
        return qRgb(To8(s[0], c.bits), To8(s[1], c.bits), To8(s[2], c.bits));
    }
}

std::vector<QRgb> Palette(TIFF* tiff, int bits)
{
    uint16_t* red = nullptr;
    uint16_t* green = nullptr;
    uint16_t* blue = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue))
        return {};
    const size_t size = size_t(1) << bits;
    // Some writers store 8-bit values in the 16-bit colour map.
    const bool eightBit = std::all_of(red, red + size, [](uint16_t v) { return v < 256; }) &&
                          std::all_of(green, green + size, [](uint16_t v) { return v < 256; }) &&
                          std::all_of(blue, blue + size, [](uint16_t v) { return v < 256; });
    const int shift = eightBit ? 0 : 8;
    std::vector<QRgb> colours(size);
    for (size_t i = 0; i < size; ++i)
        colours[i] = qRgb(red[i] >> shift, green[i] >> shift, blue[i] >> shift);
    return colours;
}

// The pixels of the given columns of one row, from each plane's row of samples.
void ConvertRow(const std::vector<const uchar*>& planes, const Layout& layout,
                const Colours& colours, bool associated, const std::vector<int>& columns,
                QRgb* line)
{
    const bool alpha = colours.alphaSample >= 0;
    const int used = std::max(colours.channels, colours.alphaSample + 1);
    std::array<uint32_t, 5> s{};
    for (const int column : columns) {
        const auto x = uint32_t(column);
        for (int i = 0; i < used && i < 5; ++i) {
            s[size_t(i)] =
                layout.planar ? ShownSample(planes[size_t(i)], x, layout)
                              : ShownSample(planes[0],
                                            size_t(x) * size_t(layout.samples) + size_t(i), layout);
        }
        QRgb colour = ColourOf(colours, s);
        if (alpha) {
            const int a = To8(s[size_t(colours.alphaSample)], colours.bits);
            colour = associated ? qRgba(std::min(qRed(colour), a), std::min(qGreen(colour), a),
                                        std::min(qBlue(colour), a), a)
                                : qRgba(qRed(colour), qGreen(colour), qBlue(colour), a);
        }
        *line++ = colour;
    }
}

// Gathers the rows that the plan samples as they are decoded; the others are decoded only as far
// as the compression needs, and only the sampled pixels are converted.
QImage ReadSamples(TIFF* tiff, const Layout& layout, const Colours& colours, bool associated,
                   Orientation orientation, const GatherPlan& plan, const QString& fileName)
{
    const bool alpha = colours.alphaSample >= 0;
    SampledPicture sampled(
        QSize(int(layout.width), int(layout.height)), orientation, plan,
        !alpha ? QImage::Format_RGB32
               : (associated ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32),
        fileName);
    TiffRows rows(tiff, layout);
    if (!sampled.Columns().empty())
        rows.KeepColumns(uint32_t(sampled.Columns().front()), uint32_t(sampled.Columns().back()));
    const int planes = layout.planar ? layout.samples : 1;
    std::vector<const uchar*> planeRows(static_cast<size_t>(planes));
    std::vector<QRgb> line(sampled.Columns().size());
    const int height = sampled.StoredHeight();
    for (int y = sampled.NextRow(0); y < height; y = sampled.NextRow(y + 1)) {
        for (int plane = 0; plane < planes; ++plane) {
            planeRows[size_t(plane)] = rows.Row(uint32_t(y), plane);
            if (!planeRows[size_t(plane)])
                throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
        }
        ConvertRow(planeRows, layout, colours, associated, sampled.Columns(), line.data());
        sampled.TakeSampledRow(y, reinterpret_cast<const uchar*>(line.data()));
    }
    return sampled.Upright();
}

// libtiff's own RGBA reader, for the photometric kinds that are not converted here (YCbCr
// outside JPEG, LogLuv). It is asked for the rows in the file's order.
QImage ReadThroughRgba(TIFF* tiff, const Layout& layout, const QString& fileName)
{
    char reason[1024];
    if (!TIFFRGBAImageOK(tiff, reason))
        throw PictureError::Unsupported(fileName, PictureError::tr("this kind of TIFF picture"));
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    QImage picture =
        PictureLimits::AllocatePicture(QSize(int(layout.width), int(layout.height)),
                                       QImage::Format_RGBA8888_Premultiplied, fileName);
    TIFFRGBAImage image;
    if (!TIFFRGBAImageBegin(&image, tiff, 0, reason))
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    image.req_orientation = ORIENTATION_TOPLEFT;
    const int ok = TIFFRGBAImageGet(&image, reinterpret_cast<uint32_t*>(picture.bits()),
                                    layout.width, layout.height);
    TIFFRGBAImageEnd(&image);
    if (!ok)
        throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
    return picture;
}

// libtiff's reader of one file: the header's tags are read and checked first, the samples only
// once the loader has accepted the size and the buffers.
class TiffReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override;
    DecodedPicture Decode(const DecodePlan& plan) override;

private:
    QString FFileName;
    // Closed after libtiff, which reads it.
    PictureFile FFile;
    TiffFile FTiff;
    Layout FLayout{};
    Colours FColours{};
    bool FAssociated = false;
    bool FThroughRgba = false;
    Orientation FOrientation = Upright;
};

PictureHeader TiffReader::ReadHeader(const PictureSource& source)
{
    const QString& fileName = source.fileName;
    FFileName = fileName;
    FFile = OpenSourceFile(source.path, fileName);
    FTiff = Open(FFile.get(), fileName);
    TIFF* tiff = FTiff.get();
    Layout& layout = FLayout;

    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height);
    if (layout.width == 0 || layout.height == 0)
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    PictureHeader header;
    header.stored = DeclaredSize(layout.width, layout.height);

    const auto compression = Field<uint16_t>(tiff, TIFFTAG_COMPRESSION);
    if (!TIFFIsCODECConfigured(compression)) {
        const TIFFCodec* codec = TIFFFindCODEC(compression);
        throw PictureError::Unsupported(
            fileName, codec ? PictureError::tr("TIFF compressed with %1").arg(codec->name)
                            : PictureError::tr("TIFF compressed with an unknown method"));
    }
    layout.bits = Field<uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE);
    layout.samples = Field<uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL);
    layout.planar = Field<uint16_t>(tiff, TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE;
    FOrientation = Field<uint16_t>(tiff, TIFFTAG_ORIENTATION);
    header.orientation = FOrientation;
    const auto format = Field<uint16_t>(tiff, TIFFTAG_SAMPLEFORMAT);
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);

    if (layout.samples < 1)
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    // LogLuv's samples are its own encoding, which libtiff's RGBA reader turns into colours
    // whatever the sample format says; CIE L*a*b*'s a* and b* are signed by definition.
    const bool ownEncoding = photometric == PHOTOMETRIC_LOGLUV || photometric == PHOTOMETRIC_LOGL;
    layout.kind = format == SAMPLEFORMAT_IEEEFP ? SampleKind::FloatingPoint
                  : format == SAMPLEFORMAT_INT && photometric != PHOTOMETRIC_CIELAB
                      ? SampleKind::Signed
                      : SampleKind::Unsigned;
    // A sample size that no TIFF writer uses (integers of 1 to 32 bits or 64, floating point of
    // 16, 24, 32 or 64) is a damaged header, not a kind of TIFF; the sizes that exist and are not
    // read are named.
    if (ownEncoding) {
        layout.kind = SampleKind::Unsigned;
    } else if (layout.kind == SampleKind::FloatingPoint) {
        if (layout.bits != 16 && layout.bits != 24 && layout.bits != 32 && layout.bits != 64)
            throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
        if (layout.bits == 24)
            throw PictureError::Unsupported(
                fileName, PictureError::tr("%1-bit floating-point TIFF samples").arg(layout.bits));
    } else if (format != SAMPLEFORMAT_UINT && format != SAMPLEFORMAT_VOID &&
               format != SAMPLEFORMAT_INT) {
        throw PictureError::Unsupported(fileName,
                                        PictureError::tr("TIFF with complex-number samples"));
    } else if (layout.bits < 1 || (layout.bits > 32 && layout.bits != 64)) {
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    } else if (layout.bits > 16 && layout.bits != 32) {
        throw PictureError::Unsupported(fileName,
                                        PictureError::tr("%1-bit TIFF samples").arg(layout.bits));
    }

    if (photometric == PHOTOMETRIC_YCBCR && compression == COMPRESSION_JPEG) {
        TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        photometric = PHOTOMETRIC_RGB;
    }
    int channels = 0;
    switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_PALETTE:
        if (photometric == PHOTOMETRIC_PALETTE &&
            (layout.kind != SampleKind::Unsigned || layout.bits > 16))
            throw PictureError::Unsupported(
                fileName, PictureError::tr("TIFF with a colour map of more than 16 bits or of "
                                           "signed or floating-point samples"));
        channels = 1;
        break;
    case PHOTOMETRIC_RGB:
        channels = 3;
        break;
    case PHOTOMETRIC_CIELAB:
        if (layout.kind == SampleKind::FloatingPoint || (layout.bits != 8 && layout.bits != 16))
            throw PictureError::Unsupported(
                fileName, PictureError::tr("%1-bit CIE L*a*b* TIFF samples").arg(layout.bits));
        channels = 3;
        break;
    case PHOTOMETRIC_SEPARATED:
        if (Field<uint16_t>(tiff, TIFFTAG_INKSET) != INKSET_CMYK)
            throw PictureError::Unsupported(fileName,
                                            PictureError::tr("TIFF with inks other than CMYK"));
        channels = 4;
        break;
    default:
        FThroughRgba = true;
        return header;
    }
    if (layout.samples < channels)
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    // For separate planes, libtiff's row is one plane's.
    layout.rowBytes = TIFFScanlineSize(tiff);
    if (layout.rowBytes <= 0)
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));

    uint16_t extraCount = 0;
    uint16_t* extras = nullptr;
    TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extras);
    // libtiff admits extra samples that leave fewer samples than the colour needs; the alpha
    // sample follows the colour ones only where the file holds one more.
    const bool hasAlpha =
        extraCount > 0 && layout.samples > channels &&
        (extras[0] == EXTRASAMPLE_ASSOCALPHA || extras[0] == EXTRASAMPLE_UNASSALPHA);
    const int shownBits =
        layout.kind == SampleKind::FloatingPoint || layout.bits == 32 ? WideShownBits : layout.bits;
    Colours colours{photometric, shownBits, channels, hasAlpha ? channels : -1, {}};
    if (photometric == PHOTOMETRIC_PALETTE) {
        colours.palette = Palette(tiff, layout.bits);
        if (colours.palette.empty())
            throw PictureError::Damaged(fileName, PictureError::tr("in its colour map"));
    }
    FAssociated = hasAlpha && extras[0] == EXTRASAMPLE_ASSOCALPHA;
    FColours = std::move(colours);
    const TiffRows rows(tiff, layout);
    if (!rows.Valid())
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    header.streams = true;
    header.bufferBytes = rows.BufferBytes();
    header.dataBytes =
        qint64(layout.rowBytes) * layout.height * (layout.planar ? layout.samples : 1);
    return header;
}

DecodedPicture TiffReader::Decode(const DecodePlan& plan)
{
    if (FThroughRgba) {
        QImage picture =
            TurnUpright(ReadThroughRgba(FTiff.get(), FLayout, FFileName), FOrientation);
        const QSize size = picture.size();
        return {std::move(picture), size};
    }
    const GatherPlan& gather = plan.gather;
    QImage picture =
        ReadSamples(FTiff.get(), FLayout, FColours, FAssociated, FOrientation, gather, FFileName);
    const QSize size = picture.size();
    return {std::move(picture), size, gather.stretched, !gather.part.isNull()};
}

} // namespace

std::unique_ptr<PictureReader> MakeTiffReader()
{
    return std::make_unique<TiffReader>();
}

} // namespace tavolux
