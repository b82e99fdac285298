#include "imaging/formats/metafile/DibPixels.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/core/PictureLoader.h"
#include "imaging/formats/bmp/DibHeader.h"
#include "imaging/formats/bmp/DibRunLength.h"
#include "imaging/formats/jpeg/JpegPictureDecoder.h"
#include "imaging/formats/png/PngPictureDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace tavolux {

namespace {

// The header, once it is known to fit the bitmap's parts and to be of a layout that GDI draws,
// and the palette of a bitmap of up to 8 bits a pixel.
struct Header
{
    DibHeader dib;
    std::vector<QRgb> palette;
};

std::optional<Header> ReadHeader(QByteArrayView info, const std::vector<QRgb>* selectedPalette)
{
    const std::optional<DibHeader> dib = ReadDibHeader(info);
    // GDI takes the oldest header and the 40-byte one and its successors, but not OS/2's short
    // one, which only bitmap files have.
    if (!dib || dib->headerBytes == ShortOs2DibHeaderBytes)
        return std::nullopt;
    const int bits = dib->bitsPerPixel;
    const bool drawn = [&] {
        switch (dib->compression) {
        case DibCompression::None:
            return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
        case DibCompression::Rle8:
            return bits == 8 && dib->height > 0;
        case DibCompression::Rle4:
            return bits == 4 && dib->height > 0;
        case DibCompression::BitFields:
        case DibCompression::AlphaBitFields:
            return dib->HasBitFields() && (bits == 16 || bits == 32);
        case DibCompression::Jpeg:
        case DibCompression::Png:
            return true;
        default:
            return false;
        }
    }();
    if (!drawn)
        return std::nullopt;
    return Header{*dib, ReadDibPalette(*dib, info, selectedPalette)};
}

// The rows of the band, or all of them, into the picture; the rows outside the band stay
// transparent.
QImage ReadUncompressed(const Header& header, QByteArrayView bits, const DibBand& band,
                        QImage& picture)
{
    const DibHeader& dib = header.dib;
    const int width = picture.width();
    const int height = picture.height();
    const int depth = dib.bitsPerPixel;
    const qint64 stride = dib.Stride();
    if (stride * band.count > bits.size())
        return {};
    if (band.count < height)
        picture.fill(Qt::transparent);
    for (qint64 stored = 0; stored < band.count; ++stored) {
        const auto* row = reinterpret_cast<const uchar*>(bits.data()) + stored * stride;
        const qint64 fromTop = dib.height > 0 ? height - 1 - band.first - stored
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
            out[x] = qRgba(dib.red.Of(value, 0), dib.green.Of(value, 0), dib.blue.Of(value, 0),
                           dib.alpha.Of(value, 255));
        }
    }
    return picture;
}

// Run-length data, whose rows are stored bottom-up. What the runs leave out stays transparent,
// as GDI leaves what is drawn below.
QImage ReadRunLength(const Header& header, QByteArrayView bits, QImage& picture)
{
    std::vector<QRgb> colours = header.palette;
    colours.resize(DibRunLength::Skipped + 1, qRgba(0, 0, 0, 0));
    colours[DibRunLength::Skipped] = qRgba(0, 0, 0, 0);
    qsizetype at = 0;
    DibRunLength runs(header.dib.compression == DibCompression::Rle4 ? DibRunLength::Kind::Rle4
                                                                     : DibRunLength::Kind::Rle8,
                      [&](uchar* into, qsizetype most) {
                          const qsizetype count = std::min(most, bits.size() - at);
                          std::memcpy(into, bits.data() + at, std::size_t(count));
                          at += count;
                          return count;
                      });
    const int width = picture.width();
    const int height = picture.height();
    std::vector<quint16> row(static_cast<std::size_t>(width));
    for (int stored = 0; stored < height; ++stored) {
        runs.DecodeRow(row);
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(height - 1 - stored));
        for (int x = 0; x < width; ++x)
            out[x] = colours[row[std::size_t(x)]];
    }
    return picture;
}

// A JPEG or PNG payload goes through the reader of its own format, with its own limits, and is
// stretched while it is read to the size that the bitmap's header declares, which has been held to
// the budget; a payload that is itself over the budget is refused before it is decoded.
QImage ReadPayload(const DibHeader& header, QByteArrayView bits, DibAlpha alpha, qint64 pixelsLeft,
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
        header.compression == DibCompression::Jpeg ? MakeJpegReader() : MakePngReader();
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
    std::optional<Header> header = ReadHeader(dib.info, dib.selectedPalette);
    if (!header || header->dib.width <= 0 || header->dib.height == 0)
        return {};
    DibHeader& layout = header->dib;
    if (alpha == DibAlpha::Ignored)
        layout.alpha = BitFieldChannel();
    const qint64 width = layout.width;
    const qint64 height = qAbs(layout.height);
    const quint32 compression = layout.compression;
    const bool rows = compression == DibCompression::None || layout.HasBitFields();
    DibBand band{0, height};
    if (rows && dib.band) {
        if (dib.band->first < 0 || dib.band->first >= height || dib.band->count <= 0)
            return {};
        band = {dib.band->first, std::min(dib.band->count, height - dib.band->first)};
    }
    // Uncompressed rows must all be there: a record too short for its bitmap is damaged, not
    // too large.
    if (rows && layout.Stride() > dib.bits.size() / band.count)
        return {};
    // A payload's own size is held to what was left before its declared size is charged.
    const qint64 pixelsLeft = budget.Left(DecodeBudget::Work::MetafileBitmapPixels);
    if (!budget.Charge(DecodeBudget::Work::MetafileBitmapPixels, width * height))
        throw BitmapsTooLarge(width, height, fileName);
    if (compression == DibCompression::Jpeg || compression == DibCompression::Png)
        return ReadPayload(layout, dib.bits, alpha, pixelsLeft, fileName);
    QImage picture = PictureLimits::AllocatePicture(QSize(int(width), int(height)),
                                                    QImage::Format_ARGB32, fileName);
    if (compression == DibCompression::Rle8 || compression == DibCompression::Rle4)
        return ReadRunLength(*header, dib.bits, picture);
    return ReadUncompressed(*header, dib.bits, band, picture);
}

} // namespace tavolux
