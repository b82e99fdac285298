#include "imaging/core/ExifOrientation.h"

#include <QTransform>

namespace tavolux {

namespace {

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ShortType = 3;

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
        if (read16(at + 2) != ShortType || read32(at + 4) != 1)
            return Upright;
        const quint32 value = read16(at + 8);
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
