#include "imaging/formats/bmp/BmpPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/core/SampledPicture.h"
#include "imaging/formats/bmp/BitFieldChannel.h"
#include "imaging/formats/bmp/DibHeader.h"
#include "imaging/formats/bmp/DibRunLength.h"
#include "imaging/formats/qt/QtPictureDecoder.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <optional>
#include <vector>

namespace tavolux {

namespace {

constexpr int FileHeaderBytes = 14;
// EXIF's "mirrored upside down": the stored rows run from the bottom up.
constexpr Orientation BottomRowFirst = 4;

// Where the rows of a bitmap lie and how to read their pixels.
struct Layout
{
    int width;
    int height;
    bool bottomUp;
    int bitsPerPixel;
    std::array<BitFieldChannel, 3> channels; // red, green, blue
    std::vector<QRgb> palette;
    // Run-length data runs from its offset to the end of the file; rows have a stride.
    std::optional<DibRunLength::Kind> runLength;
    qint64 dataOffset;
    qint64 stride;
};

bool IsKnownHeaderSize(quint32 bytes)
{
    return bytes == CoreDibHeaderBytes || bytes == ShortOs2DibHeaderBytes ||
           bytes == InfoDibHeaderBytes || bytes == 52 || bytes == 56 ||
           bytes == Os2DibHeaderBytes || bytes == 108 || bytes == 124;
}

// Where the information header starts: after the file header, or at the start of a device-
// independent bitmap without one (as the clipboard holds them), which its own size field tells.
std::optional<int> InfoHeaderAt(const QByteArray& head)
{
    if (head.startsWith("BM"))
        return FileHeaderBytes;
    if (head.size() >= 4 && IsKnownHeaderSize(qFromLittleEndian<quint32>(head.constData())))
        return 0;
    return std::nullopt;
}

// The size of the bit fields and the palette between a bitmap's information header and its
// pixels, which a bitmap without a file header does not state.
qint64 TablesBytes(quint32 headerBytes, quint32 compression, int bits, quint32 coloursUsed)
{
    qint64 bytes = 0;
    if (headerBytes == InfoDibHeaderBytes &&
        (compression == DibCompression::BitFields || compression == DibCompression::AlphaBitFields))
        bytes += compression == DibCompression::AlphaBitFields ? 16 : 12;
    const int entryBytes = headerBytes == CoreDibHeaderBytes ? 3 : 4;
    if (coloursUsed > 0)
        bytes += qint64{coloursUsed} * entryBytes;
    else if (bits >= 1 && bits <= 8)
        bytes += (qint64{1} << bits) * entryBytes;
    return bytes;
}

// The tables that a header states for itself: its bit fields, and a palette of the colours that
// it says it uses, if its pixels can index that many. The oldest header states none.
qint64 StatedTablesBytes(quint32 headerBytes, quint32 compression, int bits, quint32 coloursUsed)
{
    if (headerBytes == CoreDibHeaderBytes)
        return 0;
    const quint32 most = bits >= 1 && bits <= 8 ? quint32{1} << bits : 256;
    return TablesBytes(headerBytes, compression, 0, coloursUsed <= most ? coloursUsed : 0);
}

// The run-length encoding of a compression that this reader reads.
std::optional<DibRunLength::Kind> RunLengthOf(const DibHeader& header)
{
    if (header.compression == DibCompression::Rle8 && header.bitsPerPixel == 8)
        return DibRunLength::Kind::Rle8;
    if (header.compression == DibCompression::Rle4 && header.bitsPerPixel == 4)
        return DibRunLength::Kind::Rle4;
    return std::nullopt;
}

// The kinds of valid bitmap that neither this reader nor Qt's reads, named for the player: two bits
// a pixel (Windows CE's), and a JPEG or PNG picture inside, which only printers take.
std::optional<QString> UnreadKind(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(FileHeaderBytes + 124);
    const std::optional<int> infoAt = InfoHeaderAt(head);
    if (!infoAt)
        return std::nullopt;
    const std::optional<DibHeader> dib =
        ReadDibHeader(QByteArrayView(head).sliced(std::min<qsizetype>(*infoAt, head.size())));
    if (!dib || !IsKnownHeaderSize(dib->headerBytes))
        return std::nullopt;
    // OS/2's compression 4 is its own run-length coding of 24-bit pixels.
    if (dib->headerBytes != Os2DibHeaderBytes &&
        (dib->compression == DibCompression::Jpeg || dib->compression == DibCompression::Png))
        return PictureError::tr("BMP pictures with a JPEG or PNG picture inside");
    if (dib->bitsPerPixel == 2)
        return PictureError::tr("BMP pictures of 2 bits a pixel");
    return std::nullopt;
}

// The layout of a bitmap that this reader reads; nullopt leaves the file to Qt's reader.
std::optional<Layout> ReadLayout(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The headers, the bit fields and the largest palette.
    const QByteArray head = file.read(FileHeaderBytes + 124 + 16 + 256 * 4);
    const std::optional<int> infoAt = InfoHeaderAt(head);
    if (!infoAt)
        return std::nullopt;
    const int at = *infoAt;
    const QByteArrayView info = QByteArrayView(head).sliced(std::min<qsizetype>(at, head.size()));
    const std::optional<DibHeader> dib = ReadDibHeader(info);
    if (!dib || !IsKnownHeaderSize(dib->headerBytes))
        return std::nullopt;
    const quint32 headerBytes = dib->headerBytes;
    const int bits = dib->bitsPerPixel;

    Layout layout{};
    // A bitmap without a file header has its pixels right after the tables. The file header's
    // offset is taken, as a bitmap of the oldest header tells its palette's length by it alone,
    // but never one inside the tables that the header states: some writers give the offset of a
    // palette that they then write all the same, and no pixel can lie within it.
    const qint64 tablesEnd =
        at + headerBytes + TablesBytes(headerBytes, dib->compression, bits, dib->coloursUsed);
    const qint64 statedTablesEnd =
        at + headerBytes + StatedTablesBytes(headerBytes, dib->compression, bits, dib->coloursUsed);
    layout.dataOffset =
        at == FileHeaderBytes
            ? std::max(qint64{qFromLittleEndian<quint32>(head.constData() + 10)}, statedTablesEnd)
            : tablesEnd;
    if (dib->width <= 0 || dib->height == 0 ||
        qAbs(dib->height) > std::numeric_limits<int>::max() ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return std::nullopt;
    const bool fields = dib->HasBitFields() && (bits == 16 || bits == 32);
    layout.runLength = RunLengthOf(*dib);
    if (dib->compression != DibCompression::None && !fields && !layout.runLength)
        return std::nullopt;
    layout.width = int(dib->width);
    layout.bottomUp = dib->height > 0;
    layout.height = int(qAbs(dib->height));
    layout.bitsPerPixel = bits;
    layout.channels = {dib->red, dib->green, dib->blue};
    // The palette ends where the pixels start.
    layout.palette = ReadDibPalette(
        *dib, info.first(std::clamp<qsizetype>(layout.dataOffset - at, 0, info.size())));
    layout.stride = dib->Stride();
    return layout;
}

// Turns one stored row into 8-bit RGB.
void ConvertRow(const Layout& layout, const uchar* raw, uchar* line)
{
    const int bits = layout.bitsPerPixel;
    for (int x = 0; x < layout.width; ++x, line += 3) {
        if (bits <= 8) {
            const qint64 bit = qint64{x} * bits;
            const int index = (raw[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
            const QRgb colour = layout.palette[std::size_t(index)];
            line[0] = uchar(qRed(colour));
            line[1] = uchar(qGreen(colour));
            line[2] = uchar(qBlue(colour));
            continue;
        }
        if (bits == 24) {
            const uchar* pixel = raw + 3 * qint64{x};
            line[0] = pixel[2];
            line[1] = pixel[1];
            line[2] = pixel[0];
            continue;
        }
        const quint32 pixel = bits == 16 ? qFromLittleEndian<quint16>(raw + 2 * qint64{x})
                                         : qFromLittleEndian<quint32>(raw + 4 * qint64{x});
        for (int c = 0; c < 3; ++c)
            line[c] = uchar(layout.channels[std::size_t(c)].Of(pixel, 0));
    }
}

// The bytes from the start of the file to the end of the last row; past 64 bits it stands at the
// largest value, which no file reaches.
qint64 PictureEnd(const Layout& layout)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max() / 2;
    if (layout.stride > (largest - layout.dataOffset) / layout.height)
        return largest;
    return layout.dataOffset + layout.stride * layout.height;
}

bool HasFileHeader(const QString& path)
{
    QFile file(path);
    return !file.open(QIODevice::ReadOnly) || file.read(2) == "BM";
}

// A bitmap without a file header (a compressed one, for Qt's reader) with the file header that
// it lacks, or the file as it is when it is no such bitmap.
QByteArray WithFileHeader(const QString& path, const QString& fileName)
{
    const QByteArray dib = ReadWholeFile(path, fileName);
    const std::optional<DibHeader> info = InfoHeaderAt(dib) ? ReadDibHeader(dib) : std::nullopt;
    if (!info)
        return dib;
    const qint64 tables =
        TablesBytes(info->headerBytes, info->compression, info->bitsPerPixel, info->coloursUsed);
    QByteArray header(FileHeaderBytes, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian(quint32(FileHeaderBytes + dib.size()), header.data() + 2);
    qToLittleEndian(quint32(FileHeaderBytes + info->headerBytes + tables), header.data() + 10);
    return header + dib;
}

// The rows that the plan samples, each sought and read in the file.
DecodedPicture DecodeRows(const Layout& layout, const DecodePlan& plan, const PictureFile& file,
                          const QString& fileName)
{
    std::vector<uchar> raw;
    std::vector<uchar> line;
    try {
        raw.resize(std::size_t(layout.stride));
        line.resize(3 * std::size_t(layout.width));
    } catch (const std::bad_alloc&) {
        throw PictureError::CannotRead(
            fileName, PictureError::tr("there is not enough memory for a row of it"));
    }
    SampledPicture sampled(QSize(layout.width, layout.height), Upright, plan.gather,
                           QImage::Format_RGB888, fileName);
    for (int row = sampled.NextRow(0); row < layout.height; row = sampled.NextRow(row + 1)) {
        const qint64 stored = layout.bottomUp ? layout.height - 1 - row : row;
        if (!SeekPictureFile(file.get(), layout.dataOffset + layout.stride * stored, SEEK_SET) ||
            std::fread(raw.data(), 1, raw.size(), file.get()) != raw.size())
            throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
        ConvertRow(layout, raw.data(), line.data());
        sampled.TakeRow(row, line.data());
    }
    QImage picture = sampled.Upright();
    const QSize gathered = picture.size();
    return {std::move(picture), gathered, plan.gather.stretched, !plan.gather.part.isNull()};
}

// The run-length data, decoded in the order of its rows up to the last row that the plan samples,
// only the sampled pixels converted. The pixels that the runs skip take the palette's first
// colour, as an index buffer cleared to 0 holds them; the data ending early is no damage, as its
// end may be meant to leave the rest of the bitmap so.
DecodedPicture DecodeRunLength(const Layout& layout, const DecodePlan& plan,
                               const PictureFile& file, const QString& fileName)
{
    if (!SeekPictureFile(file.get(), layout.dataOffset, SEEK_SET))
        throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
    std::array<QRgb, DibRunLength::Skipped + 1> colours{};
    std::copy(layout.palette.begin(), layout.palette.end(), colours.begin());
    colours[DibRunLength::Skipped] = colours[0];
    SampledPicture sampled(QSize(layout.width, layout.height),
                           layout.bottomUp ? BottomRowFirst : Upright, plan.gather,
                           QImage::Format_RGB888, fileName);
    const std::vector<int>& columns = sampled.Columns();
    std::vector<quint16> indices;
    std::vector<uchar> line;
    try {
        indices.resize(std::size_t(layout.width));
        line.resize(3 * columns.size());
    } catch (const std::bad_alloc&) {
        throw PictureError::CannotRead(
            fileName, PictureError::tr("there is not enough memory for a row of it"));
    }
    DibRunLength runs(*layout.runLength, [&](uchar* into, qsizetype most) {
        return qsizetype(std::fread(into, 1, std::size_t(most), file.get()));
    });
    const auto takeRow = [&](int row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QRgb colour = colours[indices[std::size_t(columns[i])]];
            line[3 * i] = uchar(qRed(colour));
            line[3 * i + 1] = uchar(qGreen(colour));
            line[3 * i + 2] = uchar(qBlue(colour));
        }
        sampled.TakeSampledRow(row, line.data());
    };
    int next = sampled.NextRow(0);
    for (int row = 0; next < layout.height && !runs.Ended(); ++row) {
        if (row < next) {
            runs.DecodeRow({});
            continue;
        }
        runs.DecodeRow(indices);
        takeRow(row);
        next = sampled.NextRow(row + 1);
    }
    // A small file may declare millions of rows after its data's end: they are all skipped, and
    // only those that the plan samples are made.
    std::fill(indices.begin(), indices.end(), DibRunLength::Skipped);
    for (; next < layout.height; next = sampled.NextRow(next + 1))
        takeRow(next);
    QImage picture = sampled.Upright();
    const QSize gathered = picture.size();
    return {std::move(picture), gathered, plan.gather.stretched, !plan.gather.part.isNull()};
}

// The bitmaps that this reader reads itself row by row; Qt's reader reads the others whole.
class BmpReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FSource = source;
        FLayout = ReadLayout(source.path);
        if (!FLayout) {
            if (const std::optional<QString> kind = UnreadKind(source.path))
                throw PictureError::Unsupported(source.fileName, *kind);
            FQt = HasFileHeader(source.path)
                      ? MakeQtReader()
                      : MakeQtReaderOf(WithFileHeader(source.path, source.fileName));
            return FQt->ReadHeader(source);
        }
        PictureHeader header;
        header.stored = QSize(FLayout->width, FLayout->height);
        header.streams = true;
        if (FLayout->runLength) {
            // Runs and moves may stand for any number of pixels: the file holds at least the
            // palette and a record, and the row of indices is held to the limit of buffers.
            header.leastFileBytes = FLayout->dataOffset + 2;
            header.bufferBytes = qint64{FLayout->width} * qint64{sizeof(quint16)};
        } else {
            header.leastFileBytes = PictureEnd(*FLayout);
        }
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        if (FQt)
            return FQt->Decode(plan);
        const PictureFile file = OpenSourceFile(FSource.path, FSource.fileName);
        return FLayout->runLength ? DecodeRunLength(*FLayout, plan, file, FSource.fileName)
                                  : DecodeRows(*FLayout, plan, file, FSource.fileName);
    }

private:
    PictureSource FSource;
    std::optional<Layout> FLayout;
    std::unique_ptr<PictureReader> FQt;
};

} // namespace

bool ReadsBmpItself(const QString& path)
{
    return ReadLayout(path).has_value();
}

std::unique_ptr<PictureReader> MakeBmpReader()
{
    return std::make_unique<BmpReader>();
}

} // namespace tavolux
