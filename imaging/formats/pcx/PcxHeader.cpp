#include "imaging/formats/pcx/PcxHeader.h"

#include <QColor>

namespace tavolux {

namespace {

// The colours of an EGA card at start-up, which version 3 files (PC Paintbrush 2.8 "without
// palette information") and version 0 files (2.5, before the header had colours) are shown in.
constexpr std::array<uint, 16> EgaColours{
    0xff000000, 0xff0000aa, 0xff00aa00, 0xff00aaaa, 0xffaa0000, 0xffaa00aa, 0xffaa5500, 0xffaaaaaa,
    0xff555555, 0xff5555ff, 0xff55ff55, 0xff55ffff, 0xffff5555, 0xffff55ff, 0xffffff55, 0xffffffff};

uint Word(const uchar* bytes, int offset)
{
    return uint(bytes[offset]) | uint(bytes[offset + 1]) << 8;
}

bool KnownVersion(int version)
{
    return version == 0 || version == 2 || version == 3 || version == 4 || version == 5;
}

std::optional<PcxLayout> LayoutOf(int bits, int planes)
{
    if (planes == 1 && (bits == 1 || bits == 2 || bits == 4 || bits == 8))
        return PcxLayout::Packed;
    if (bits == 1 && planes >= 2 && planes <= 4)
        return PcxLayout::BitPlanes;
    if (bits == 8 && (planes == 3 || planes == 4))
        return PcxLayout::ColourPlanes;
    return std::nullopt;
}

} // namespace

PcxHeaderResult ParsePcxHeader(const uchar* bytes)
{
    PcxHeaderResult result;
    // One byte of signature is little to go by: the version and the encoding, which take few
    // values, tell a PCX file from another one that starts with 10.
    if (bytes[0] != 0x0a || !KnownVersion(bytes[1]) || bytes[2] > 1)
        return result;
    PcxHeader header{};
    header.version = bytes[1];
    header.rle = bytes[2] == 1;
    header.bitsPerPixel = bytes[3];
    header.planes = bytes[65];
    const std::optional<PcxLayout> layout = LayoutOf(header.bitsPerPixel, header.planes);
    if (!layout) {
        const bool plausible = header.planes >= 1 && header.planes <= 4 &&
                               (header.bitsPerPixel == 1 || header.bitsPerPixel == 2 ||
                                header.bitsPerPixel == 4 || header.bitsPerPixel == 8);
        result.fault = plausible ? PcxHeaderFault::UnknownDepth : PcxHeaderFault::Damaged;
        return result;
    }
    header.layout = *layout;
    // The window's corners are both inside it.
    const uint xMin = Word(bytes, 4), yMin = Word(bytes, 6);
    const uint xMax = Word(bytes, 8), yMax = Word(bytes, 10);
    header.bytesPerLine = int(Word(bytes, 66));
    result.fault = PcxHeaderFault::Damaged;
    if (xMax < xMin || yMax < yMin)
        return result;
    header.width = int(xMax - xMin + 1);
    header.height = int(yMax - yMin + 1);
    if (qint64{header.bytesPerLine} * 8 < qint64{header.width} * header.bitsPerPixel)
        return result;
    if (header.version == 0 || header.version == 3) {
        header.colours = EgaColours;
    } else {
        for (int i = 0; i < 16; ++i)
            header.colours[std::size_t(i)] =
                qRgb(bytes[16 + 3 * i], bytes[17 + 3 * i], bytes[18 + 3 * i]);
    }
    result.header = header;
    return result;
}

} // namespace tavolux
