/*
 * Reads the fixed-size little-endian header in front of a placeable metafile and converts its
 * lengths to a chosen resolution.
 */
#include "imaging/formats/metafile/PlaceableWmfHeader.h"

#include <QtEndian>
#include <cmath>

namespace tavolux {

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;

} // namespace

qint64 PlaceableWmfHeader::At(qint64 units, double perInch) const
{
    return std::llround(double(units) * perInch / unitsPerInch);
}

std::optional<PlaceableWmfHeader> ReadPlaceableWmfHeader(const QByteArray& wmf)
{
    if (wmf.size() < PlaceableWmfHeader::Bytes ||
        qFromLittleEndian<quint32>(wmf.constData()) != PlaceableKey)
        return std::nullopt;
    const auto word = [&](int at) {
        return qint64(qFromLittleEndian<qint16>(wmf.constData() + at));
    };
    // The corners are signed 16-bit values widened before subtracting, so -32768 to 32767 gives
    // 65535, and qAbs accepts swapped corners.
    return PlaceableWmfHeader{qAbs(word(10) - word(6)), qAbs(word(12) - word(8)),
                              qFromLittleEndian<quint16>(wmf.constData() + 14)};
}

} // namespace tavolux
