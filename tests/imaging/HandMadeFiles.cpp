/*
 * Composes small picture files in memory, field by field, and puts orientation data into JPEG and
 * PNG files already held as bytes. Integers go through Written, which fixes the byte order for a
 * whole body, while signatures and ready-made blocks go in raw. Sizes and offsets stand before the
 * data they describe, so the builders assemble that data first. Exif's result is what JpegWithExif
 * and PngWithExif insert, and StoredForOrientation gives the pixels to go with the same
 * orientation number.
 */
#include "tests/imaging/HandMadeFiles.h"

#include <QDataStream>
#include <QIODevice>
#include <zlib.h>

namespace tavolux::test {

// The body runs before this returns, so callers' lambdas may capture their locals by reference.
QByteArray Written(QDataStream::ByteOrder order, const std::function<void(QDataStream&)>& body)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(order);
    body(out);
    return bytes;
}

namespace {

// One row of a bitmap, padded to four bytes.
QByteArray BmpRow(int width, int y, const BmpLayout& layout,
                  const std::function<quint32(int x, int y)>& pixel)
{
    QByteArray row;
    if (layout.bits < 8) {
        row.fill('\0', (qsizetype(width) * layout.bits + 7) / 8);
        for (int x = 0; x < width; ++x) {
            const int bit = x * layout.bits;
            // The first pixel takes the highest bits: at 4 bits, pixel 0 is shifted by 4 and pixel
            // 1 by 0. Values are ORed in, so one wider than layout.bits would spill into its
            // neighbour.
            row[bit / 8] = char(uchar(row[bit / 8]) | pixel(x, y) << (8 - layout.bits - bit % 8));
        }
    } else {
        for (int x = 0; x < width; ++x) {
            const quint32 value = pixel(x, y);
            // The lowest byte goes first, so 0xRRGGBB is stored as blue, green, red.
            for (int byte = 0; byte < layout.bits / 8; ++byte)
                row.append(char(value >> (8 * byte)));
        }
    }
    // Three 24-bit pixels take 9 bytes and are padded to 12.
    return row.leftJustified((row.size() + 3) / 4 * 4, '\0');
}

} // namespace

QByteArray Bmp(QSize size, const BmpLayout& layout,
               const std::function<quint32(int x, int y)>& pixel)
{
    const bool fields = layout.masks != std::array<quint32, 3>{};
    const bool runLength = !layout.runLength.isEmpty();
    QByteArray rows = layout.runLength;
    // Bitmaps are stored bottom row first unless topDown is set, so the first row written is then
    // y = height - 1.
    for (int row = 0; !runLength && row < size.height(); ++row)
        rows += BmpRow(size.width(), layout.topDown ? row : size.height() - 1 - row, layout, pixel);
    // Run-length data decides the compression even when masks are set; the masks are still written
    // after the header.
    const quint32 compression = runLength ? (layout.bits == 4 ? 2 : 1) : fields ? 3 : 0;
    QByteArray extra;
    if (fields)
        for (const quint32 mask : layout.masks)
            extra += Written(QDataStream::LittleEndian, [&](QDataStream& out) { out << mask; });
    for (const QRgb colour : layout.palette)
        extra += Written(QDataStream::LittleEndian, [&](QDataStream& out) {
            out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour))
                << quint8(0);
        });
    // The pixels follow the file header of 14 bytes, the bitmap header and the masks or palette:
    // 14 + 40 + 0 = 54 for plain 24-bit, 62 with two palette entries.
    const quint32 dataAt = 14 + layout.headerBytes + quint32(extra.size());
    return Written(QDataStream::LittleEndian, [&](QDataStream& out) {
        out.writeRawData("BM", 2);
        out << quint32(dataAt + rows.size()) << quint32(0) << dataAt;
        // A negative height is what tells a reader that the rows run from the top.
        out << layout.headerBytes << qint32(size.width())
            << qint32(layout.topDown ? -size.height() : size.height()) << quint16(1)
            << quint16(layout.bits) << compression << quint32(rows.size()) << qint32(2835)
            << qint32(2835) << quint32(0) << quint32(0);
        // The fields above fill 40 bytes; a 64-byte header gets 24 zeros more, which keeps dataAt
        // true.
        for (quint32 at = 40; at < layout.headerBytes; ++at)
            out << quint8(0);
        // Streaming a QByteArray with << would put its length before the bytes.
        out.writeRawData(extra.constData(), int(extra.size()));
        out.writeRawData(rows.constData(), int(rows.size()));
    });
}

QByteArray Netpbm(char magicDigit, const QImage& picture, unsigned maxValue)
{
    const bool plain = magicDigit <= '3';
    // Plain and raw digits of a kind fall together: '2' gives 1 and '5' gives 4 % 3 = 1, both
    // grey.
    const int kind = (magicDigit - '1') % 3; // bits, grey, colour
    QByteArray bytes = QByteArray("P") + magicDigit + '\n' + QByteArray::number(picture.width()) +
                       ' ' + QByteArray::number(picture.height()) + '\n';
    if (kind != 0)
        bytes += QByteArray::number(maxValue) + '\n';
    const auto sample = [&](QDataStream& out, int channel) {
        // Adding 127 rounds to the nearest: 128 at a maxValue of 15 gives 2047 / 255 = 8.
        const unsigned value = (unsigned(channel) * maxValue + 127) / 255;
        if (plain) {
            const QByteArray text = QByteArray::number(value) + ' ';
            out.writeRawData(text.constData(), int(text.size()));
        } else if (maxValue > 255) {
            out << quint16(value);
        } else {
            out << quint8(value);
        }
    };
    bytes += Written(QDataStream::BigEndian, [&](QDataStream& out) {
        for (int y = 0; y < picture.height(); ++y) {
            quint8 bits = 0;
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb colour = picture.pixel(x, y);
                if (kind == 0) {
                    const bool black = qRed(colour) < 128;
                    if (plain)
                        out << quint8(black ? '1' : '0');
                    bits = quint8(bits | black << (7 - x % 8));
                    // The last pixel of a row also flushes, so each row starts on a new byte: 10
                    // pixels take two bytes, the last six bits zero.
                    if (!plain && (x % 8 == 7 || x == picture.width() - 1)) {
                        out << bits;
                        bits = 0;
                    }
                } else {
                    sample(out, qRed(colour));
                    if (kind == 2) {
                        sample(out, qGreen(colour));
                        sample(out, qBlue(colour));
                    }
                }
            }
            if (plain)
                out << quint8('\n');
        }
    });
    return bytes;
}

QImage StoredForOrientation(const QImage& upright, int orientation)
{
    // Orientations 5 to 8 swap the sides, so for them the upright picture is h wide and w tall.
    const QSize size = orientation >= 5 ? upright.size().transposed() : upright.size();
    QImage stored(size, QImage::Format_RGB32);
    const int w = size.width();
    const int h = size.height();
    // Stored pixel (x, y) shows the upright pixel given here.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::array<QPoint, 8> uprightOf = {QPoint(x, y),
                                                     QPoint(w - 1 - x, y),
                                                     QPoint(w - 1 - x, h - 1 - y),
                                                     QPoint(x, h - 1 - y),
                                                     QPoint(y, x),
                                                     QPoint(h - 1 - y, x),
                                                     QPoint(h - 1 - y, w - 1 - x),
                                                     QPoint(y, w - 1 - x)};
            // The orientation must be 1 to 8. With 6 and an upright picture of 3 x 2, the stored
            // one is 2 x 3 and its pixel (0, 0) comes from (2, 0), the top right corner.
            stored.setPixel(x, y, upright.pixel(uprightOf[std::size_t(orientation - 1)]));
        }
    return stored;
}

QByteArray Exif(int orientation, const ExifEntry& entry)
{
    const auto order = entry.littleEndian ? QDataStream::LittleEndian : QDataStream::BigEndian;
    return Written(order, [&](QDataStream& out) {
        out.writeRawData(entry.littleEndian ? "II" : "MM", 2);
        out << quint16(42) << quint32(8); // the first directory follows the header
        out << quint16(1);                // one entry
        // The value field is four bytes whatever the type; a SHORT stands in its first two in
        // either byte order, hence the zero after it.
        out << quint16(0x0112) << entry.type << entry.count << quint16(orientation) << quint16(0);
        out << quint32(0); // no further directory
    });
}

QByteArray JpegWithExif(const QByteArray& jpeg, const QByteArray& exif)
{
    // The explicit length keeps the two zero bytes, at which a plain string would end.
    const QByteArray body = QByteArray("Exif\0\0", 6) + exif;
    // A segment's length counts its own two bytes but not the marker: 26 bytes of EXIF data give 6
    // + 26 + 2 = 34. It must fit in 16 bits.
    const int length = int(body.size()) + 2;
    return jpeg.left(2) + "\xff\xe1" + char(length >> 8) + char(length & 255) + body + jpeg.mid(2);
}

QByteArray PngWithExif(const QByteArray& png, const QByteArray& exif)
{
    // A PNG checksum covers the chunk's type and data, so these are joined first; the length field
    // counts the data alone.
    const QByteArray typed = "eXIf" + exif;
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), typed.size());
    const QByteArray chunk = Written(QDataStream::BigEndian, [&](QDataStream& out) {
        out << quint32(exif.size());
        out.writeRawData(typed.constData(), int(typed.size()));
        out << crc;
    });
    // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and checksum 4.
    constexpr int AfterHeaderChunk = 8 + 25;
    return png.left(AfterHeaderChunk) + chunk + png.mid(AfterHeaderChunk);
}

} // namespace tavolux::test
