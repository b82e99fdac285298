/*
 * Serialises a PsdFile into the bytes of a Photoshop file, writing its fields as given without
 * checking that they agree. Everything before the picture data comes from one helper, which the
 * writer extends and the offset query merely measures, so the two cannot disagree. Planes are
 * built beforehand, row by row, and are either appended raw or cut back into rows and packed.
 */
#include "tests/imaging/PsdWriter.h"

#include "tests/imaging/HandMadeFiles.h"

#include <QDataStream>

#include <bit>

namespace tavolux::test {

namespace {

QByteArray BigEndian(const std::function<void(QDataStream&)>& body)
{
    return Written(QDataStream::BigEndian, body);
}

// The length counts the data alone, so an empty section is just a zero length.
QByteArray Section(const QByteArray& data, bool eightByteLength)
{
    return BigEndian([&](QDataStream& out) {
               if (eightByteLength)
                   out << quint64(data.size());
               else
                   out << quint32(data.size());
           }) +
           data;
}

QByteArray Sections(const PsdFile& file)
{
    const QByteArray head = BigEndian([&](QDataStream& out) {
        out.writeRawData("8BPS", 4);
        // The six zero bytes after the version are reserved. The channel count comes from the
        // planes even when packed rows replace their content.
        out << quint16(file.large ? 2 : 1) << quint32(0) << quint16(0)
            << quint16(file.planes.size()) << quint32(file.size.height())
            << quint32(file.size.width()) << file.depth << file.mode;
    });
    return head + Section(file.colourModeData, false) + Section(file.resources, false) +
           Section(file.layers, file.large) +
           BigEndian([&](QDataStream& out) { out << file.compression; });
}

} // namespace

qsizetype PsdPictureDataAt(const PsdFile& file)
{
    return Sections(file).size();
}

QByteArray Psd(const PsdFile& file)
{
    QByteArray bytes = Sections(file);
    if (file.compression != 1) {
        for (const QByteArray& plane : file.planes)
            bytes += plane;
        return bytes;
    }
    QList<QByteArray> rows = file.packedRows;
    if (rows.isEmpty()) {
        // Rows end on whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes.
        const qsizetype rowBytes = (qsizetype(file.size.width()) * file.depth + 7) / 8;
        for (const QByteArray& plane : file.planes)
            for (qsizetype at = 0; at < plane.size(); at += rowBytes)
                rows << PackedRow(plane.mid(at, rowBytes));
    }
    // The lengths of all channels' rows come before the first packed row, hence two passes.
    for (const QByteArray& row : rows)
        bytes += BigEndian([&](QDataStream& out) {
            if (file.large)
                out << quint32(row.size());
            else
                out << quint16(row.size());
        });
    for (const QByteArray& row : rows)
        bytes += row;
    return bytes;
}

QByteArray PsdPlane(QSize size, int depth, const std::function<double(int x, int y)>& sample)
{
    QByteArray plane;
    for (int y = 0; y < size.height(); ++y) {
        if (depth == 1) {
            QByteArray row((size.width() + 7) / 8, '\0');
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            for (int x = 0; x < size.width(); ++x)
                if (sample(x, y) != 0)
                    row[x / 8] = char(uchar(row[x / 8]) | 0x80 >> x % 8);
            plane += row;
            continue;
        }
        plane += BigEndian([&](QDataStream& out) {
            for (int x = 0; x < size.width(); ++x) {
                // Integer depths drop the fraction. Floats go out as their bit pattern because
                // QDataStream by default widens a float to eight bytes.
                const double value = sample(x, y);
                if (depth == 8)
                    out << quint8(value);
                else if (depth == 16)
                    out << quint16(value);
                else
                    out << std::bit_cast<quint32>(float(value));
            }
        });
    }
    return plane;
}

QByteArray PackedRow(const QByteArray& row)
{
    QByteArray packed;
    qsizetype at = 0;
    while (at < row.size()) {
        qsizetype run = 1;
        while (at + run < row.size() && run < 128 && row[at + run] == row[at])
            ++run;
        // A run of three is stored as -2 and the byte. A pair would save nothing, so it stays
        // literal.
        if (run >= 3) {
            packed += char(1 - run);
            packed += row[at];
            at += run;
            continue;
        }
        // Literal bytes up to the next run of three, at most 128 of them.
        qsizetype length = 0;
        // The run at the start is shorter than three, so at least one byte is taken and the outer
        // loop advances. AABBB gives 1, A, A, then -2, B.
        while (at + length < row.size() && length < 128 &&
               !(at + length + 2 < row.size() && row[at + length] == row[at + length + 1] &&
                 row[at + length] == row[at + length + 2]))
            ++length;
        packed += char(length - 1);
        packed += row.mid(at, length);
        at += length;
    }
    return packed;
}

} // namespace tavolux::test
