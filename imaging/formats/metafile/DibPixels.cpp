#include "imaging/formats/metafile/DibPixels.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/core/PictureLoader.h"
#include "imaging/formats/bmp/BitFieldChannel.h"
#include "imaging/formats/jpeg/JpegPictureDecoder.h"
#include "imaging/formats/png/PngPictureDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>
#include <vector>

namespace tavolux {

namespace {

constexpr quint32 CoreHeaderBytes = 12;
constexpr quint32 InfoHeaderBytes = 40;

enum Compression : quint32
{
    Uncompressed = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    Jpeg = 4,
    Png = 5,
    AlphaBitFields = 6,
};

// What the header says, once it is known to fit the bitmap's parts.
struct Header
{
    qint64 width = 0;
    qint64 height = 0; // negative for rows stored top-down
    int bitsPerPixel = 0;
    quint32 compression = Uncompressed;
    BitFieldChannel red, green, blue, alpha;
    std::vector<QRgb> palette;
};

quint32 U32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 U16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

bool ReadHeader(QByteArrayView info, const std::vector<QRgb>* selectedPalette, Header& header)
{
    if (info.size() < 4)
        return false;
    const quint32 size = U32(info, 0);
    if (size < CoreHeaderBytes || size > quint32(info.size()))
        return false;
    qsizetype paletteAt = size;
    int entryBytes = 4;
    quint32 coloursUsed = 0;
    if (size == CoreHeaderBytes) {
        header.width = U16(info, 4);
        header.height = U16(info, 6);
        header.bitsPerPixel = U16(info, 10);
        entryBytes = 3;
    } else if (size >= InfoHeaderBytes) {
        header.width = qint32(U32(info, 4));
        header.height = qint32(U32(info, 8));
        header.bitsPerPixel = U16(info, 14);
        header.compression = U32(info, 16);
        coloursUsed = U32(info, 32);
    } else {
        return false;
    }

    const int bits = header.bitsPerPixel;
    const bool fields = header.compression == BitFields || header.compression == AlphaBitFields;
    if (fields) {
        // The masks follow a 40-byte header, and are part of the longer ones.
        const qsizetype masksAt = size == InfoHeaderBytes ? InfoHeaderBytes : 40;
        const int masks = header.compression == AlphaBitFields || size >= 56 ? 4 : 3;
        if (masksAt + 4 * masks > info.size() || (bits != 16 && bits != 32))
            return false;
        header.red = BitFieldChannel(U32(info, masksAt));
        header.green = BitFieldChannel(U32(info, masksAt + 4));
        header.blue = BitFieldChannel(U32(info, masksAt + 8));
        if (masks == 4)
            header.alpha = BitFieldChannel(U32(info, masksAt + 12));
        if (size == InfoHeaderBytes)
            paletteAt += 4 * masks;
    } else if (bits == 16) {
        header.red = BitFieldChannel(0x7C00);
        header.green = BitFieldChannel(0x03E0);
        header.blue = BitFieldChannel(0x001F);
    } else if (bits == 24 || bits == 32) {
        header.red = BitFieldChannel(0xFF0000);
        header.green = BitFieldChannel(0xFF00);
        header.blue = BitFieldChannel(0xFF);
        if (bits == 32)
            header.alpha = BitFieldChannel(0xFF000000);
    }

    if (bits <= 8) {
        // A table longer than the indices can reach holds nothing more that can be shown.
        const qint64 entries = coloursUsed == 0 || coloursUsed > (1u << bits) ? qint64(1) << bits
                                                                              : qint64(coloursUsed);
        if (selectedPalette)
            entryBytes = 2;
        const qint64 fitting = std::min(entries, (info.size() - paletteAt) / entryBytes);
        for (qint64 i = 0; i < fitting; ++i) {
            const qsizetype at = paletteAt + i * entryBytes;
            if (selectedPalette) {
                // An index past the palette's end wraps around rather than reading past it.
                header.palette.push_back(
                    (*selectedPalette)[U16(info, at) % selectedPalette->size()]);
                continue;
            }
            const auto* entry = reinterpret_cast<const uchar*>(info.data()) + at;
            header.palette.push_back(qRgb(entry[2], entry[1], entry[0]));
        }
        header.palette.resize(size_t(1) << bits, qRgb(0, 0, 0));
    }

    switch (header.compression) {
    case Uncompressed:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case Rle8:
        return bits == 8 && header.height > 0;
    case Rle4:
        return bits == 4 && header.height > 0;
    case BitFields:
    case AlphaBitFields:
    case Jpeg:
    case Png:
        return true;
    default:
        return false;
    }
}

// Rows stored bottom-up are turned upright as they are written.
int RowOf(const Header& header, qint64 stored, int height)
{
    return header.height > 0 ? height - 1 - int(stored) : int(stored);
}

// The rows of the band, or all of them, into the picture; the rows outside the band stay
// transparent.
QImage ReadUncompressed(const Header& header, QByteArrayView bits, const DibBand& band,
                        QImage& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    const int depth = header.bitsPerPixel;
    const qint64 stride = (qint64(width) * depth + 31) / 32 * 4;
    if (stride * band.count > bits.size())
        return {};
    if (band.count < height)
        picture.fill(Qt::transparent);
    for (qint64 stored = 0; stored < band.count; ++stored) {
        const auto* row = reinterpret_cast<const uchar*>(bits.data()) + stored * stride;
        const qint64 fromTop = header.height > 0 ? height - 1 - band.first - stored
                                                 : height - band.first - band.count + stored;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(int(fromTop)));
        for (int x = 0; x < width; ++x) {
            if (depth <= 8) {
                const qint64 bit = qint64(x) * depth;
                const int index = (row[bit / 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1);
                out[x] = header.palette[size_t(index)];
                continue;
            }
            quint32 value = 0;
            for (int byte = 0; byte < depth / 8; ++byte)
                value |= quint32(row[x * (depth / 8) + byte]) << (8 * byte);
            out[x] = qRgba(header.red.Of(value, 0), header.green.Of(value, 0),
                           header.blue.Of(value, 0), header.alpha.Of(value, 255));
        }
    }
    return picture;
}

// Run-length data: pairs of (count, index) or escapes (end of line, end of bitmap, a move, a
// literal run). What the runs leave out stays transparent; a run that goes past the data or the
// picture ends the bitmap there.
QImage ReadRunLength(const Header& header, QByteArrayView bits, QImage& picture)
{
    picture.fill(Qt::transparent);
    const bool nibbles = header.compression == Rle4;
    const auto* data = reinterpret_cast<const uchar*>(bits.data());
    const qsizetype size = bits.size();
    const int width = picture.width();
    const int height = picture.height();
    qint64 x = 0;
    qint64 stored = 0;
    const auto put = [&](int index) {
        if (x < width && stored < height)
            reinterpret_cast<QRgb*>(picture.scanLine(RowOf(header, stored, height)))[x] =
                header.palette[size_t(index)];
        ++x;
    };
    qsizetype at = 0;
    while (at + 2 <= size && stored < height) {
        const int count = data[at];
        const int value = data[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(nibbles ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
        } else if (value == 0) {
            x = 0;
            ++stored;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (at + 2 > size)
                break;
            x += data[at];
            stored += data[at + 1];
            at += 2;
        } else {
            const qsizetype bytes = nibbles ? (value + 1) / 2 : value;
            if (at + bytes > size)
                break;
            for (int i = 0; i < value; ++i)
                put(nibbles ? (i % 2 == 0 ? data[at + i / 2] >> 4 : data[at + i / 2] & 15)
                            : data[at + i]);
            at += (bytes + 1) / 2 * 2; // literal runs are padded to 16 bits
        }
    }
    return picture;
}

// A JPEG or PNG payload goes through the reader of its own format, with its own limits, and is
// stretched while it is read to the size that the bitmap's header declares, which has been held to
// the budget; a payload that is itself over the budget is refused before it is decoded.
QImage ReadPayload(const Header& header, QByteArrayView bits, DibAlpha alpha, qint64 pixelsLeft,
                   const QString& fileName)
{
    QTemporaryDir dir;
    // Named as the metafile, so that the reader's reasons name the file the player chose.
    const QString path = dir.filePath(fileName);
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(bits.data(), bits.size()) != bits.size() || !file.flush())
        throw PictureError::CannotRead(
            fileName, PictureError::tr("no room for a picture inside the metafile"));
    file.close();
    const QSize declared(int(header.width), int(qAbs(header.height)));
    PictureTarget target;
    target.size = [&](int width, int height) -> std::optional<QSize> {
        if (width > 0 && height > pixelsLeft / width)
            throw BitmapsTooLarge(width, height, fileName);
        return declared;
    };
    const std::unique_ptr<PictureReader> reader =
        header.compression == Jpeg ? MakeJpegReader() : MakePngReader();
    const DecodedPicture decoded = DecodeWithReader(*reader, path, {}, target);
    QImage picture = decoded.image.convertToFormat(QImage::Format_ARGB32);
    if (alpha == DibAlpha::Ignored)
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                row[x] |= 0xFF000000;
        }
    return picture;
}

} // namespace

PictureError BitmapsTooLarge(qint64 width, qint64 height, const QString& fileName)
{
    return PictureError::CannotRead(
        fileName, PictureError::tr("a picture inside the metafile is too large: %1 x %2 pixels; "
                                   "the pictures inside a metafile are loaded whole, up to %L3 "
                                   "megapixels in all")
                      .arg(width)
                      .arg(height)
                      .arg(PictureLimits::MaxMetafileBitmapPixels / 1'000'000));
}

QImage DecodeDib(DibParts dib, DibAlpha alpha, DecodeBudget& budget, const QString& fileName)
{
    Header header;
    if (!ReadHeader(dib.info, dib.selectedPalette, header) || header.width <= 0 ||
        header.height == 0)
        return {};
    if (alpha == DibAlpha::Ignored)
        header.alpha = BitFieldChannel();
    const qint64 height = qAbs(header.height);
    const bool rows = header.compression == Uncompressed || header.compression == BitFields ||
                      header.compression == AlphaBitFields;
    DibBand band{0, height};
    if (rows && dib.band) {
        if (dib.band->first < 0 || dib.band->first >= height || dib.band->count <= 0)
            return {};
        band = {dib.band->first, std::min(dib.band->count, height - dib.band->first)};
    }
    // Uncompressed rows must all be there: a record too short for its bitmap is damaged, not
    // too large.
    if (rows && (header.width * header.bitsPerPixel + 31) / 32 * 4 > dib.bits.size() / band.count)
        return {};
    // A payload's own size is held to what was left before its declared size is charged.
    const qint64 pixelsLeft = budget.Left(DecodeBudget::Work::MetafileBitmapPixels);
    if (!budget.Charge(DecodeBudget::Work::MetafileBitmapPixels, header.width * height))
        throw BitmapsTooLarge(header.width, height, fileName);
    if (header.compression == Jpeg || header.compression == Png)
        return ReadPayload(header, dib.bits, alpha, pixelsLeft, fileName);
    QImage picture = PictureLimits::AllocatePicture(QSize(int(header.width), int(height)),
                                                    QImage::Format_ARGB32, fileName);
    if (header.compression == Rle8 || header.compression == Rle4)
        return ReadRunLength(header, dib.bits, picture);
    return ReadUncompressed(header, dib.bits, band, picture);
}

} // namespace tavolux
