/*
 * Builds WMF and EMF pictures and bitmaps byte by byte in memory, so that tests know exactly what
 * each record holds. Records are written first and the header afterwards, because the header
 * states their total size and, in an EMF, their number. The bitmap builders return a header part
 * and a pixel part, which BitmapRecord joins into a drawing record; BitmapEmf then wraps such
 * finished records into a whole picture. Sizes, offsets and object slots are worked out by hand,
 * so a change to a record's fields must be carried into the numbers that describe it.
 */
#include "tests/support/MetafileWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QRect>
#include <QtEndian>
#include <bit>
#include <functional>

namespace tavolux::test {

namespace {

// Puts red in the lowest byte and drops the alpha: QColor(1, 2, 3) becomes 0x030201. Palette()
// below needs the opposite order.
quint32 ColorRef(const QColor& colour)
{
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

// The order is top left, top right, bottom left, bottom right, and the index is shared with the
// colours. An odd size gives its spare pixel to the right and bottom parts: a width of 5 is cut
// into 2 and 3, so no gap is left.
std::array<QRect, 4> QuadrantRects(QSize size)
{
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    return {QRect(0, 0, halfWidth, halfHeight),
            QRect(halfWidth, 0, size.width() - halfWidth, halfHeight),
            QRect(0, halfHeight, halfWidth, size.height() - halfHeight),
            QRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight)};
}

// The byte order is set before the body runs, since QDataStream starts out big-endian. It also
// writes a float as eight bytes unless told otherwise, so a body that writes floats must first ask
// for single precision.
QByteArray Write(const std::function<void(QDataStream&)>& body)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    body(out);
    return bytes;
}

} // namespace

// A colour with zero alpha leaves its quadrant unpainted. Sizes and unitsPerInch are cut to 16
// bits, the width of the format's fields.
QByteArray QuadrantWmf(QSize size, const Quadrants& colours, int unitsPerInch)
{
    const QByteArray records = Write([&](QDataStream& out) {
        // A WMF record states its length in 16-bit words, counting the two words of the length
        // itself and the one of the function: four parameters give 7.
        const auto record = [&](quint16 function, std::initializer_list<quint16> words) {
            out << quint32(3 + words.size()) << function;
            for (quint16 word : words)
                out << word;
        };
        // WMF parameters stand in reverse order, so y comes before x and height before width.
        record(0x020B, {0, 0});                                          // window origin
        record(0x020C, {quint16(size.height()), quint16(size.width())}); // window extent
        record(0x02FA, {5, 0, 0, 0, 0});                                 // null pen
        // New objects take the lowest free slot: the pen gets slot 0 and is selected here, which
        // leaves slot 1 for the brushes.
        record(0x012D, {0});
        for (int i = 0; i < 4; ++i) {
            if (colours[i].alpha() == 0)
                continue;
            const quint32 colour = ColorRef(colours[i]);
            // The 32-bit colour goes out as two words, the low one with green and red first, then
            // the one with blue.
            record(0x02FC, {0, quint16(colour), quint16(colour >> 16), 0}); // solid brush
            record(0x012D, {1});
            // A rectangle drawn without a pen leaves out its right and bottom edges.
            const QRect r = QuadrantRects(size)[i];
            // QRect's bottom() is the last row inside, so one is added to reach the edge and one
            // more for the row that is left out. A quadrant of rows 0 to 4 has bottom() 4 and is
            // written as 6.
            record(0x041B, {quint16(r.bottom() + 2), quint16(r.right() + 2), quint16(r.top()),
                            quint16(r.left())});
            // Deleting the brush frees slot 1, so the next quadrant's brush lands there again and
            // the fixed select record still names it.
            record(0x01F0, {1});
        }
        // The closing record has no parameters and is 6 bytes long; RectanglesWmf counts back by
        // that length to insert before it.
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
        // The checksum is the exclusive-or of the ten words before it, and covers nothing behind
        // them.
        quint16 checksum = 0;
        for (quint16 word : placeable) {
            out << word;
            checksum ^= word;
        }
        out << checksum;
        // The size is in 16-bit words: 9 for this header plus the records. The 22 bytes of the
        // placeable header in front are not counted.
        const quint32 words = 9 + records.size() / 2;
        // The 2 is the number of object slots, pen and brush. The 8 is the longest record in
        // words, the pen's 3 + 5; a longer record added above must raise it.
        out << quint16(1) << quint16(9) << quint16(0x0300) << words << quint16(2) << quint32(8)
            << quint16(0);
        out.writeRawData(records.constData(), int(records.size()));
    });
}

// drawnSize sets the quadrants and the bounds, frameSize only the frame in the header, so a
// picture can be made that does not fill its frame or reaches beyond it.
QByteArray QuadrantEmf(QSize drawnSize, QSize frameSize, const Quadrants& colours)
{
    constexpr quint32 nullPen = 0x80000008;
    int recordCount = 0;
    const QByteArray records = Write([&](QDataStream& out) {
        const auto record = [&](quint32 type, std::initializer_list<quint32> values) {
            // EMF lengths are in bytes, with 8 for the type and the length itself: a rectangle's
            // four values give 24.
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
            record(43, {quint32(r.left()), quint32(r.top()), quint32(r.right() + 1),
                        quint32(r.bottom() + 1)});
            // EMF records name their slot outright, so slot 1 must be freed before the next
            // quadrant creates its brush there.
            record(40, {1});
        }
        // The closing record repeats its own length, 8 + 3 * 4 = 20, as its last value.
        record(14, {0, 16, 20});
    });

    constexpr quint32 headerBytes = 88;
    // An inch is 2540 hundredths of a millimetre, so 96 pixels become 2540. The product is taken
    // in 64 bits because it would overflow 32 from about 845,000 pixels on.
    const auto hundredthsMm = [](int pixels) { return qint32(qint64(pixels) * 2540 / 96); };
    return Write([&](QDataStream& out) {
        out << quint32(1) << headerBytes;
        // The bounds include their last pixel, hence the width and height less one.
        out << qint32(0) << qint32(0) << qint32(drawnSize.width() - 1)
            << qint32(drawnSize.height() - 1);
        out << qint32(0) << qint32(0) << hundredthsMm(frameSize.width())
            << hundredthsMm(frameSize.height());
        // The record count includes the header, which the lambda above never counted. The handle
        // count of 2 covers the reserved slot 0 and the brush in slot 1.
        out << quint32(0x464D4520) << quint32(0x10000) << quint32(headerBytes + records.size())
            << quint32(recordCount + 1) << quint16(2) << quint16(0) << quint32(0) << quint32(0)
            << quint32(0);
        // 960 pixels on 254 mm, which is 10 inches, make the 96 dpi that the frame was computed
        // with.
        out << qint32(960) << qint32(960) << qint32(254) << qint32(254); // a 96-dpi device
        out.writeRawData(records.constData(), int(records.size()));
    });
}

} // namespace tavolux::test

namespace tavolux::test {

namespace {

// The records of an enhanced metafile behind its header, for a frame of size pixels on a
// 96-dpi device.
QByteArray Emf(QSize size, int handles, const std::function<void(QDataStream&, int&)>& body)
{
    // The body gets this counter by reference and must raise it once for each record it writes, or
    // the header's count will not match the records.
    int recordCount = 0;
    const QByteArray records = Write([&](QDataStream& out) {
        body(out, recordCount);
        out << quint32(14) << quint32(20) << quint32(0) << quint32(16) << quint32(20);
        ++recordCount;
    });
    constexpr quint32 headerBytes = 88;
    const auto hundredthsMm = [](int pixels) { return qint32(qint64(pixels) * 2540 / 96); };
    return Write([&](QDataStream& out) {
        out << quint32(1) << headerBytes << qint32(0) << qint32(0) << qint32(size.width() - 1)
            << qint32(size.height() - 1) << qint32(0) << qint32(0) << hundredthsMm(size.width())
            << hundredthsMm(size.height());
        // handles must be one more than the highest slot used, because slot 0 is reserved: a
        // picture with an object in slot 3 passes 4.
        out << quint32(0x464D4520) << quint32(0x10000) << quint32(headerBytes + records.size())
            << quint32(recordCount + 1) << quint16(handles) << quint16(0) << quint32(0)
            << quint32(0) << quint32(0);
        out << qint32(960) << qint32(960) << qint32(254) << qint32(254);
        out.writeRawData(records.constData(), int(records.size()));
    });
}

// The data must be a multiple of four bytes long, since nothing is padded here and EMF records
// start at 32-bit boundaries.
void EmfRecord(QDataStream& out, int& count, quint32 type, const QByteArray& data)
{
    out << type << quint32(8 + data.size());
    out.writeRawData(data.constData(), int(data.size()));
    ++count;
}

// Unsigned values pass through a cast to qint32, which keeps their bits, so 0x80000008 is written
// with the same four bytes.
QByteArray Values(std::initializer_list<qint32> values)
{
    return Write([&](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

} // namespace

// Each rectangle covers the whole picture, so drawing work grows with count times the area while
// the file grows by just 24 bytes a rectangle.
QByteArray RectanglesEmf(int size, int count)
{
    return Emf({size, size}, 2, [&](QDataStream& out, int& records) {
        EmfRecord(out, records, 39, Values({1, 0, 0, 0})); // black solid brush in slot 1
        EmfRecord(out, records, 37, Values({1}));
        for (int i = 0; i < count; ++i)
            EmfRecord(out, records, 43, Values({0, 0, size, size}));
    });
}

// Extends a finished quadrant file instead of writing a new one. The placeable header's checksum
// stays valid because only bytes behind it change.
QByteArray RectanglesWmf(int size, int count)
{
    // A rectangle record of the whole picture; QuadrantWmf's records draw four of them.
    const Quadrants black{QColor(Qt::black), QColor(Qt::black), QColor(Qt::black),
                          QColor(Qt::black)};
    QByteArray wmf = QuadrantWmf({size, size}, black);
    const QByteArray rectangle = Write([&](QDataStream& out) {
        out << quint32(7) << quint16(0x041B) << quint16(size) << quint16(size) << quint16(0)
            << quint16(0);
    });
    const qsizetype end = wmf.size() - 6; // before the end-of-file record
    wmf.insert(end, rectangle.repeated(count));
    // The header's size, in 16-bit words, now covers the added records.
    const quint32 words = quint32((wmf.size() - 22) / 2);
    // The size field lies 6 bytes into the standard header, behind three 16-bit fields, and that
    // header starts after the 22 placeable bytes. Four bytes replace four, so nothing moves.
    wmf.replace(22 + 6, 4, Write([&](QDataStream& out) { out << words; }));
    return wmf;
}

// Writes the text as UTF-16 at y 50 and, if it survives the trip through Latin-1, as single bytes
// at y 90. A Greek letter does not survive, so such a text gets the first record alone.
QByteArray TextEmf(const QString& text, const QString& face)
{
    const auto textRecord = [](const QByteArray& characters, int count, int y) {
        QByteArray padded = characters;
        // The outer remainder keeps a length that already fits from gaining four bytes: 6 bytes
        // get 2 more, 8 get none.
        padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
        // Offsets count from the start of the record: 8 bytes of type and length, 20 of values, 8
        // of scales and 40 of values make 76.
        constexpr qint32 stringOffset = 76;
        QByteArray record = Values({0, 0, 400, 100, 1}) + Write([](QDataStream& out) {
                                out.setFloatingPointPrecision(QDataStream::SinglePrecision);
                                out << 1.0f << 1.0f;
                            });
        // count is in characters, not bytes. The last value is the offset of the spacing table,
        // which begins right after the padded string and has one 32-bit entry for each character.
        record += Values(
            {10, y, count, stringOffset, 0, 0, 0, 0, 0, qint32(stringOffset + padded.size())});
        record += padded;
        record += QByteArray(4 * count, '\0');
        return record;
    };
    return Emf({400, 100}, 3, [&](QDataStream& out, int& records) {
        QByteArray font = Values({-40, 0, 0, 0, 400, 0, 0});
        QByteArray faceName(reinterpret_cast<const char*>(face.utf16()), face.size() * 2);
        // The name field is fixed at 32 UTF-16 units: a shorter name is filled up with zeros, a
        // longer one cut off.
        faceName.resize(64, '\0');
        font += faceName;
        font.resize(348, '\0');
        EmfRecord(out, records, 82, Values({2}) + font);
        EmfRecord(out, records, 37, Values({2}));
        const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        EmfRecord(out, records, 84, textRecord(utf16, int(text.size()), 50));
        if (text == QString::fromLatin1(text.toLatin1()))
            EmfRecord(out, records, 83, textRecord(text.toLatin1(), int(text.size()), 90));
    });
}

namespace {

// The fields add up to 40 bytes, the length stated first. A positive height means that the bottom
// row comes first, as Rows() writes them. BitmapRecord reads the width and height back from bytes
// 4 and 8.
QByteArray InfoHeader(QSize size, int bitsPerPixel, quint32 compression, qsizetype bitsBytes,
                      qsizetype colours)
{
    return Values({40, size.width(), size.height()}) +
           Write([&](QDataStream& out) { out << quint16(1) << quint16(bitsPerPixel); }) +
           Values({qint32(compression), qint32(bitsBytes), 0, 0, qint32(colours), 0});
}

// The rows of a bitmap, bottom-up, each padded to 32 bits.
QByteArray Rows(QSize size, int bitsPerPixel, const std::function<quint32(int x, int y)>& value)
{
    // Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, which take 3 words or 12
    // bytes.
    const int stride = (size.width() * bitsPerPixel + 31) / 32 * 4;
    QByteArray bits;
    for (int y = size.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < size.width(); ++x) {
            const quint32 pixel = value(x, y);
            if (bitsPerPixel < 8) {
                const int bit = x * bitsPerPixel;
                // The leftmost pixel takes the highest bits: at 4 bits, pixel 0 is shifted by 4
                // and pixel 1 by 0. A value too large for its bits would spill into its neighbour.
                row[bit / 8] = char(uchar(row[bit / 8]) | pixel << (8 - bitsPerPixel - bit % 8));
                continue;
            }
            // The lowest byte goes first, so a 24-bit 0xRRGGBB is stored as blue, green, red.
            for (int byte = 0; byte < bitsPerPixel / 8; ++byte)
                row[x * (bitsPerPixel / 8) + byte] = char(pixel >> (8 * byte));
        }
        bits += row;
    }
    return bits;
}

// Scales 0 to 255 to the mask's range, rounding to the nearest step. For mask 0xF800 the maximum
// is 31, so 128 becomes 4095 / 255 = 16, shifted to 0x8000. The mask must be one unbroken run of
// bits and not zero.
quint32 Packed(quint32 mask, int value)
{
    const int shift = std::countr_zero(mask);
    const quint32 maximum = mask >> shift;
    return (quint32(value) * maximum + 127) / 255 << shift;
}

} // namespace

// Meant for 24 or 32 bits. At 32 the premultiplied alpha stays in the top byte; at 24 it is
// dropped, so half-transparent white comes out as a middle grey.
Dib UncompressedDib(const QImage& picture, int bitsPerPixel)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray bits = Rows(argb.size(), bitsPerPixel, [&](int x, int y) {
        const QRgb premultiplied = reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x];
        return bitsPerPixel == 24 ? premultiplied & 0xFFFFFF : premultiplied;
    });
    return {InfoHeader(argb.size(), bitsPerPixel, 0, bits.size(), 0), bits};
}

Dib BitFieldsDib(const QImage& picture, int bitsPerPixel, const std::array<quint32, 3>& masks)
{
    const QByteArray bits = Rows(picture.size(), bitsPerPixel, [&](int x, int y) {
        const QColor colour = picture.pixelColor(x, y);
        return Packed(masks[0], colour.red()) | Packed(masks[1], colour.green()) |
               Packed(masks[2], colour.blue());
    });
    // Compression 3 announces the three masks, which follow the header and bring the info part to
    // 52 bytes.
    return {InfoHeader(picture.size(), bitsPerPixel, 3, bits.size(), 0) +
                Values({qint32(masks[0]), qint32(masks[1]), qint32(masks[2])}),
            bits};
}

namespace {

// Entries hold blue in the lowest byte, unlike ColorRef(): QColor(1, 2, 3) is stored as the bytes
// 3, 2, 1, 0.
QByteArray Palette(const QList<QColor>& colours)
{
    QByteArray table;
    for (const QColor& colour : colours)
        table += Values({qint32(colour.blue() | colour.green() << 8 | colour.red() << 16)});
    return table;
}

} // namespace

Dib PaletteDib(QSize size, int bitsPerPixel, const QList<QColor>& palette,
               const std::function<int(int x, int y)>& index)
{
    const QByteArray bits =
        Rows(size, bitsPerPixel, [&](int x, int y) { return quint32(index(x, y)); });
    return {InfoHeader(size, bitsPerPixel, 0, bits.size(), palette.size()) + Palette(palette),
            bits};
}

// The table holds 16-bit indices into the palette selected while drawing, not colours, so the
// draw's usage must say so and a palette such as SelectedPaletteRecords() makes must come first.
Dib PaletteIndexDib(QSize size, int bitsPerPixel, const QList<quint16>& paletteIndices,
                    const std::function<int(int x, int y)>& index)
{
    const QByteArray bits =
        Rows(size, bitsPerPixel, [&](int x, int y) { return quint32(index(x, y)); });
    QByteArray table = Write([&](QDataStream& out) {
        for (quint16 paletteIndex : paletteIndices)
            out << paletteIndex;
    });
    // Records keep their parts at whole 32-bit words.
    table.resize((table.size() + 3) / 4 * 4, '\0');
    return {InfoHeader(size, bitsPerPixel, 0, bits.size(), paletteIndices.size()) + table, bits};
}

// The data is taken as already encoded. The header keeps its true length while the bits are
// padded: 5 bytes are stated as 5 but stored as 8.
Dib EncodedDib(QSize size, int bitsPerPixel, quint32 compression, const QList<QColor>& palette,
               const QByteArray& data)
{
    QByteArray bits = data;
    bits.resize((bits.size() + 3) / 4 * 4, '\0');
    return {InfoHeader(size, bitsPerPixel, compression, data.size(), palette.size()) +
                Palette(palette),
            bits};
}

QByteArray BitmapRecord(const BitmapDraw& draw)
{
    const QRect& to = draw.destination;
    // The height is negative in a bitmap stored from the top down, so its sign is dropped.
    const QSize from(qFromLittleEndian<qint32>(draw.dib.info.constData() + 4),
                     qAbs(qFromLittleEndian<qint32>(draw.dib.info.constData() + 8)));
    const QRect source = draw.source.isNull() ? QRect(QPoint(0, 0), from) : draw.source;
    const qint32 infoBytes = qint32(draw.dib.info.size());
    const qint32 bitsBytes = qint32(draw.dib.bits.size());
    QByteArray fixed = Values({to.left(), to.top(), to.right(), to.bottom()});
    if (draw.type == EmrStretchDiBits) {
        // 8 bytes of type and length, 16 of bounds and 14 values of 4 bytes make 80, where the
        // bitmap's header begins.
        constexpr qint32 fixedBytes = 80;
        fixed += Values({to.left(), to.top(), source.x(), source.y(), source.width(),
                         source.height(), fixedBytes, infoBytes, fixedBytes + infoBytes, bitsBytes,
                         qint32(draw.usage), qint32(draw.operation), to.width(), to.height()});
    } else if (draw.type == EmrSetDiBitsToDevice) {
        constexpr qint32 fixedBytes = 76;
        fixed +=
            Values({to.left(), to.top(), source.x(), source.y(), source.width(), source.height(),
                    fixedBytes, infoBytes, fixedBytes + infoBytes, bitsBytes, qint32(draw.usage),
                    draw.firstScan, draw.scans ? draw.scans : from.height()});
    } else {
        const bool sourceSized = draw.type == EmrStretchBlt || draw.type == EmrAlphaBlend;
        // The shared fields end at 100 bytes. A source size adds 8, and the mask's seven values
        // add 28. These records always start at the source's corner, so draw.source has no effect
        // on them.
        const qint32 fixedBytes = draw.type == EmrMaskBlt ? 128 : sourceSized ? 108 : 100;
        const QByteArray identity = Write([](QDataStream& out) {
            out.setFloatingPointPrecision(QDataStream::SinglePrecision);
            out << 1.0f << 0.0f << 0.0f << 1.0f << 0.0f << 0.0f;
        });
        fixed +=
            Values({to.left(), to.top(), to.width(), to.height(), qint32(draw.operation), 0, 0}) +
            identity +
            Values(
                {0, qint32(draw.usage), fixedBytes, infoBytes, fixedBytes + infoBytes, bitsBytes});
        if (sourceSized)
            fixed += Values({from.width(), from.height()});
        if (draw.type == EmrMaskBlt) {
            // The mask lies behind the bitmap: with 40 bytes of info and 16 of bits it starts at
            // 128 + 40 + 16 = 184. The parts must be joined below in this same order.
            const qint32 maskAt = fixedBytes + infoBytes + bitsBytes;
            const qint32 maskInfoBytes = qint32(draw.mask.info.size());
            fixed += Values({0, 0, 0, maskAt, maskInfoBytes, maskAt + maskInfoBytes,
                             qint32(draw.mask.bits.size())});
        }
    }
    QByteArray record;
    // A brush puts two whole records in front, one to create it in slot 3 and one to select it, so
    // the result may hold three records.
    if (draw.brush.isValid())
        record += Values({39, 24, 3, 0, qint32(ColorRef(draw.brush)), 0}) + Values({37, 12, 3});
    QByteArray data = fixed + draw.dib.info + draw.dib.bits;
    if (draw.type == EmrMaskBlt)
        data += draw.mask.info + draw.mask.bits;
    return record + Values({qint32(draw.type), qint32(8 + data.size())}) + data;
}

// The index is an object slot. Within BitmapEmf it must be below 4, and 2 is the one that neither
// the background's brush nor a draw's brush takes.
QByteArray SelectedPaletteRecords(quint32 index, const QList<QColor>& colours)
{
    QByteArray entries;
    for (const QColor& colour : colours)
        entries += Values({qint32(ColorRef(colour))});
    const QByteArray create =
        Values({qint32(index)}) +
        Write([&](QDataStream& out) { out << quint16(0x300) << quint16(colours.size()); }) +
        entries;
    return Values({49, qint32(8 + create.size())}) + create + Values({48, 12, qint32(index)});
}

QByteArray WorldTransformRecord(double scale, QPointF offset)
{
    return Values({35, 32}) + Write([&](QDataStream& out) {
               out.setFloatingPointPrecision(QDataStream::SinglePrecision);
               out << float(scale) << 0.0f << 0.0f << float(scale) << float(offset.x())
                   << float(offset.y());
           });
}

// Turns the y axis upwards: y becomes height - y, so at height 100 a y of 100 is the top and 0 the
// bottom. The mode comes first because the extents count only in a mode that lets them be set.
QByteArray UpwardMappingRecords(QSize size)
{
    constexpr qint32 anisotropic = 8;
    return Values({17, 12, anisotropic}) + Values({9, 16, size.width(), -size.height()}) +
           Values({10, 16, 0, size.height()}) + Values({11, 16, size.width(), size.height()});
}

QByteArray BitmapEmf(QSize size, const QColor& background, const QList<QByteArray>& records)
{
    return Emf(size, 4, [&](QDataStream& out, int& count) {
        EmfRecord(out, count, 37, Values({qint32(0x80000008)})); // no pen
        if (background.alpha() > 0) {
            EmfRecord(out, count, 39, Values({1, 0, qint32(ColorRef(background)), 0}));
            EmfRecord(out, count, 37, Values({1}));
            // One more than the size, since without a pen the right and bottom edges are left out.
            EmfRecord(out, count, 43, Values({0, 0, size.width() + 1, size.height() + 1}));
        }
        for (const QByteArray& record : records) {
            // The entries carry their own type and length. The walk below steps by the length at
            // byte 4 of each record, so a length of zero would never end it.
            out.writeRawData(record.constData(), int(record.size()));
            // A record written here may hold a brush's two records before its own.
            for (qsizetype at = 0; at < record.size();
                 at += qFromLittleEndian<quint32>(record.constData() + at + 4))
                ++count;
        }
    });
}

QByteArray SmallShapesEmf(QSize size, int count)
{
    return Emf(size, 2, [&](QDataStream& out, int& records) {
        EmfRecord(out, records, 37, Values({qint32(0x80000008)})); // no pen
        EmfRecord(out, records, 39, Values({1, 0, 0x0000FF, 0}));  // a red solid brush
        EmfRecord(out, records, 37, Values({1}));
        // At least one square a row, so that a width below 4 does not lead to a division by zero.
        const int perRow = std::max(1, size.width() / 4);
        for (int i = 0; i < count; ++i) {
            const int x = i % perRow * 4;
            // Rows wrap to the top once the height is used up: in 400 x 100, square 2500 falls in
            // row 25, whose y of 100 becomes 0.
            const int y = i / perRow * 4 % std::max(4, size.height());
            EmfRecord(out, records, 43, Values({x, y, x + 4, y + 4}));
        }
    });
}

} // namespace tavolux::test
