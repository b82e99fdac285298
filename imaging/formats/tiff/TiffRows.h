#pragma once

#include <QtGlobal>
#include <tiffio.h>

#include <cstdint>
#include <vector>

namespace tavolux {

// How the samples of a TIFF picture lie in the rows that libtiff decodes.
struct TiffRowLayout
{
    uint32_t width;
    uint32_t height;
    int bits;
    int samples;       // per pixel, extra samples included
    bool planar;       // one plane per sample
    tmsize_t rowBytes; // of one plane
};

// The decoded rows of a TIFF picture, asked for in ascending order, each plane's row as libtiff
// decodes it. Only the strips or tiles that hold an asked pixel are decoded, and never the
// whole picture at once: a picture in one strip, of one plane, is decoded a row at a time
// through libtiff's scanline reading, so that a page of any height costs one row of memory.
class TiffRows
{
public:
    TiffRows(TIFF* tiff, const TiffRowLayout& layout);

    // Only the columns from first to last are asked for: the tiles that hold none are not
    // decoded, and the rows' other pixels are 0.
    void KeepColumns(uint32_t first, uint32_t last);

    bool Valid() const;
    // The buffers that the rows are decoded into, allocated whole: what the loader bounds before
    // they are.
    qint64 BufferBytes() const;

    // Row row of the given plane; nullptr when the data cannot be decoded. Valid until the next
    // call.
    const uchar* Row(uint32_t row, int plane);

private:
    bool ReadBand(uint32_t top, int plane);

    TIFF* FTiff;
    TiffRowLayout FLayout;
    bool FTiled = false;
    bool FScanlines = false;
    uint32_t FTileWidth = 0;
    uint32_t FFirstColumn = 0;
    uint32_t FLastColumn;
    // The rows that a strip or a row of tiles holds.
    uint32_t FBandRows = 0;
    quint64 FTileBytes = 0;
    // The next row that the scanline reading decodes.
    uint32_t FNextRow = 0;
    // For each plane, its band and the band's first row, or the row of the scanline reading.
    std::vector<std::vector<uchar>> FBands;
    std::vector<int64_t> FBandTops;
    std::vector<uchar> FTile;
};

} // namespace tavolux
