#include "tests/imaging/HostileWriters.h"

#include <QDataStream>
#include <QIODevice>
#include <functional>
#include <zlib.h>

namespace tavolux::test {

namespace {

QByteArray Write(QDataStream::ByteOrder order, const std::function<void(QDataStream&)>& body)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(order);
    body(out);
    return bytes;
}

// A PNG-style chunk: length, type, data and the checksum of type and data.
QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray typed = QByteArray(type, 4) + data;
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), typed.size());
    return Write(QDataStream::BigEndian, [&](QDataStream& out) {
        out << quint32(data.size());
        out.writeRawData(typed.constData(), int(typed.size()));
        out << crc;
    });
}

// colourType: 0 grey, 2 RGB; 8 bits a sample.
QByteArray Ihdr(quint32 width, quint32 height, quint8 colourType = 0)
{
    return Chunk("IHDR", Write(QDataStream::BigEndian, [&](QDataStream& out) {
                     out << width << height << quint8(8) << colourType << quint8(0) << quint8(0)
                         << quint8(0);
                 }));
}

QByteArray Deflated(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 9);
    packed.resize(qsizetype(size));
    return packed;
}

} // namespace

QByteArray JpegWithEmptyScans(const QByteArray& progressiveJpeg, int extraScans)
{
    // An AC refinement scan of component 1 (Ss 1, Se 63, Ah 1, Al 0) with no entropy-coded data.
    const QByteArray scan("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x10", 10);
    QByteArray jpeg = progressiveJpeg;
    jpeg.insert(jpeg.lastIndexOf("\xFF\xD9"), scan.repeated(extraScans));
    return jpeg;
}

QByteArray PngWithHugeTextChunk()
{
    const QByteArray claim =
        Write(QDataStream::BigEndian, [](QDataStream& out) { out << quint32(0x7FFFFFFF); });
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + Ihdr(1, 1) + claim + "tEXtComment";
}

QByteArray IcoHoldingPng(const QByteArray& png)
{
    return Write(QDataStream::LittleEndian,
                 [&](QDataStream& out) {
                     out << quint16(0) << quint16(1) << quint16(1);
                     out << quint8(16) << quint8(16) << quint8(0) << quint8(0) << quint16(1)
                         << quint16(32) << quint32(png.size()) << quint32(22);
                 }) +
           png;
}

QByteArray MngWithInnerImage(int frame, int inner)
{
    const QByteArray mhdr = Write(QDataStream::BigEndian, [&](QDataStream& out) {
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
    const QByteArray strip = Deflated(QByteArray(qsizetype(size.width()) * size.height(), '\x80'));
    return Write(QDataStream::LittleEndian, [&](QDataStream& out) {
        constexpr quint32 firstIfd = 8;
        constexpr quint16 entries = 9;
        const quint32 stripOffset = firstIfd + 2 + entries * 12 + 4;
        out.writeRawData("II", 2);
        out << quint16(42) << firstIfd << entries;
        const auto entry = [&](quint16 tag, quint16 type, quint32 value) {
            out << tag << type << quint32(1);
            if (type == 3)
                out << quint16(value) << quint16(0);
            else
                out << value;
        };
        entry(256, 4, quint32(size.width()));  // image width
        entry(257, 4, quint32(size.height())); // image length
        entry(258, 3, 8);                      // bits per sample
        entry(259, 3, 8);                      // deflate
        entry(262, 3, 1);                      // black is zero
        entry(273, 4, stripOffset);
        entry(277, 3, 1); // samples per pixel
        entry(278, 4, quint32(size.height()));
        entry(279, 4, quint32(strip.size()));
        out << quint32(0);
        out.writeRawData(strip.constData(), int(strip.size()));
    });
}

QByteArray J2kHeaderOnly(QSize size)
{
    return Write(QDataStream::BigEndian, [&](QDataStream& out) {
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
    return Write(QDataStream::LittleEndian, [&](QDataStream& out) {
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
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                    qsizetype(rgb.width()) * 3);
    }
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + Ihdr(rgb.width(), rgb.height(), 2);
    if (!exif.isEmpty())
        png += Chunk("eXIf", exif);
    return png + Chunk("IDAT", Deflated(rows)) + Chunk("IEND", {});
}

QByteArray ExifWithOrientation(int orientation)
{
    return Write(QDataStream::BigEndian, [&](QDataStream& out) {
        out.writeRawData("MM", 2);
        out << quint16(42) << quint32(8); // the first directory follows the header
        out << quint16(1);                // one entry: the orientation, one short
        out << quint16(0x0112) << quint16(3) << quint32(1) << quint16(orientation) << quint16(0);
        out << quint32(0); // no further directory
    });
}

} // namespace tavolux::test
