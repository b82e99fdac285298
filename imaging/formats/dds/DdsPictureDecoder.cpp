#include "imaging/formats/dds/DdsPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/formats/dds/Bc6hBlock.h"
#include "imaging/formats/dds/Bc7Block.h"
#include "imaging/formats/magick/MagickPictureDecoder.h"

#include <QFile>
#include <QtEndian>
#include <qfloat16.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

namespace tavolux {

namespace {

// "DDS ", the 124-byte header, and the 20-byte DX10 header that follows when the header's pixel
// format names "DX10".
constexpr qsizetype HeaderSize = 4 + 124;
constexpr qsizetype Dx10HeaderSize = 20;
constexpr qsizetype HeightAt = 12;
constexpr qsizetype WidthAt = 16;
constexpr qsizetype FourCcAt = 84;
constexpr quint32 Texture2D = 3;

enum class Layout
{
    Rgba,
    Bgra,
    Bgrx,
    Bc1,
    Bc2,
    Bc3,
    Bc4,
    Bc5,
    Bc6hUnsigned,
    Bc6hSigned,
    Bc7,
};

struct DxgiFormat
{
    quint32 first; // a run of DXGI format numbers: typeless, unsigned normalised, sRGB
    quint32 last;
    Layout layout;
};

constexpr std::array Formats{
    DxgiFormat{27, 29, Layout::Rgba},         DxgiFormat{70, 72, Layout::Bc1},
    DxgiFormat{73, 75, Layout::Bc2},          DxgiFormat{76, 78, Layout::Bc3},
    DxgiFormat{79, 80, Layout::Bc4},          DxgiFormat{82, 83, Layout::Bc5},
    DxgiFormat{87, 87, Layout::Bgra},         DxgiFormat{88, 88, Layout::Bgrx},
    DxgiFormat{90, 91, Layout::Bgra},         DxgiFormat{92, 93, Layout::Bgrx},
    DxgiFormat{95, 95, Layout::Bc6hUnsigned}, DxgiFormat{96, 96, Layout::Bc6hSigned},
    DxgiFormat{97, 99, Layout::Bc7},
};

// What the player reads for the DX10 formats that are refused.
QString VariantName(quint32 format)
{
    // Whether BC6H's values are signed changes how its blocks decode.
    if (format == 94)
        return QStringLiteral("DDS compressed with BC6H that does not say whether it is signed");
    if (format == 81 || format == 84)
        return QStringLiteral("DDS with signed BC4 or BC5 data");
    return QStringLiteral("DDS in DXGI format %1").arg(format);
}

bool IsBlocks(Layout layout)
{
    return layout >= Layout::Bc1;
}

// The bytes of the first picture: whole 4 x 4 blocks, or 4 bytes a pixel.
qint64 PictureBytes(QSize size, Layout layout)
{
    if (!IsBlocks(layout))
        return qint64(size.width()) * size.height() * 4;
    const qint64 blockBytes = layout == Layout::Bc1 || layout == Layout::Bc4 ? 8 : 16;
    return qint64((size.width() + 3) / 4) * ((size.height() + 3) / 4) * blockBytes;
}

quint32 Le32(const uchar* at)
{
    return qFromLittleEndian<quint32>(at);
}

QRgb Rgb565(quint16 value)
{
    const int r = (value >> 11) & 31;
    const int g = (value >> 5) & 63;
    const int b = value & 31;
    return qRgb(r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2);
}

QRgb Mix(QRgb a, QRgb b, int wa, int wb)
{
    const int sum = wa + wb;
    return qRgba((qRed(a) * wa + qRed(b) * wb) / sum, (qGreen(a) * wa + qGreen(b) * wb) / sum,
                 (qBlue(a) * wa + qBlue(b) * wb) / sum, 255);
}

// The colour part of BC1, BC2 and BC3 blocks; BC1 alone knows the transparent fourth colour.
void ColourBlock(const uchar* block, bool bc1, std::array<QRgb, 16>& pixels)
{
    const quint16 c0 = qFromLittleEndian<quint16>(block);
    const quint16 c1 = qFromLittleEndian<quint16>(block + 2);
    std::array<QRgb, 4> colours{Rgb565(c0), Rgb565(c1), 0, 0};
    if (!bc1 || c0 > c1) {
        colours[2] = Mix(colours[0], colours[1], 2, 1);
        colours[3] = Mix(colours[0], colours[1], 1, 2);
    } else {
        colours[2] = Mix(colours[0], colours[1], 1, 1);
        colours[3] = qRgba(0, 0, 0, 0);
    }
    const quint32 indices = Le32(block + 4);
    for (int i = 0; i < 16; ++i)
        pixels[size_t(i)] = colours[(indices >> (2 * i)) & 3];
}

// A BC3 alpha block, or a BC4 or BC5 channel: two 8-bit ends and 3-bit indices.
std::array<int, 16> ChannelBlock(const uchar* block)
{
    const int a0 = block[0];
    const int a1 = block[1];
    std::array<int, 8> values{a0, a1};
    if (a0 > a1) {
        for (int i = 1; i < 7; ++i)
            values[size_t(i + 1)] = ((7 - i) * a0 + i * a1) / 7;
    } else {
        for (int i = 1; i < 5; ++i)
            values[size_t(i + 1)] = ((5 - i) * a0 + i * a1) / 5;
        values[6] = 0;
        values[7] = 255;
    }
    quint64 indices = 0;
    for (int i = 0; i < 6; ++i)
        indices |= quint64(block[2 + i]) << (8 * i);
    std::array<int, 16> channel{};
    for (int i = 0; i < 16; ++i)
        channel[size_t(i)] = values[(indices >> (3 * i)) & 7];
    return channel;
}

// A half float of BC6H's high dynamic range as 8 bits: 0 to 1 and no further, as a screen shows it.
int HalfToByte(quint16 half)
{
    const float value = std::bit_cast<qfloat16>(half);
    if (!(value > 0.0f))
        return 0;
    return int(std::lround(std::min(value, 1.0f) * 255.0f));
}

// bytes are the block's own: 8 for BC1 and BC4, 16 for the others.
void DecodeBlock(Layout layout, std::span<const uchar> bytes, std::array<QRgb, 16>& pixels)
{
    const uchar* block = bytes.data();
    switch (layout) {
    case Layout::Bc1:
        ColourBlock(block, true, pixels);
        return;
    case Layout::Bc2: {
        ColourBlock(block + 8, false, pixels);
        for (int i = 0; i < 16; ++i) {
            const int alpha = (block[i / 2] >> (4 * (i % 2))) & 15;
            pixels[size_t(i)] = (pixels[size_t(i)] & 0xffffff) | QRgb(alpha * 17) << 24;
        }
        return;
    }
    case Layout::Bc3: {
        ColourBlock(block + 8, false, pixels);
        const std::array<int, 16> alpha = ChannelBlock(block);
        for (int i = 0; i < 16; ++i)
            pixels[size_t(i)] = (pixels[size_t(i)] & 0xffffff) | QRgb(alpha[size_t(i)]) << 24;
        return;
    }
    case Layout::Bc4: {
        const std::array<int, 16> red = ChannelBlock(block);
        for (int i = 0; i < 16; ++i)
            pixels[size_t(i)] = qRgb(red[size_t(i)], 0, 0);
        return;
    }
    case Layout::Bc5: {
        const std::array<int, 16> red = ChannelBlock(block);
        const std::array<int, 16> green = ChannelBlock(block + 8);
        for (int i = 0; i < 16; ++i)
            pixels[size_t(i)] = qRgb(red[size_t(i)], green[size_t(i)], 0);
        return;
    }
    case Layout::Bc6hUnsigned:
    case Layout::Bc6hSigned: {
        const std::array<quint16, 48> rgb =
            DecodeBc6hBlock(bytes.first<16>(), layout == Layout::Bc6hSigned);
        for (size_t i = 0; i < 16; ++i)
            pixels[i] = qRgb(HalfToByte(rgb[3 * i]), HalfToByte(rgb[3 * i + 1]),
                             HalfToByte(rgb[3 * i + 2]));
        return;
    }
    case Layout::Bc7: {
        const std::array<quint8, 64> rgba = DecodeBc7Block(bytes.first<16>());
        for (size_t i = 0; i < 16; ++i)
            pixels[i] = qRgba(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]);
        return;
    }
    default:
        Q_UNREACHABLE();
    }
}

QImage DecodeBlocks(const QByteArray& data, QSize size, Layout layout, const QString& fileName)
{
    const int blocksWide = (size.width() + 3) / 4;
    const int blocksHigh = (size.height() + 3) / 4;
    const qsizetype blockBytes = PictureBytes(QSize(4, 4), layout);
    if (data.size() - HeaderSize - Dx10HeaderSize < PictureBytes(size, layout))
        throw PictureError::Damaged(fileName, QStringLiteral("in its picture data"));
    QImage picture = PictureLimits::AllocatePicture(size, QImage::Format_ARGB32, fileName);
    const auto* block =
        reinterpret_cast<const uchar*>(data.constData()) + HeaderSize + Dx10HeaderSize;
    std::array<QRgb, 16> pixels{};
    for (int by = 0; by < blocksHigh; ++by) {
        for (int bx = 0; bx < blocksWide; ++bx, block += blockBytes) {
            DecodeBlock(layout, std::span(block, std::size_t(blockBytes)), pixels);
            for (int y = 0; y < 4 && 4 * by + y < size.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(4 * by + y));
                for (int x = 0; x < 4 && 4 * bx + x < size.width(); ++x)
                    line[4 * bx + x] = pixels[size_t(4 * y + x)];
            }
        }
    }
    return picture;
}

QImage DecodeUncompressed(const QByteArray& data, QSize size, Layout layout,
                          const QString& fileName)
{
    const qint64 rowBytes = qint64(size.width()) * 4;
    if (data.size() - HeaderSize - Dx10HeaderSize < PictureBytes(size, layout))
        throw PictureError::Damaged(fileName, QStringLiteral("in its picture data"));
    QImage picture = PictureLimits::AllocatePicture(size, QImage::Format_RGBA8888, fileName);
    const char* row = data.constData() + HeaderSize + Dx10HeaderSize;
    for (int y = 0; y < size.height(); ++y, row += rowBytes) {
        uchar* line = picture.scanLine(y);
        std::memcpy(line, row, size_t(rowBytes));
        if (layout == Layout::Rgba)
            continue;
        for (int x = 0; x < size.width(); ++x) {
            std::swap(line[4 * x], line[4 * x + 2]);
            if (layout == Layout::Bgrx)
                line[4 * x + 3] = 255;
        }
    }
    return picture;
}

// The DX10 files are read here; the others, and files too short to be DDS, go to ImageMagick.
class DdsReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FSource = source;
        const QString& fileName = source.fileName;
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            throw PictureError::CannotRead(fileName, QStringLiteral("the file cannot be opened."));
        const QByteArray start = file.peek(HeaderSize + Dx10HeaderSize);
        if (!start.startsWith("DDS ") || start.size() < HeaderSize)
            return ReadWithMagick();
        const auto* header = reinterpret_cast<const uchar*>(start.constData());
        const quint32 width = Le32(header + WidthAt);
        const quint32 height = Le32(header + HeightAt);
        PictureHeader stated;
        stated.stored = DeclaredSize(width, height);
        if (start.mid(FourCcAt, 4) != QByteArrayLiteral("DX10")) {
            // ImageMagick takes its time over the pixels of a file that holds none; no DDS format
            // stores fewer than 4 bits a pixel.
            PictureHeader magick = ReadWithMagick();
            magick.stored = stated.stored;
            magick.leastFileBytes = HeaderSize + PictureBytes(stated.stored, Layout::Bc1);
            return magick;
        }
        if (start.size() < HeaderSize + Dx10HeaderSize)
            throw PictureError::Damaged(fileName, QStringLiteral("in its header"));

        const quint32 format = Le32(header + HeaderSize);
        const quint32 dimension = Le32(header + HeaderSize + 4);
        if (width == 0 || height == 0)
            throw PictureError::Damaged(fileName, QStringLiteral("in its header"));
        if (dimension != Texture2D)
            throw PictureError::Unsupported(fileName, QStringLiteral("DDS textures other than 2D"));
        const auto known = std::ranges::find_if(Formats, [format](const DxgiFormat& f) {
            return format >= f.first && format <= f.last;
        });
        if (known == Formats.end())
            throw PictureError::Unsupported(fileName, VariantName(format));
        FLayout = known->layout;
        stated.costFollowsFile = true;
        return stated;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        if (FMagick)
            return FMagick->Decode(plan);
        const QString& fileName = FSource.fileName;
        QFile file(FSource.path);
        if (!file.open(QIODevice::ReadOnly))
            throw PictureError::CannotRead(fileName, QStringLiteral("the file cannot be opened."));
        // Only the first picture is read; the mipmaps that follow it are not needed.
        const QSize size = plan.gather.size;
        const QByteArray data =
            file.read(HeaderSize + Dx10HeaderSize + PictureBytes(size, FLayout));
        QImage picture = IsBlocks(FLayout) ? DecodeBlocks(data, size, FLayout, fileName)
                                           : DecodeUncompressed(data, size, FLayout, fileName);
        return {std::move(picture), size};
    }

private:
    PictureHeader ReadWithMagick()
    {
        FMagick = MakeMagickReader();
        return FMagick->ReadHeader(FSource);
    }

    PictureSource FSource;
    Layout FLayout = Layout::Rgba;
    std::unique_ptr<PictureReader> FMagick;
};

} // namespace

std::unique_ptr<PictureReader> MakeDdsReader()
{
    return std::make_unique<DdsReader>();
}

} // namespace tavolux
