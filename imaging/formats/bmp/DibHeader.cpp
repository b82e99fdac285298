/*
 * Reads a bitmap's information header and palette from little-endian bytes that start at the
 * header itself, after any file header. ReadDibHeader comes first: the bit depth and palette
 * position it finds tell ReadDibPalette what to read. The view must reach past the header to
 * include masks or colours stored behind it.
 */
#include "imaging/formats/bmp/DibHeader.h"

#include <QtEndian>
#include <algorithm>

namespace tavolux {

namespace {

// Checks no bounds: the caller must know that four bytes lie at this position.
quint32 U32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 U16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

} // namespace

bool DibHeader::HasBitFields() const
{
    // OS/2's header gives these compression numbers other meanings, so no masks follow from them.
    return (compression == DibCompression::BitFields ||
            compression == DibCompression::AlphaBitFields) &&
           headerBytes != Os2DibHeaderBytes;
}

qint64 DibHeader::PaletteEntries() const
{
    if (bitsPerPixel < 1 || bitsPerPixel > 8)
        return 0;
    const qint64 reachable = qint64{1} << bitsPerPixel;
    // At 4 bits, 0 or 20 colours used both give 16 entries, and 10 gives 10.
    return coloursUsed == 0 || coloursUsed > reachable ? reachable : qint64{coloursUsed};
}

std::optional<DibHeader> ReadDibHeader(QByteArrayView info)
{
    if (info.size() < 4)
        return std::nullopt;
    DibHeader header;
    header.headerBytes = U32(info, 0);
    const quint32 size = header.headerBytes;
    if ((size != CoreDibHeaderBytes && size != ShortOs2DibHeaderBytes &&
         size < InfoDibHeaderBytes) ||
        size > quint32(info.size()))
        return std::nullopt;
    if (header.IsCore()) {
        header.width = U16(info, 4);
        header.height = U16(info, 6);
        header.bitsPerPixel = U16(info, 10);
    } else {
        // Read as signed, since a negative height marks rows stored from the top down.
        header.width = qint32(U32(info, 4));
        header.height = qint32(U32(info, 8));
        header.bitsPerPixel = U16(info, 14);
        if (size >= InfoDibHeaderBytes) {
            header.compression = U32(info, 16);
            header.coloursUsed = U32(info, 32);
        }
    }
    header.paletteAt = size;

    const int bits = header.bitsPerPixel;
    if (header.HasBitFields()) {
        // The masks follow a 40-byte header, and are part of the longer ones.
        const int masks =
            header.compression == DibCompression::AlphaBitFields || size >= 56 ? 4 : 3;
        // A 40-byte header can fit while the masks behind it are cut off, so their end is checked
        // separately.
        if (InfoDibHeaderBytes + 4 * masks > quint32(info.size()))
            return std::nullopt;
        header.red = BitFieldChannel(U32(info, InfoDibHeaderBytes));
        header.green = BitFieldChannel(U32(info, InfoDibHeaderBytes + 4));
        header.blue = BitFieldChannel(U32(info, InfoDibHeaderBytes + 8));
        if (masks == 4)
            header.alpha = BitFieldChannel(U32(info, InfoDibHeaderBytes + 12));
        // Three masks move the palette to 40 + 12 = 52; longer headers already count the masks in
        // their size.
        if (size == InfoDibHeaderBytes)
            header.paletteAt += 4 * masks;
    } else if (bits == 16) {
        header.red = BitFieldChannel(0x7C00);
        header.green = BitFieldChannel(0x03E0);
        header.blue = BitFieldChannel(0x001F);
    } else if (bits == 24 || bits == 32) {
        header.red = BitFieldChannel(0xFF0000);
        header.green = BitFieldChannel(0xFF00);
        header.blue = BitFieldChannel(0xFF);
        if (bits == 32)
            header.alpha = BitFieldChannel(0xFF000000);
    }
    return header;
}

// A selectedPalette must not be empty, as its size is the divisor that wraps indices. The stored
// entries are then 16-bit indices into it instead of colours.
std::vector<QRgb> ReadDibPalette(const DibHeader& header, QByteArrayView info,
                                 const std::vector<QRgb>* selectedPalette)
{
    const int bits = header.bitsPerPixel;
    if (bits < 1 || bits > 8)
        return {};
    const int entryBytes = selectedPalette ? 2 : header.PaletteEntryBytes();
    // A view that ends early limits the palette: 30 bytes hold seven 4-byte entries.
    const qint64 held = std::max<qint64>(0, (info.size() - header.paletteAt) / entryBytes);
    const qint64 entries = std::min(header.PaletteEntries(), held);
    std::vector<QRgb> palette;
    palette.reserve(std::size_t{1} << bits);
    for (qint64 i = 0; i < entries; ++i) {
        const qsizetype at = header.paletteAt + i * entryBytes;
        if (selectedPalette) {
            // An index past the palette's end wraps around rather than reading past it.
            palette.push_back((*selectedPalette)[U16(info, at) % selectedPalette->size()]);
            continue;
        }
        const auto* entry = reinterpret_cast<const uchar*>(info.data()) + at;
        palette.push_back(qRgb(entry[2], entry[1], entry[0]));
    }
    // Padding with black to the full 2^bits entries lets callers index with any pixel value
    // without a check.
    palette.resize(std::size_t{1} << bits, qRgb(0, 0, 0));
    return palette;
}

} // namespace tavolux
