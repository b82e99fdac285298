#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

namespace tavolux {

// How a PCX file stores its pixels, as its 128-byte header declares it.
enum class PcxLayout
{
    // 1, 2, 4 or 8 bits a pixel in one plane: an index into a palette (1 bit: black and white).
    Packed,
    // One bit a pixel in each of 2 to 4 planes, plane k giving bit k of an index into the
    // header's 16 colours (EGA).
    BitPlanes,
    // One byte a pixel in each of 3 planes (red, green, blue) or 4 (and alpha, which is ignored).
    ColourPlanes
};

struct PcxHeader
{
    int version;
    bool rle;
    int bitsPerPixel;
    int planes;
    int width;
    int height;
    int bytesPerLine;
    PcxLayout layout;
    // The header's 16 colours as the file gives them, or EGA's own where the version has none.
    std::array<uint, 16> colours;

    // The bytes of one scan line: each plane's row of bytesPerLine, one after the other.
    qint64 ScanLineBytes() const { return qint64{planes} * bytesPerLine; }
};

constexpr int PcxHeaderBytes = 128;

// Why a header cannot be read.
enum class PcxHeaderFault
{
    NotPcx,
    Damaged,
    // A valid header of bits and planes that no PCX writer combines (2 bits in 3 planes).
    UnknownDepth
};

struct PcxHeaderResult
{
    std::optional<PcxHeader> header;
    PcxHeaderFault fault = PcxHeaderFault::NotPcx;
};

// Reads the header's 128 bytes, checking that their sizes agree with each other.
PcxHeaderResult ParsePcxHeader(const uchar* bytes);

} // namespace tavolux
