#include "imaging/formats/bmp/BmpPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/core/SampledPicture.h"
#include "imaging/formats/bmp/BitFieldChannel.h"
#include "imaging/formats/qt/QtPictureDecoder.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <limits>
#include <new>
#include <optional>
#include <vector>

namespace tavolux {

namespace {

constexpr int FileHeaderBytes = 14;
constexpr quint32 CoreHeaderBytes = 12;
// OS/2 2.x's header may stop after its bits per pixel; the fields it leaves out are 0.
constexpr quint32 ShortOs2HeaderBytes = 16;
constexpr quint32 InfoHeaderBytes = 40;
constexpr quint32 Os2HeaderBytes = 64;
constexpr quint32 Uncompressed = 0;
constexpr quint32 BitFields = 3;
constexpr quint32 AlphaBitFields = 6;

// Where the rows of a bitmap lie and how to read their pixels.
struct Layout
{
    int width;
    int height;
    bool bottomUp;
    int bitsPerPixel;
    std::array<BitFieldChannel, 3> channels; // red, green, blue
    std::vector<QRgb> palette;
    qint64 dataOffset;
    qint64 stride;
};

bool IsKnownHeaderSize(quint32 bytes)
{
    return bytes == CoreHeaderBytes || bytes == ShortOs2HeaderBytes || bytes == InfoHeaderBytes ||
           bytes == 52 || bytes == 56 || bytes == Os2HeaderBytes || bytes == 108 || bytes == 124;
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
    if (headerBytes == InfoHeaderBytes &&
        (compression == BitFields || compression == AlphaBitFields))
        bytes += compression == AlphaBitFields ? 16 : 12;
    const int entryBytes = headerBytes == CoreHeaderBytes ? 3 : 4;
    if (coloursUsed > 0)
        bytes += qint64{coloursUsed} * entryBytes;
    else if (bits >= 1 && bits <= 8)
        bytes += (qint64{1} << bits) * entryBytes;
    return bytes;
}

// A 32-bit field of an information header; 0 past the end of a short one, which leaves it out.
quint32 HeaderField(const uchar* header, quint32 headerBytes, int offset)
{
    return quint32(offset) + 4 <= headerBytes ? qFromLittleEndian<quint32>(header + offset) : 0;
}

// The tables that a header states for itself: its bit fields, and a palette of the colours that
// it says it uses, if its pixels can index that many. The oldest header states none.
qint64 StatedTablesBytes(quint32 headerBytes, quint32 compression, int bits, quint32 coloursUsed)
{
    if (headerBytes == CoreHeaderBytes)
        return 0;
    const quint32 most = bits >= 1 && bits <= 8 ? quint32{1} << bits : 256;
    return TablesBytes(headerBytes, compression, 0, coloursUsed <= most ? coloursUsed : 0);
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
    if (!infoAt || head.size() < *infoAt + 4)
        return std::nullopt;
    const int at = *infoAt;
    const auto bytes = reinterpret_cast<const uchar*>(head.constData());
    const auto u16 = [&](int offset) { return qFromLittleEndian<quint16>(bytes + at + offset); };
    const auto u32 = [&](int offset) { return qFromLittleEndian<quint32>(bytes + at + offset); };
    const quint32 headerBytes = u32(0);
    const bool core = headerBytes == CoreHeaderBytes;
    if (!IsKnownHeaderSize(headerBytes) || head.size() < at + qsizetype(headerBytes))
        return std::nullopt;
    const auto field = [&](int offset) { return HeaderField(bytes + at, headerBytes, offset); };

    Layout layout{};
    qint64 height = 0;
    quint32 compression = Uncompressed;
    quint32 coloursUsed = 0;
    if (core) {
        layout.width = u16(4);
        height = u16(6);
        layout.bitsPerPixel = u16(10);
    } else {
        layout.width = qint32(u32(4));
        height = qint32(u32(8));
        layout.bitsPerPixel = u16(14);
        compression = field(16);
        coloursUsed = field(32);
    }
    // A bitmap without a file header has its pixels right after the tables. The file header's
    // offset is taken, as a bitmap of the oldest header tells its palette's length by it alone,
    // but never one inside the tables that the header states: some writers give the offset of a
    // palette that they then write all the same, and no pixel can lie within it.
    const qint64 tablesEnd =
        at + headerBytes + TablesBytes(headerBytes, compression, layout.bitsPerPixel, coloursUsed);
    const qint64 statedTablesEnd =
        at + headerBytes +
        StatedTablesBytes(headerBytes, compression, layout.bitsPerPixel, coloursUsed);
    layout.dataOffset =
        at == FileHeaderBytes
            ? std::max(qint64{qFromLittleEndian<quint32>(bytes + 10)}, statedTablesEnd)
            : tablesEnd;
    const int bits = layout.bitsPerPixel;
    if (layout.width <= 0 || height == 0 || qAbs(height) > std::numeric_limits<int>::max() ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return std::nullopt;
    // OS/2's compression 3 is Huffman coding, not bit fields.
    const bool fields = (compression == BitFields || compression == AlphaBitFields) &&
                        headerBytes != Os2HeaderBytes && (bits == 16 || bits == 32);
    if (compression != Uncompressed && !fields)
        return std::nullopt;
    layout.bottomUp = height > 0;
    layout.height = int(qAbs(height));

    // The masks follow a 40-byte header, and are part of the longer ones. Bit fields are for 16
    // and 32 bits a pixel, which have no palette.
    if (fields) {
        if (head.size() < at + InfoHeaderBytes + 12)
            return std::nullopt;
        for (int c = 0; c < 3; ++c)
            layout.channels[std::size_t(c)] = BitFieldChannel(u32(int(InfoHeaderBytes) + 4 * c));
    } else if (bits == 16) {
        layout.channels = {BitFieldChannel(0x7c00), BitFieldChannel(0x03e0),
                           BitFieldChannel(0x001f)};
    } else {
        layout.channels = {BitFieldChannel(0xff0000), BitFieldChannel(0x00ff00),
                           BitFieldChannel(0x0000ff)};
    }

    if (bits <= 8) {
        const int paletteAt = at + int(headerBytes);
        const int entryBytes = core ? 3 : 4;
        qint64 entries = 1 << bits;
        if (coloursUsed > 0 && coloursUsed < entries)
            entries = coloursUsed;
        entries = std::min(entries, (std::min<qint64>(layout.dataOffset, head.size()) - paletteAt) /
                                        entryBytes);
        for (qint64 i = 0; i < entries; ++i) {
            const uchar* entry = bytes + paletteAt + i * entryBytes;
            layout.palette.push_back(qRgb(entry[2], entry[1], entry[0]));
        }
    }
    layout.stride = (qint64{layout.width} * bits + 31) / 32 * 4;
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
            const QRgb colour =
                index < int(layout.palette.size()) ? layout.palette[std::size_t(index)] : 0;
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
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(dib.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(dib.constData() + at); };
    if (!InfoHeaderAt(dib))
        return dib;
    const quint32 headerBytes = u32(0);
    if (dib.size() < qsizetype(headerBytes))
        return dib;
    const bool core = headerBytes == CoreHeaderBytes;
    const auto field = [&](int offset) {
        return HeaderField(reinterpret_cast<const uchar*>(dib.constData()), headerBytes, offset);
    };
    const qint64 tables = TablesBytes(headerBytes, core ? Uncompressed : field(16),
                                      core ? u16(10) : u16(14), core ? 0 : field(32));
    QByteArray header(FileHeaderBytes, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian(quint32(FileHeaderBytes + dib.size()), header.data() + 2);
    qToLittleEndian(quint32(FileHeaderBytes + headerBytes + tables), header.data() + 10);
    return header + dib;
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
            FQt = HasFileHeader(source.path)
                      ? MakeQtReader()
                      : MakeQtReaderOf(WithFileHeader(source.path, source.fileName));
            return FQt->ReadHeader(source);
        }
        PictureHeader header;
        header.stored = QSize(FLayout->width, FLayout->height);
        header.streams = true;
        header.leastFileBytes = PictureEnd(*FLayout);
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        if (FQt)
            return FQt->Decode(plan);
        const Layout& layout = *FLayout;
        const QString& fileName = FSource.fileName;
        const PictureFile file = OpenSourceFile(FSource.path, fileName);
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
            if (!SeekPictureFile(file.get(), layout.dataOffset + layout.stride * stored,
                                 SEEK_SET) ||
                std::fread(raw.data(), 1, raw.size(), file.get()) != raw.size())
                throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
            ConvertRow(layout, raw.data(), line.data());
            sampled.TakeRow(row, line.data());
        }
        QImage picture = sampled.Upright();
        const QSize gathered = picture.size();
        return {std::move(picture), gathered, plan.gather.stretched, !plan.gather.part.isNull()};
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
