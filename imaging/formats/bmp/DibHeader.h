#pragma once

#include "imaging/formats/bmp/BitFieldChannel.h"

#include <QByteArrayView>
#include <QRgb>
#include <optional>
#include <vector>

namespace tavolux {

// The compressions that a bitmap's information header names.
namespace DibCompression {
inline constexpr quint32 None = 0;
inline constexpr quint32 Rle8 = 1;
inline constexpr quint32 Rle4 = 2;
// Huffman coding in OS/2's 64-byte header.
inline constexpr quint32 BitFields = 3;
inline constexpr quint32 Jpeg = 4;
inline constexpr quint32 Png = 5;
inline constexpr quint32 AlphaBitFields = 6;
} // namespace DibCompression

// The sizes of the headers that have a name: the oldest (16-bit sides, three-byte colours),
// OS/2 2.x's shortest and its whole one, and Windows' 40-byte header (the longer ones follow it).
inline constexpr quint32 CoreDibHeaderBytes = 12;
inline constexpr quint32 ShortOs2DibHeaderBytes = 16;
inline constexpr quint32 InfoDibHeaderBytes = 40;
inline constexpr quint32 Os2DibHeaderBytes = 64;

// What the information header of a device-independent bitmap says: the header of a bitmap file
// after its 14-byte file header, of a bitmap without that file header, and of the bitmaps inside
// a metafile's records.
struct DibHeader
{
    quint32 headerBytes = 0;
    qint64 width = 0;
    qint64 height = 0; // negative for rows stored top-down
    int bitsPerPixel = 0;
    quint32 compression = DibCompression::None;
    quint32 coloursUsed = 0;
    // What a pixel of 16, 24 or 32 bits holds: its bit fields, or the layout that the bits a pixel
    // give without them. Unset for palette bitmaps.
    BitFieldChannel red, green, blue, alpha;
    // Where the palette starts, counted from the header's start: after the header, and after the
    // masks that follow a 40-byte one.
    qsizetype paletteAt = 0;

    bool IsCore() const { return headerBytes == CoreDibHeaderBytes; }
    // Bit fields, whose masks are read (OS/2's compression 3 is Huffman coding).
    bool HasBitFields() const;
    // The palette entries that the header states: as many as it says it uses, or as its indices
    // reach when it says none or more; none above 8 bits a pixel.
    qint64 PaletteEntries() const;
    int PaletteEntryBytes() const { return IsCore() ? 3 : 4; }
    // The bytes of one uncompressed row, padded to 32 bits.
    qint64 Stride() const { return (width * bitsPerPixel + 31) / 32 * 4; }
};

// The header at the start of info: nullopt when info is shorter than the header (or the masks of
// its bit fields), or when the header's size is none that a bitmap has. A field past the end of
// a short OS/2 header is 0. The values are as the file gives them: the caller checks them.
std::optional<DibHeader> ReadDibHeader(QByteArrayView info);

// The palette of a bitmap of up to 8 bits a pixel whose header starts info: the colours of the
// entries that the header states and info holds, or, with a selected palette (a metafile's
// bitmap drawn with DIB_PAL_COLORS), the colours of that palette that its 16-bit entries index.
// Every index that the pixels can hold has a colour: black past those entries.
std::vector<QRgb> ReadDibPalette(const DibHeader& header, QByteArrayView info,
                                 const std::vector<QRgb>* selectedPalette = nullptr);

} // namespace tavolux
