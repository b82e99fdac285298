/*
 * Reads the first picture of a DDS file in two steps: ReadHeader parses the header and keeps it,
 * and Decode opens the file again and works from what was kept, so ReadHeader has to run first.
 * The header's layout then picks the path, rows of masked pixels or rows of 4 by 4 blocks. Both
 * paths seek to the rows that the SampledPicture asks for, convert them and hand them back to it,
 * and Gathered wraps the result. Whatever cannot be read ends in a PictureError.
 */
#include "imaging/formats/dds/DdsPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/SampledPicture.h"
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
#include <vector>

namespace tavolux {

namespace {

quint32 Le32(const uchar* at)
{
    return qFromLittleEndian<quint32>(at);
}

// Widens the 5-bit and 6-bit channels by repeating their top bits below, so that the full value
// reaches 255: red 31 gives 248 | 7 = 255, and red 16 gives 128 | 4 = 132.
QRgb Rgb565(quint16 value)
{
    const int r = (value >> 11) & 31;
    const int g = (value >> 5) & 63;
    const int b = value & 31;
    return qRgb(r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2);
}

// The weighted mean of each channel, rounded down, and opaque whatever alpha a and b have.
// Channels 255 and 0 with weights 2 and 1 give 510 / 3 = 170.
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
    // The raw 16-bit values are compared, not the widened colours. In BC1 their order is the only
    // sign of which palette is meant, and equal values take the other branch, with its midpoint
    // and transparent entry.
    if (!bc1 || c0 > c1) {
        colours[2] = Mix(colours[0], colours[1], 2, 1);
        colours[3] = Mix(colours[0], colours[1], 1, 2);
    } else {
        colours[2] = Mix(colours[0], colours[1], 1, 1);
        colours[3] = qRgba(0, 0, 0, 0);
    }
    // Two bits a pixel, pixel 0 in the lowest, row by row.
    const quint32 indices = Le32(block + 4);
    for (int i = 0; i < 16; ++i)
        pixels[size_t(i)] = colours[(indices >> (2 * i)) & 3];
}

// A half float of BC6H's high dynamic range as 8 bits: 0 to 1 and no further, as a screen shows it.
int HalfToByte(quint16 half)
{
    const float value = std::bit_cast<qfloat16>(half);
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // gives 0 and never reaches lround. Infinity passes and is capped to 1 below.
    if (!(value > 0.0f))
        return 0;
    return int(std::lround(std::min(value, 1.0f) * 255.0f));
}

// The fixed-size view that DecodeBc4Block takes. Its length is asserted here, not measured, so 8
// bytes must be readable at block.
std::span<const std::uint8_t, 8> Half(const uchar* block)
{
    return std::span<const std::uint8_t, 8>(block, 8);
}

// Colours stored multiplied by their alpha, kept straight as every other picture's are. A fully
// transparent pixel has lost its colour.
QRgb Unpremultiplied(QRgb pixel)
{
    const int alpha = qAlpha(pixel);
    // Also keeps the division below from dividing by zero.
    if (alpha == 0)
        return 0;
    // Adding half of alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 + 64) / 128
    // = 128. A channel greater than its alpha would pass 255, so the result is capped: 200 at
    // alpha 100 gives 510, kept as 255.
    const auto straight = [alpha](int c) { return std::min(255, (c * 255 + alpha / 2) / alpha); };
    return qRgba(straight(qRed(pixel)), straight(qGreen(pixel)), straight(qBlue(pixel)), alpha);
}

// Signed data shows 0 as the middle grey, so a channel that a signed layout lacks does too.
int Missing(const DdsBlockLayout& layout)
{
    // 128 is also what DecodeBc4Block returns for a signed 0, so a lacking channel matches a
    // stored zero.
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
        // The alpha values take the first 8 bytes and the colours the last 8. The colours go first
        // because they write whole pixels, alpha included, which the loop then replaces.
        ColourBlock(block + 8, false, pixels);
        for (int i = 0; i < 16; ++i) {
            // Each byte holds two pixels' alpha, the earlier one in the low nibble. Multiplying by
            // 17 spreads 0 to 15 over 0 to 255.
            const int alpha = (block[i / 2] >> (4 * (i % 2))) & 15;
            pixels[size_t(i)] = (pixels[size_t(i)] & 0xffffff) | QRgb(alpha * 17) << 24;
        }
        return;
    }
    case DdsBlockCodec::Bc3: {
        ColourBlock(block + 8, false, pixels);
        // BC3's alpha is decoded as unsigned whatever the layout says.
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
        // first<16> needs at least 16 bytes in the span, which the block size chosen in
        // DecodeBlocks provides.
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
    // Every case above returns. A new codec needs a case here, since reaching this line is
    // undefined behaviour, and its block size in DecodeBlocks.
    Q_UNREACHABLE();
}

// Fills buffer with the next bytes of the picture, which the file's size has been checked to hold.
void ReadExactly(QFile& file, QByteArray& buffer, const QString& fileName)
{
    // The buffer's size is the count wanted, so it must be set beforehand. A short read and a
    // failed one, which returns -1, both count as damage.
    if (file.read(buffer.data(), buffer.size()) != buffer.size())
        throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
}

// Only the rows of blocks that hold a sampled row are read and decoded: the memory held is the
// gathered pixels' and a row of blocks.
void DecodeBlocks(QFile& file, const DdsHeader& header, const DdsBlockLayout& layout,
                  SampledPicture& sampled, const QString& fileName)
{
    const int width = int(header.width);
    const int height = sampled.StoredHeight();
    // Rounded up, as a partly used block is stored whole: a width of 10 takes 3 blocks.
    const int blocksWide = (width + 3) / 4;
    const qsizetype blockBytes =
        layout.codec == DdsBlockCodec::Bc1 || layout.codec == DdsBlockCodec::Bc4 ? 8 : 16;
    QByteArray row(blocksWide * blockBytes, Qt::Uninitialized);
    // Four lines of whole blocks, so a line can be up to 3 pixels wider than the picture.
    std::vector<QRgb> band(4 * std::size_t(blocksWide) * 4);
    const std::size_t bandWidth = 4 * std::size_t(blocksWide);
    std::array<QRgb, 16> pixels{};
    // Has no step of its own: the loop at the end of the body moves y on to a later row of blocks,
    // or past the height.
    for (int y = sampled.NextRow(0); y < height;) {
        const int by = y / 4;
        // For a BC1 picture 10 pixels wide a row of blocks is 3 * 8 = 24 bytes, so y = 9 lies in
        // row of blocks 2, at 48 bytes past the data's start.
        if (!file.seek(header.dataOffset + by * row.size()))
            throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
        ReadExactly(file, row, fileName);
        const auto* block = reinterpret_cast<const uchar*>(row.constData());
        for (int bx = 0; bx < blocksWide; ++bx, block += blockBytes) {
            DecodeBlock(layout, std::span(block, std::size_t(blockBytes)), pixels);
            if (layout.premultiplied)
                std::ranges::transform(pixels, pixels.begin(), Unpremultiplied);
            for (int line = 0; line < 4; ++line)
                std::copy_n(pixels.begin() + 4 * line, 4,
                            band.begin() + std::ptrdiff_t(line * bandWidth + 4 * bx));
        }
        // Takes all the sampled rows that this band holds before another is read, so no row of
        // blocks is decoded twice.
        for (; y < height && y / 4 == by; y = sampled.NextRow(y + 1))
            sampled.TakeRow(y, reinterpret_cast<const uchar*>(band.data() + (y % 4) * bandWidth));
    }
}

// Only the sampled rows are read.
void DecodeMasked(QFile& file, const DdsHeader& header, const DdsMaskedLayout& layout,
                  SampledPicture& sampled, const QString& fileName)
{
    const DdsUncompressed pixels(layout);
    // Rows are taken to follow each other without padding, so this size is also the distance
    // between them in the file.
    QByteArray row(qsizetype(header.width) * layout.bytesPerPixel, Qt::Uninitialized);
    std::vector<std::uint8_t> line(4 * std::size_t(header.width));
    const int height = sampled.StoredHeight();
    for (int y = sampled.NextRow(0); y < height; y = sampled.NextRow(y + 1)) {
        if (!file.seek(header.dataOffset + y * row.size()))
            throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
        ReadExactly(file, row, fileName);
        pixels.ConvertRow(std::span(reinterpret_cast<const std::uint8_t*>(row.constData()),
                                    std::size_t(row.size())),
                          line.data());
        sampled.TakeRow(y, line.data());
    }
}

// Expects a header with a fault or with an unread layout. A fault is reported first; without one
// the layout must be a DdsUnreadLayout, or std::get throws an exception that is no PictureError.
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

DecodedPicture Gathered(const SampledPicture& sampled, const GatherPlan& gather)
{
    QImage picture = sampled.Upright();
    // Taken before the picture is moved from in the braces below, whose initialisers run left to
    // right.
    const QSize size = picture.size();
    return {std::move(picture), size, gather.stretched, !gather.part.isNull()};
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
        // A file shorter than the header gives a shorter span, so the parser sees just the bytes
        // that were read.
        FHeader = ReadDdsHeader(std::span(reinterpret_cast<const std::uint8_t*>(start.constData()),
                                          std::size_t(start.size())));
        // A header without a fault can still name a layout that is not decoded here, so both are
        // checked. Decode relies on this when it picks between the two layouts left.
        if (FHeader.fault != DdsHeader::Fault::None ||
            std::holds_alternative<DdsUnreadLayout>(FHeader.layout))
            Refuse(FHeader, fileName);
        PictureHeader header;
        // Only the first picture is read; the mipmaps, faces or slices that follow it are not
        // needed.
        header.stored = DeclaredSize(FHeader.width, FHeader.height);
        header.streams = true;
        const std::optional<std::uint64_t> bytes = DdsPictureBytes(FHeader);
        // Half of the largest qint64 leaves room to add the data's offset without overflow. It
        // also stands in when DdsPictureBytes gives no count, asking for more bytes than a file
        // can have.
        constexpr std::uint64_t beyondEveryFile = std::numeric_limits<qint64>::max() / 2;
        header.leastFileBytes = qint64(
            bytes ? std::min(*bytes, beyondEveryFile) + FHeader.dataOffset : beyondEveryFile);
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        const QString& fileName = FSource.fileName;
        QFile file(FSource.path);
        // ReadHeader has opened this file before, so a failure now is reported as damaged picture
        // data.
        if (!file.open(QIODevice::ReadOnly))
            throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
        const QSize stored(int(FHeader.width), int(FHeader.height));
        const GatherPlan& gather = plan.gather;
        if (const auto* masked = std::get_if<DdsMaskedLayout>(&FHeader.layout)) {
            // Without an alpha mask the fourth byte of each pixel carries no alpha, and the RGBX
            // format makes Qt treat the picture as opaque.
            SampledPicture sampled(stored, Upright, gather,
                                   masked->masks.alpha != 0 ? QImage::Format_RGBA8888
                                                            : QImage::Format_RGBX8888,
                                   fileName);
            DecodeMasked(file, FHeader, *masked, sampled, fileName);
            return Gathered(sampled, gather);
        }
        // DecodeBlocks hands over rows of QRgb, whose layout in memory is that of Format_ARGB32;
        // the two must change together.
        SampledPicture sampled(stored, Upright, gather, QImage::Format_ARGB32, fileName);
        DecodeBlocks(file, FHeader, std::get<DdsBlockLayout>(FHeader.layout), sampled, fileName);
        return Gathered(sampled, gather);
    }

private:
    // Both are set by ReadHeader and only read by Decode.
    PictureSource FSource;
    DdsHeader FHeader{};
};

} // namespace

std::unique_ptr<PictureReader> MakeDdsReader()
{
    return std::make_unique<DdsReader>();
}

} // namespace tavolux
