#include "imaging/formats/qt/IconDirectory.h"

#include <QtEndian>

#include <optional>

namespace tavolux {

namespace {

constexpr qsizetype DirectoryHeaderBytes = 6;
constexpr qsizetype EntryBytes = 16;

struct Sides
{
    quint32 width;
    quint32 height;
};

// What the image at `offset` says of its own size: a PNG by its IHDR, a bitmap by its
// information header, whose height counts the colour rows and the mask's.
std::optional<Sides> SidesOfImage(const QByteArray& icon, qsizetype offset)
{
    const auto* bytes = reinterpret_cast<const uchar*>(icon.constData());
    if (offset < 0 || offset > icon.size() - 24)
        return std::nullopt;
    if (icon.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1A\n", 8))
        return Sides{qFromBigEndian<quint32>(bytes + offset + 16),
                     qFromBigEndian<quint32>(bytes + offset + 20)};
    const quint32 headerBytes = qFromLittleEndian<quint32>(bytes + offset);
    if (headerBytes < 40 || headerBytes > 124)
        return std::nullopt;
    const qint32 height = qFromLittleEndian<qint32>(bytes + offset + 8);
    if (height <= 0)
        return std::nullopt;
    return Sides{qFromLittleEndian<quint32>(bytes + offset + 4), quint32(height) / 2};
}

// The directory's byte for a side: 0 stands for 256.
std::optional<char> DirectorySide(quint32 side)
{
    if (side == 0 || side > 256)
        return std::nullopt;
    return char(side == 256 ? 0 : side);
}

} // namespace

QByteArray WithSidesOfItsImages(QByteArray icon)
{
    if (icon.size() < DirectoryHeaderBytes)
        return icon;
    const int count = qFromLittleEndian<quint16>(icon.constData() + 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = DirectoryHeaderBytes + EntryBytes * i;
        if (entry + EntryBytes > icon.size())
            break;
        const auto offset = qsizetype(qFromLittleEndian<quint32>(icon.constData() + entry + 12));
        const std::optional<Sides> sides = SidesOfImage(icon, offset);
        if (!sides)
            continue;
        const std::optional<char> width = DirectorySide(sides->width);
        const std::optional<char> height = DirectorySide(sides->height);
        if (!width || !height)
            continue;
        icon[entry] = *width;
        icon[entry + 1] = *height;
    }
    return icon;
}

} // namespace tavolux
