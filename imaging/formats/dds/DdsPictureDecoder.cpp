#include "imaging/formats/dds/DdsPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/formats/dds/Bc4Block.h"
#include "imaging/formats/dds/Bc6hBlock.h"
#include "imaging/formats/dds/Bc7Block.h"
#include "imaging/formats/dds/DdsPixelFormat.h"
#include "imaging/formats/dds/DdsUncompressed.h"

#include <QFile>
#include <QtEndian>
#include <qfloat16.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <span>

namespace tavolux {

namespace {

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

// A half float of BC6H's high dynamic range as 8 bits: 0 to 1 and no further, as a screen shows it.
int HalfToByte(quint16 half)
{
    const float value = std::bit_cast<qfloat16>(half);
    if (!(value > 0.0f))
        return 0;
    return int(std::lround(std::min(value, 1.0f) * 255.0f));
}

std::span<const std::uint8_t, 8> Half(const uchar* block)
{
    return std::span<const std::uint8_t, 8>(block, 8);
}

// Colours stored multiplied by their alpha, kept straight as every other picture's are. A fully
// transparent pixel has lost its colour.
QRgb Unpremultiplied(QRgb pixel)
{
    const int alpha = qAlpha(pixel);
    if (alpha == 0)
        return 0;
    const auto straight = [alpha](int c) { return std::min(255, (c * 255 + alpha / 2) / alpha); };
    return qRgba(straight(qRed(pixel)), straight(qGreen(pixel)), straight(qBlue(pixel)), alpha);
}

// Signed data shows 0 as the middle grey, so a channel that a signed layout lacks does too.
int Missing(const DdsBlockLayout& layout)
{
    return layout.isSigned ? 128 : 0;
}

// bytes are the block's own: 8 for BC1 and BC4, 16 for the others.
void DecodeBlock(const DdsBlockLayout& layout, std::span<const uchar> bytes,
                 std::array<QRgb, 16>& pixels)
{
    const uchar* block = bytes.data();
    switch (layout.codec) {
    case DdsBlockCodec::Bc1:
        ColourBlock(block, true, pixels);
        return;
    case DdsBlockCodec::Bc2: {
        ColourBlock(block + 8, false, pixels);
        for (int i = 0; i < 16; ++i) {
            const int alpha = (block[i / 2] >> (4 * (i % 2))) & 15;
            pixels[size_t(i)] = (pixels[size_t(i)] & 0xffffff) | QRgb(alpha * 17) << 24;
        }
        return;
    }
    case DdsBlockCodec::Bc3: {
        ColourBlock(block + 8, false, pixels);
        const std::array<std::uint8_t, 16> alpha = DecodeBc4Block(Half(block), false);
        for (size_t i = 0; i < 16; ++i)
            pixels[i] = (pixels[i] & 0xffffff) | QRgb(alpha[i]) << 24;
        return;
    }
    case DdsBlockCodec::Bc4: {
        const std::array<std::uint8_t, 16> red = DecodeBc4Block(Half(block), layout.isSigned);
        const int missing = Missing(layout);
        for (size_t i = 0; i < 16; ++i)
            pixels[i] = qRgb(red[i], missing, missing);
        return;
    }
    case DdsBlockCodec::Bc5: {
        const std::array<std::uint8_t, 16> red = DecodeBc4Block(Half(block), layout.isSigned);
        const std::array<std::uint8_t, 16> green = DecodeBc4Block(Half(block + 8), layout.isSigned);
        for (size_t i = 0; i < 16; ++i)
            pixels[i] = qRgb(red[i], green[i], Missing(layout));
        return;
    }
    case DdsBlockCodec::Bc6h: {
        const std::array<quint16, 48> rgb = DecodeBc6hBlock(bytes.first<16>(), layout.isSigned);
        for (size_t i = 0; i < 16; ++i)
            pixels[i] = qRgb(HalfToByte(rgb[3 * i]), HalfToByte(rgb[3 * i + 1]),
                             HalfToByte(rgb[3 * i + 2]));
        return;
    }
    case DdsBlockCodec::Bc7: {
        const std::array<quint8, 64> rgba = DecodeBc7Block(bytes.first<16>());
        for (size_t i = 0; i < 16; ++i)
            pixels[i] = qRgba(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]);
        return;
    }
    }
    Q_UNREACHABLE();
}

// Fills buffer with the next bytes of the picture, which the file's size has been checked to hold.
void ReadExactly(QFile& file, QByteArray& buffer, const QString& fileName)
{
    if (file.read(buffer.data(), buffer.size()) != buffer.size())
        throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
}

// One row of blocks at a time: the memory held is the picture's and a row of its blocks.
QImage DecodeBlocks(QFile& file, const DdsHeader& header, const DdsBlockLayout& layout,
                    const QString& fileName)
{
    const QSize size{int(header.width), int(header.height)};
    const int blocksWide = (size.width() + 3) / 4;
    const int blocksHigh = (size.height() + 3) / 4;
    const qsizetype blockBytes =
        layout.codec == DdsBlockCodec::Bc1 || layout.codec == DdsBlockCodec::Bc4 ? 8 : 16;
    QImage picture = PictureLimits::AllocatePicture(size, QImage::Format_ARGB32, fileName);
    QByteArray row(blocksWide * blockBytes, Qt::Uninitialized);
    std::array<QRgb, 16> pixels{};
    for (int by = 0; by < blocksHigh; ++by) {
        ReadExactly(file, row, fileName);
        const auto* block = reinterpret_cast<const uchar*>(row.constData());
        for (int bx = 0; bx < blocksWide; ++bx, block += blockBytes) {
            DecodeBlock(layout, std::span(block, std::size_t(blockBytes)), pixels);
            if (layout.premultiplied)
                std::ranges::transform(pixels, pixels.begin(), Unpremultiplied);
            for (int y = 0; y < 4 && 4 * by + y < size.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(4 * by + y));
                for (int x = 0; x < 4 && 4 * bx + x < size.width(); ++x)
                    line[4 * bx + x] = pixels[size_t(4 * y + x)];
            }
        }
    }
    return picture;
}

QImage DecodeMasked(QFile& file, const DdsHeader& header, const DdsMaskedLayout& layout,
                    const QString& fileName)
{
    const QSize size{int(header.width), int(header.height)};
    const DdsUncompressed pixels(layout);
    QImage picture = PictureLimits::AllocatePicture(
        size, pixels.HasAlpha() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888, fileName);
    QByteArray row(qsizetype(size.width()) * layout.bytesPerPixel, Qt::Uninitialized);
    for (int y = 0; y < size.height(); ++y) {
        ReadExactly(file, row, fileName);
        pixels.ConvertRow(std::span(reinterpret_cast<const std::uint8_t*>(row.constData()),
                                    std::size_t(row.size())),
                          picture.scanLine(y));
    }
    return picture;
}

[[noreturn]] void Refuse(const DdsHeader& header, const QString& fileName)
{
    switch (header.fault) {
    case DdsHeader::Fault::NotDds:
        throw PictureError::NotOfType(fileName, QStringLiteral("DDS"));
    case DdsHeader::Fault::Damaged:
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    case DdsHeader::Fault::UnknownSignedness:
        throw PictureError::Unsupported(
            fileName,
            PictureError::tr("DDS compressed with BC6H that does not say whether it is signed"));
    case DdsHeader::Fault::None:
        break;
    }
    const auto& unread = std::get<DdsUnreadLayout>(header.layout);
    throw PictureError::CannotRead(
        fileName,
        PictureError::tr("it is a DDS picture in the %1 layout, which this program does not read")
            .arg(QString::fromStdString(unread.name)));
}

// The header is read and checked whole before the loader sees its size; the pixels are read only
// once the loader has accepted it and the file has been found long enough to hold them.
class DdsReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FSource = source;
        const QString& fileName = source.fileName;
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            throw PictureError::CannotRead(fileName, PictureError::tr("the file cannot be opened"));
        const QByteArray start = file.read(DdsHeaderBytes);
        FHeader = ReadDdsHeader(std::span(reinterpret_cast<const std::uint8_t*>(start.constData()),
                                          std::size_t(start.size())));
        if (FHeader.fault != DdsHeader::Fault::None ||
            std::holds_alternative<DdsUnreadLayout>(FHeader.layout))
            Refuse(FHeader, fileName);
        PictureHeader header;
        // Only the first picture is read; the mipmaps, faces or slices that follow it are not
        // needed.
        header.stored = DeclaredSize(FHeader.width, FHeader.height);
        const std::optional<std::uint64_t> bytes = DdsPictureBytes(FHeader);
        constexpr std::uint64_t beyondEveryFile = std::numeric_limits<qint64>::max() / 2;
        header.leastFileBytes = qint64(
            bytes ? std::min(*bytes, beyondEveryFile) + FHeader.dataOffset : beyondEveryFile);
        return header;
    }

    DecodedPicture Decode(const DecodePlan&) override
    {
        const QString& fileName = FSource.fileName;
        QFile file(FSource.path);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(FHeader.dataOffset))
            throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
        QImage picture =
            std::holds_alternative<DdsMaskedLayout>(FHeader.layout)
                ? DecodeMasked(file, FHeader, std::get<DdsMaskedLayout>(FHeader.layout), fileName)
                : DecodeBlocks(file, FHeader, std::get<DdsBlockLayout>(FHeader.layout), fileName);
        const QSize size = picture.size();
        return {std::move(picture), size};
    }

private:
    PictureSource FSource;
    DdsHeader FHeader{};
};

} // namespace

std::unique_ptr<PictureReader> MakeDdsReader()
{
    return std::make_unique<DdsReader>();
}

} // namespace tavolux
