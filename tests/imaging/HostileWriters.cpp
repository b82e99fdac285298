#include "tests/imaging/HostileWriters.h"

#include "tests/imaging/HandMadeFiles.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <zlib.h>

namespace tavolux::test {

namespace {

// A PNG-style chunk: length, type, data and the checksum of type and data.
QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray typed = QByteArray(type, 4) + data;
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), typed.size());
    return Written(QDataStream::BigEndian, [&](QDataStream& out) {
        out << quint32(data.size());
        out.writeRawData(typed.constData(), int(typed.size()));
        out << crc;
    });
}

// colourType: 0 grey, 2 RGB; 8 bits a sample.
QByteArray Ihdr(quint32 width, quint32 height, quint8 colourType = 0)
{
    return Chunk("IHDR", Written(QDataStream::BigEndian, [&](QDataStream& out) {
                     out << width << height << quint8(8) << colourType << quint8(0) << quint8(0)
                         << quint8(0);
                 }));
}

// Gives a zlib stream, the form both PNG image data and TIFF compression 8 expect. compress2()
// takes the buffer's capacity in `size` and leaves the packed length there, hence the resize
// afterwards.
QByteArray Deflated(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 9);
    packed.resize(qsizetype(size));
    return packed;
}

// The enumerators are the type codes TIFF stores in a directory entry; a Short takes two bytes a
// value, a Long four.
enum TiffType : quint16
{
    Short = 3,
    Long = 4,
};

struct TiffTag
{
    quint16 tag;
    TiffType type;
    // Held as 32 bits whatever the type; LittleEndianTiff() narrows them to 16 when the type is
    // Short.
    QList<quint32> values;
};

// Where a TIFF written by LittleEndianTiff() keeps its data.
constexpr quint32 TiffDataAt = 8;

// A little-endian TIFF of one directory of the given tags, `data` at TiffDataAt.
QByteArray LittleEndianTiff(QList<TiffTag> tags, const QByteArray& data)
{
    std::ranges::sort(tags, {}, &TiffTag::tag);
    const quint32 directoryAt = TiffDataAt + quint32(data.size() + data.size() % 2);
    const quint32 valuesAt = directoryAt + 2 + quint32(tags.size()) * 12 + 4;
    QByteArray valuesElsewhere; // those that take more than the four bytes of their entry
    return Written(QDataStream::LittleEndian, [&](QDataStream& out) {
        out.writeRawData("II", 2);
        out << quint16(42) << directoryAt;
        out.writeRawData(data.constData(), int(data.size()));
        if (data.size() % 2)
            out << quint8(0);
        out << quint16(tags.size());
        for (const TiffTag& t : tags) {
            const QByteArray values = Written(QDataStream::LittleEndian, [&](QDataStream& v) {
                for (const quint32 value : t.values) {
                    if (t.type == Short)
                        v << quint16(value);
                    else
                        v << value;
                }
            });
            out << t.tag << quint16(t.type) << quint32(t.values.size());
            if (values.size() <= 4) {
                out.writeRawData(values.leftJustified(4, '\0').constData(), 4);
            } else {
                out << quint32(valuesAt + valuesElsewhere.size());
                valuesElsewhere += values;
            }
        }
        out << quint32(0);
        out.writeRawData(valuesElsewhere.constData(), int(valuesElsewhere.size()));
    });
}

} // namespace

QByteArray JpegWithEmptyScans(const QByteArray& progressiveJpeg, int extraScans)
{
    // An AC refinement scan of component 1 (Ss 1, Se 63, Ah 1, Al 0) with no entropy-coded data.
    const QByteArray scan("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x10", 10);
    // The scans go in before the last end-of-image marker, which the input must contain; an
    // embedded thumbnail may hold an earlier one. Each scan adds ten bytes.
    QByteArray jpeg = progressiveJpeg;
    jpeg.insert(jpeg.lastIndexOf("\xFF\xD9"), scan.repeated(extraScans));
    return jpeg;
}

QByteArray PngWithHugeTextChunk()
{
    const QByteArray claim =
        Written(QDataStream::BigEndian, [](QDataStream& out) { out << quint32(0x7FFFFFFF); });
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + Ihdr(1, 1) + claim + "tEXtComment";
}

// `chunks` must be at least 3, for the header, data and end; 10 gives seven private chunks of 12
// bytes each. The lower-case first letter of their type marks them as ones a decoder may skip.
QByteArray PngWithChunks(int chunks)
{
    const QByteArray greyPixel("\0\x80", 2); // a row of one pixel, unfiltered
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + Ihdr(1, 1) +
           Chunk("prVt", {}).repeated(chunks - 3) + Chunk("IDAT", Deflated(greyPixel)) +
           Chunk("IEND", {});
}

QByteArray IcoHoldingPngs(const QList<QByteArray>& pngs, int entriesEach)
{
    return Written(QDataStream::LittleEndian, [&](QDataStream& out) {
        out << quint16(0) << quint16(1) << quint16(pngs.size() * entriesEach);
        quint32 offset = 6 + 16 * quint32(pngs.size() * entriesEach);
        for (const QByteArray& png : pngs) {
            for (int i = 0; i < entriesEach; ++i)
                out << quint8(1) << quint8(1) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
                    << quint32(png.size()) << offset;
            offset += quint32(png.size());
        }
        for (const QByteArray& png : pngs)
            out.writeRawData(png.constData(), int(png.size()));
    });
}

QByteArray MngWithInnerImage(int frame, int inner)
{
    const QByteArray mhdr = Written(QDataStream::BigEndian, [&](QDataStream& out) {
        out << quint32(frame) << quint32(frame) << quint32(1) << quint32(1) << quint32(1)
            << quint32(0) << quint32(0) << quint32(0);
    });
    // One grey row of the inner image's width; the rest of its rows are missing.
    const QByteArray row = QByteArray(1 + inner, '\0');
    return QByteArray("\x8AMNG\r\n\x1A\n", 8) + Chunk("MHDR", mhdr) + Ihdr(inner, inner) +
           Chunk("IDAT", Deflated(row)) + Chunk("IEND", {}) + Chunk("MEND", {});
}

QByteArray DeflatedTiff(QSize size)
{
    // The cast keeps the product out of int: 50000 x 50000 is already too much for it. The
    // unpacked pixels are held here in full before deflating, so the writer needs that memory too.
    const QByteArray strip = Deflated(QByteArray(qsizetype(size.width()) * size.height(), '\x80'));
    const auto width = quint32(size.width());
    const auto height = quint32(size.height());
    return LittleEndianTiff({{256, Long, {width}},                  // image width
                             {257, Long, {height}},                 // image length
                             {258, Short, {8}},                     // bits per sample
                             {259, Short, {8}},                     // deflate
                             {262, Short, {1}},                     // black is zero
                             {273, Long, {TiffDataAt}},             // strip offsets
                             {277, Short, {1}},                     // samples per pixel
                             {278, Long, {height}},                 // rows per strip
                             {279, Long, {quint32(strip.size())}}}, // strip byte counts
                            strip);
}

QByteArray GreyTiffRow(const QByteArray& samples, int bits, int sampleFormat)
{
    const auto width = quint32(samples.size() * 8 / bits);
    return LittleEndianTiff({{256, Long, {width}},                   // image width
                             {257, Long, {1}},                       // image length
                             {258, Short, {quint32(bits)}},          // bits per sample
                             {259, Short, {1}},                      // uncompressed
                             {262, Short, {1}},                      // black is zero
                             {273, Long, {TiffDataAt}},              // strip offsets
                             {277, Short, {1}},                      // samples per pixel
                             {278, Long, {1}},                       // rows per strip
                             {279, Long, {quint32(samples.size())}}, // strip byte counts
                             {339, Short, {quint32(sampleFormat)}}}, // sample format
                            samples);
}

// `pixels` should hold width x height entries, since strip sizes come from its length and not from
// `size`.
QByteArray RgbTiffClaimingAlpha(QSize size, const QList<QRgb>& pixels, bool planar)
{
    const auto width = quint32(size.width());
    const auto height = quint32(size.height());
    const std::initializer_list<int (*)(QRgb)> channels = {qRed, qGreen, qBlue};
    QByteArray data;
    if (planar) {
        for (const auto channel : channels)
            for (const QRgb pixel : pixels)
                data += char(channel(pixel));
    } else {
        for (const QRgb pixel : pixels)
            for (const auto channel : channels)
                data += char(channel(pixel));
    }
    const quint32 plane = quint32(pixels.size());
    // For two pixels, planar data has strips at 8, 10 and 12 of 2 bytes each; interleaved data has
    // one strip at 8 of 6 bytes.
    const QList<quint32> offsets =
        planar ? QList<quint32>{TiffDataAt, TiffDataAt + plane, TiffDataAt + 2 * plane}
               : QList<quint32>{TiffDataAt};
    const QList<quint32> counts =
        planar ? QList<quint32>{plane, plane, plane} : QList<quint32>{3 * plane};
    return LittleEndianTiff({{256, Long, {width}},             // image width
                             {257, Long, {height}},            // image length
                             {258, Short, {8, 8, 8}},          // bits per sample
                             {259, Short, {1}},                // uncompressed
                             {262, Short, {2}},                // RGB
                             {273, Long, offsets},             // strip offsets
                             {277, Short, {3}},                // samples per pixel
                             {278, Long, {height}},            // rows per strip
                             {279, Long, counts},              // strip byte counts
                             {284, Short, {planar ? 2u : 1u}}, // planar configuration
                             {338, Short, {2}}},               // extra samples: unassociated alpha
                            data);
}

QByteArray TiledTiff(QSize size, QSize tile)
{
    // The byte count tag states these 16 bytes truthfully, while even a 16 x 16 RGB tile would
    // need 768. With a single offset listed, the tile must be at least as large as the picture.
    const QByteArray data(16, '\x80');
    return LittleEndianTiff({{256, Long, {quint32(size.width())}},  // image width
                             {257, Long, {quint32(size.height())}}, // image length
                             {258, Short, {8, 8, 8}},               // bits per sample
                             {259, Short, {1}},                     // uncompressed
                             {262, Short, {2}},                     // RGB
                             {277, Short, {3}},                     // samples per pixel
                             {322, Long, {quint32(tile.width())}},  // tile width
                             {323, Long, {quint32(tile.height())}}, // tile length
                             {324, Long, {TiffDataAt}},             // tile offsets
                             {325, Long, {quint32(data.size())}}},  // tile byte counts
                            data);
}

QByteArray J2kHeaderOnly(QSize size)
{
    return Written(QDataStream::BigEndian, [&](QDataStream& out) {
        out << quint16(0xFF4F);                             // start of code stream
        out << quint16(0xFF51) << quint16(41) << quint16(0) // image and tile size
            << quint32(size.width()) << quint32(size.height()) << quint32(0) << quint32(0)
            << quint32(size.width()) << quint32(size.height()) << quint32(0) << quint32(0)
            << quint16(1) << quint8(7) << quint8(1) << quint8(1);
        out << quint16(0xFF52) << quint16(12) << quint8(0) << quint8(0) << quint16(1) << quint8(0)
            << quint8(0) << quint8(4) << quint8(4) << quint8(0) << quint8(1);
        out << quint16(0xFF5C) << quint16(4) << quint8(0x40) << quint8(0x48);
        out << quint16(0xFF90) << quint16(10) << quint16(0) << quint32(15) << quint8(0)
            << quint8(1); // one tile part, whose one packet is empty
        out << quint16(0xFF93) << quint8(0) << quint16(0xFFD9);
    });
}

QByteArray DdsHeaderOnly(QSize size)
{
    return Written(QDataStream::LittleEndian, [&](QDataStream& out) {
        out.writeRawData("DDS ", 4);
        out << quint32(124) << quint32(0x1007) << quint32(size.height()) << quint32(size.width())
            << quint32(size.width() * size.height() / 2) << quint32(0) << quint32(1);
        for (int i = 0; i < 11; ++i)
            out << quint32(0);
        out << quint32(32) << quint32(4);
        out.writeRawData("DXT1", 4);
        for (int i = 0; i < 5; ++i)
            out << quint32(0);
        out << quint32(0x1000) << quint32(0) << quint32(0) << quint32(0) << quint32(0);
    });
}

QByteArray RgbPng(const QImage& picture, const QByteArray& exif)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray rows;
    for (int y = 0; y < rgb.height(); ++y) {
        rows.append('\0'); // no filter
        // Copied row by row because QImage pads scan lines to four bytes: a row 5 pixels wide has
        // 15 bytes of samples in a line of 16.
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                    qsizetype(rgb.width()) * 3);
    }
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + Ihdr(rgb.width(), rgb.height(), 2);
    if (!exif.isEmpty())
        png += Chunk("eXIf", exif);
    return png + Chunk("IDAT", Deflated(rows)) + Chunk("IEND", {});
}

} // namespace tavolux::test
