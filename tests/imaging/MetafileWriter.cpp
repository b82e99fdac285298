/*
 * Builds small WMF and EMF files in memory, for tests that need metafiles with known contents.
 * Both builders write their drawing records into a buffer first, because the header in front of
 * them states their total size, and then write the header and append the buffer. They share the
 * split into quadrants, the colour packing and a little-endian stream.
 */
#include "tests/imaging/MetafileWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QRect>
#include <functional>

namespace tavolux::test {

namespace {

// Red goes into the lowest byte, the reverse of QRgb: yellow (255, 255, 0) gives 0x0000FFFF. Alpha
// is dropped, so callers test it beforehand.
quint32 ColorRef(const QColor& colour)
{
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

// In the order of Quadrants. With an odd side the right or lower half takes the spare pixel, so
// the four always cover the whole size: a width of 5 splits into 2 and 3.
std::array<QRect, 4> QuadrantRects(QSize size)
{
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    return {QRect(0, 0, halfWidth, halfHeight),
            QRect(halfWidth, 0, size.width() - halfWidth, halfHeight),
            QRect(0, halfHeight, halfWidth, size.height() - halfHeight),
            QRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight)};
}

QByteArray Write(const std::function<void(QDataStream&)>& body)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, and metafiles are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    body(out);
    return bytes;
}

} // namespace

QByteArray QuadrantWmf(QSize size, const Quadrants& colours, int unitsPerInch)
{
    const QByteArray records = Write([&](QDataStream& out) {
        // A WMF record gives its length in 16-bit words, itself included: two for the length, one
        // for the function and then the parameters. A rectangle with four parameters has length 7.
        const auto record = [&](quint16 function, std::initializer_list<quint16> words) {
            out << quint32(3 + words.size()) << function;
            for (quint16 word : words)
                out << word;
        };
        record(0x020B, {0, 0});                                          // window origin
        record(0x020C, {quint16(size.height()), quint16(size.width())}); // window extent
        record(0x02FA, {5, 0, 0, 0, 0});                                 // null pen
        // Objects are numbered as they are created, in the lowest free slot. The pen is 0 and
        // stays selected throughout.
        record(0x012D, {0});
        for (int i = 0; i < 4; ++i) {
            if (colours[i].alpha() == 0)
                continue;
            const quint32 colour = ColorRef(colours[i]);
            // The colour is split into two words, the lower one first. The brush takes slot 1.
            record(0x02FC, {0, quint16(colour), quint16(colour >> 16), 0}); // solid brush
            record(0x012D, {1});
            // A rectangle drawn without a pen leaves out its right and bottom edges.
            const QRect r = QuadrantRects(size)[i];
            // Parameters run from last to first: bottom, right, top, left. QRect::right() is the
            // last column inside, so one is added for the excluded edge and one for the missing
            // pen: columns 0 to 31 are written as 0 and 33.
            record(0x041B, {quint16(r.bottom() + 2), quint16(r.right() + 2), quint16(r.top()),
                            quint16(r.left())});
            // Frees slot 1 for the next brush, so the header's count of two objects holds for all
            // four quadrants.
            record(0x01F0, {1});
        }
        record(0x0000, {});
    });

    return Write([&](QDataStream& out) {
        const std::array<quint16, 10> placeable{0xCDD7,
                                                0x9AC6,
                                                0,
                                                0,
                                                0,
                                                quint16(size.width()),
                                                quint16(size.height()),
                                                quint16(unitsPerInch),
                                                0,
                                                0};
        // The checksum is the XOR of the ten words before it; a change to any of them carries over
        // by itself.
        quint16 checksum = 0;
        for (quint16 word : placeable) {
            out << word;
            checksum ^= word;
        }
        out << checksum;
        // Counted in 16-bit words: 9 for this header plus the records. The 8 written further on is
        // the longest record, the pen with its 3 + 5 words.
        const quint32 words = 9 + records.size() / 2;
        out << quint16(1) << quint16(9) << quint16(0x0300) << words << quint16(2) << quint32(8)
            << quint16(0);
        out.writeRawData(records.constData(), int(records.size()));
    });
}

QByteArray QuadrantEmf(QSize drawnSize, QSize frameSize, const Quadrants& colours)
{
    constexpr quint32 nullPen = 0x80000008;
    int recordCount = 0;
    const QByteArray records = Write([&](QDataStream& out) {
        // Unlike in a WMF, the length is in bytes: 8 for type and length, and 4 for each value.
        // The records are counted here because the header states their number.
        const auto record = [&](quint32 type, std::initializer_list<quint32> values) {
            out << type << quint32(8 + 4 * values.size());
            for (quint32 value : values)
                out << value;
            ++recordCount;
        };
        record(37, {nullPen});
        for (int i = 0; i < 4; ++i) {
            if (colours[i].alpha() == 0)
                continue;
            record(39, {1, 0, ColorRef(colours[i]), 0}); // solid brush in slot 1
            record(37, {1});
            const QRect r = QuadrantRects(drawnSize)[i];
            // One past the last pixel, where the WMF writes two past it.
            record(43, {quint32(r.left()), quint32(r.top()), quint32(r.right() + 1),
                        quint32(r.bottom() + 1)});
            record(40, {1});
        }
        // The closing record repeats its own length, 8 + 3 * 4 = 20, as its last value.
        record(14, {0, 16, 20});
    });

    constexpr quint32 headerBytes = 88;
    // There are 2540 hundredths of a millimetre to the inch: 64 pixels give 64 * 2540 / 96 = 1693.
    // The 64-bit product keeps widths above about 845,000 pixels from overflowing.
    const auto hundredthsMm = [](int pixels) { return qint32(qint64(pixels) * 2540 / 96); };
    return Write([&](QDataStream& out) {
        out << quint32(1) << headerBytes;
        // The bounds name the last pixel drawn, hence the - 1; the frame after them is a plain
        // extent.
        out << qint32(0) << qint32(0) << qint32(drawnSize.width() - 1)
            << qint32(drawnSize.height() - 1);
        out << qint32(0) << qint32(0) << hundredthsMm(frameSize.width())
            << hundredthsMm(frameSize.height());
        out << quint32(0x464D4520) << quint32(0x10000) << quint32(headerBytes + records.size())
            << quint32(recordCount + 1) << quint16(2) << quint16(0) << quint32(0) << quint32(0)
            << quint32(0);
        // 960 pixels across 254 mm, which is 10 inches.
        out << qint32(960) << qint32(960) << qint32(254) << qint32(254); // a 96-dpi device
        out.writeRawData(records.constData(), int(records.size()));
    });
}

} // namespace tavolux::test
