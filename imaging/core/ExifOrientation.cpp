#include "imaging/core/ExifOrientation.h"

#include <QTransform>

namespace tavolux {

namespace {

constexpr quint16 OrientationTag = 0x0112;

// The TIFF field types of integers, by the width of their value. The tag is a SHORT, but some
// writers store it as another integer type, and other readers take any of them.
int IntegerWidth(quint32 type)
{
    switch (type) {
    case 1: // BYTE
    case 6: // SBYTE
        return 1;
    case 3: // SHORT
    case 8: // SSHORT
        return 2;
    case 4: // LONG
    case 9: // SLONG
        return 4;
    default:
        return 0;
    }
}

} // namespace

Orientation ExifOrientation(QByteArrayView tiff)
{
    if (tiff.size() < 8)
        return Upright;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return Upright;
    const auto byteAt = [&](qsizetype at) { return quint32(quint8(tiff[at])); };
    const auto read16 = [&](qsizetype at) -> quint32 {
        return little ? byteAt(at) | byteAt(at + 1) << 8 : byteAt(at) << 8 | byteAt(at + 1);
    };
    const auto read32 = [&](qsizetype at) -> quint32 {
        return little ? read16(at) | read16(at + 2) << 16 : read16(at) << 16 | read16(at + 2);
    };
    if (read16(2) != 42)
        return Upright;
    const quint32 directory = read32(4);
    if (directory > quint32(tiff.size()) - 2)
        return Upright;
    const quint32 entries = read16(directory);
    for (quint32 entry = 0; entry < entries; ++entry) {
        const qint64 at = qint64(directory) + 2 + 12 * qint64(entry);
        if (at + 12 > tiff.size())
            return Upright;
        if (read16(at) != OrientationTag)
            continue;
        const int width = IntegerWidth(read16(at + 2));
        if (width == 0 || read32(at + 4) != 1)
            return Upright;
        // One value of up to four bytes stands in the entry itself, at its start; the signed
        // types' negative values are out of range as large unsigned ones.
        const quint32 value = width == 1   ? byteAt(at + 8)
                              : width == 2 ? read16(at + 8)
                                           : read32(at + 8);
        return value >= 1 && value <= 8 ? Orientation(value) : Upright;
    }
    return Upright;
}

QImage TurnUpright(QImage stored, Orientation orientation)
{
    const QTransform quarterRight = QTransform().rotate(90);
    const QTransform quarterLeft = QTransform().rotate(270);
    switch (orientation) {
    case 2:
        return std::move(stored).mirrored(true, false);
    case 3:
        return std::move(stored).mirrored(true, true);
    case 4:
        return std::move(stored).mirrored(false, true);
    case 5:
        return stored.transformed(quarterRight).mirrored(true, false);
    case 6:
        return stored.transformed(quarterRight);
    case 7:
        return stored.transformed(quarterLeft).mirrored(true, false);
    case 8:
        return stored.transformed(quarterLeft);
    default:
        return stored;
    }
}

} // namespace tavolux
