/*
 * Turns a PCX file into an RGB888 picture in two calls. ReadHeader opens the file, parses its
 * first 128 bytes and keeps the file, its size and the parsed header in the reader. Decode depends
 * on that state, so it must come second: it picks the palette, goes back to the picture data and
 * walks the sampled rows. Each sampled row passes from PcxRows, which unpacks it, through
 * ConvertColumns, which keeps the sampled columns, to SampledPicture. Broken row data is rethrown
 * as a PictureError that names the file.
 */
#include "imaging/formats/pcx/PcxPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/core/SampledPicture.h"
#include "imaging/formats/pcx/PcxHeader.h"
#include "imaging/formats/pcx/PcxRows.h"

#include <QColor>

#include <array>
#include <new>
#include <optional>
#include <vector>

namespace tavolux {

namespace {

// The 256 colours of an 8-bit picture follow its picture data, after a byte of 12.
constexpr int VgaPaletteBytes = 1 + 256 * 3;
constexpr int VgaPaletteMarker = 0x0c;

using Palette = std::array<uint, 256>;

Palette GreyRamp()
{
    Palette grey{};
    for (int i = 0; i < 256; ++i)
        grey[std::size_t(i)] = qRgb(i, i, i);
    return grey;
}

// The file's 256 colours at its end, or null when it has none there.
std::optional<Palette> VgaPalette(std::FILE* file, qint64 fileBytes)
{
    // The palette must fit behind the header: below 128 + 769 = 897 bytes there is no room for
    // one, and the seek would land inside the header.
    if (fileBytes < PcxHeaderBytes + VgaPaletteBytes ||
        !SeekPictureFile(file, fileBytes - VgaPaletteBytes, SEEK_SET))
        return std::nullopt;
    std::array<uchar, VgaPaletteBytes> bytes{};
    // Without the marker these bytes are taken to be picture data, and the caller falls back to
    // the grey ramp.
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        bytes[0] != VgaPaletteMarker)
        return std::nullopt;
    Palette palette{};
    for (int i = 0; i < 256; ++i)
        palette[std::size_t(i)] = qRgb(bytes[std::size_t(1 + 3 * i)], bytes[std::size_t(2 + 3 * i)],
                                       bytes[std::size_t(3 + 3 * i)]);
    return palette;
}

// Why a 1-bit picture ignores its header's colours: ZSoft's own readers show a monochrome picture
// in black (0) and white (1), and writers fill those colours as they like, often with zeros.
Palette ColoursOf(const PcxHeader& header, std::FILE* file, qint64 fileBytes)
{
    Palette palette{};
    if (header.layout == PcxLayout::Packed && header.bitsPerPixel == 1) {
        palette[0] = qRgb(0, 0, 0);
        palette[1] = qRgb(255, 255, 255);
    } else if (header.layout == PcxLayout::Packed && header.bitsPerPixel == 8) {
        palette = VgaPalette(file, fileBytes).value_or(GreyRamp());
    } else {
        // Fills entries 0 to 15 only. That is enough, as the layouts that come here make indices
        // of at most 4 bits.
        std::copy(header.colours.begin(), header.colours.end(), palette.begin());
    }
    return palette;
}

void PutColour(uchar* out, uint colour)
{
    out[0] = uchar(qRed(colour));
    out[1] = uchar(qGreen(colour));
    out[2] = uchar(qBlue(colour));
}

// Converts the sampled columns of one scan line to RGB.
void ConvertColumns(const PcxHeader& header, const Palette& palette, const uchar* line,
                    const std::vector<int>& columns, uchar* out)
{
    const int bits = header.bitsPerPixel;
    const qint64 plane = header.bytesPerLine;
    for (const int x : columns) {
        switch (header.layout) {
        case PcxLayout::Packed: {
            // The leftmost pixel sits in a byte's highest bits. For 2 bits a pixel and x = 5, bit
            // is 10, so the pixel is in byte 1 with a shift of 8 - 2 - 2 = 4. At 8 bits the shift
            // is 0 and the mask 255.
            const qint64 bit = qint64{x} * bits;
            const int shift = 8 - bits - int(bit & 7);
            PutColour(out, palette[(line[bit >> 3] >> shift) & ((1 << bits) - 1)]);
            break;
        }
        case PcxLayout::BitPlanes: {
            // For x = 10 each plane gives bit 5 of its byte 1; when planes 0 and 2 have it set,
            // the index is 1 + 4 = 5.
            int index = 0;
            for (int k = 0; k < header.planes; ++k)
                index |= ((line[k * plane + (x >> 3)] >> (7 - (x & 7))) & 1) << k;
            PutColour(out, palette[std::size_t(index)]);
            break;
        }
        // ParsePcxHeader has made sure that bytesPerLine covers the width, so x stays inside its
        // plane. A fourth plane is left unread.
        case PcxLayout::ColourPlanes:
            out[0] = line[x];
            out[1] = line[plane + x];
            out[2] = line[2 * plane + x];
            break;
        }
        out += 3;
    }
}

class PcxReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FFileName = source.fileName;
        FFileBytes = source.bytes;
        FFile = OpenSourceFile(source.path, FFileName);
        std::array<uchar, PcxHeaderBytes> bytes{};
        const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), FFile.get());
        // An empty file or a wrong first byte means another format; a file that starts like a PCX
        // but ends within the header counts as damaged.
        if (read == 0 || bytes[0] != 0x0a)
            throw PictureError::NotOfType(FFileName, QStringLiteral("PCX"));
        if (read < bytes.size())
            throw PictureError::Damaged(FFileName, PictureError::tr("in its header"));
        const PcxHeaderResult parsed = ParsePcxHeader(bytes.data());
        if (!parsed.header) {
            // Each fault throws, so FHeader is only set from a header that passed the checks. The
            // message takes bits and planes from the raw bytes because no parsed header exists
            // here.
            switch (parsed.fault) {
            case PcxHeaderFault::NotPcx:
                throw PictureError::NotOfType(FFileName, QStringLiteral("PCX"));
            case PcxHeaderFault::UnknownDepth:
                throw PictureError::Unsupported(
                    FFileName, PictureError::tr("PCX pictures of %1 bits per pixel in %2 planes")
                                   .arg(bytes[3])
                                   .arg(bytes[65]));
            case PcxHeaderFault::Damaged:
                throw PictureError::Damaged(FFileName, PictureError::tr("in its header"));
            }
        }
        FHeader = *parsed.header;
        // Needs 64 bits: four planes of 65535 bytes over 65536 rows come to about 17 thousand
        // million. As an example of the least size below, 64 bytes of data give (128 + 62) / 63 =
        // 3, a run of 63 in two bytes and one byte by itself.
        const qint64 data = FHeader.ScanLineBytes() * FHeader.height;
        PictureHeader header;
        header.stored = QSize(FHeader.width, FHeader.height);
        header.streams = true;
        header.bufferBytes = FHeader.ScanLineBytes();
        // A run of the most bytes, 63, takes two bytes of the file.
        header.leastFileBytes = PcxHeaderBytes + (FHeader.rle ? (2 * data + 62) / 63 : data);
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        const Palette palette = ColoursOf(FHeader, FFile.get(), FFileBytes);
        // Looking for the palette may have moved the file position to the end, and PcxRows reads
        // from wherever the file stands, so this seek has to come after ColoursOf.
        if (!SeekPictureFile(FFile.get(), PcxHeaderBytes, SEEK_SET))
            throw PictureError::CannotRead(FFileName, PictureError::tr("the file cannot be read"));
        std::optional<PcxRows> rows;
        try {
            rows.emplace(FFile.get(), FHeader);
        } catch (const std::bad_alloc&) {
            throw PictureError::CannotRead(
                FFileName, PictureError::tr("there is not enough memory for a row of it"));
        }
        SampledPicture sampled(QSize(FHeader.width, FHeader.height), Upright, plan.gather,
                               QImage::Format_RGB888, FFileName);
        std::vector<uchar> pixels(sampled.Columns().size() * 3);
        try {
            // The scan line the file stands at. With rows 0 and 3 sampled, it is 1 after the
            // first, so Skip(2) passes over rows 1 and 2. The loop ends once NextRow gives no row
            // below the height, so rows after the last sampled one are not read.
            int unread = 0;
            for (int row = sampled.NextRow(0); row < FHeader.height;
                 row = sampled.NextRow(row + 1)) {
                rows->Skip(row - unread);
                ConvertColumns(FHeader, palette, rows->Read(), sampled.Columns(), pixels.data());
                sampled.TakeSampledRow(row, pixels.data());
                unread = row + 1;
            }
        } catch (const PcxRows::Broken&) {
            throw PictureError::Damaged(FFileName, PictureError::tr("in its picture data"));
        }
        QImage picture = sampled.Upright();
        // Taken before the return, which moves the picture away.
        const QSize gathered = picture.size();
        return {std::move(picture), gathered, plan.gather.stretched, !plan.gather.part.isNull()};
    }

private:
    QString FFileName;
    // Locates the palette, which is counted back from the end of the file.
    qint64 FFileBytes = 0;
    PictureFile FFile;
    PcxHeader FHeader{};
};

} // namespace

std::unique_ptr<PictureReader> MakePcxReader()
{
    return std::make_unique<PcxReader>();
}

} // namespace tavolux
