/*
 * Decodes a TIFF picture a band at a time, a band being one strip or one row of tiles, or row by
 * row when interleaved samples fill a single strip. The constructor chooses the way; Row keeps one
 * decoded band for each plane and calls ReadBand only when the row lies in another. Valid must
 * hold before the first Row, since the band height and tile width it checks are divisors there.
 */
#include "imaging/formats/tiff/TiffRows.h"

#include <algorithm>

namespace tavolux {

TiffRows::TiffRows(TIFF* tiff, const TiffRowLayout& layout)
    : FTiff(tiff), FLayout(layout), FLastColumn(layout.width - 1)
{
    FTiled = TIFFIsTiled(tiff);
    if (FTiled) {
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &FTileWidth);
        uint32_t tileLength = 0;
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength);
        // A tile's rows below the picture are decoded into the tile only.
        FBandRows = std::min(tileLength, layout.height);
        FTileBytes = TIFFTileSize64(tiff);
    } else {
        uint32_t rowsPerStrip = 0;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        FBandRows = std::min(rowsPerStrip, layout.height);
        // libtiff's scanline reading takes the rows of one plane in order, which is the order
        // asked for only when the samples of a pixel lie together.
        FScanlines = !layout.planar && TIFFNumberOfStrips(tiff) == 1;
    }
    const int planes = layout.planar ? layout.samples : 1;
    FBands.resize(size_t(planes));
    FBandTops.assign(size_t(planes), -1);
}

bool TiffRows::Valid() const
{
    return FBandRows > 0 && (!FTiled || (FTileWidth > 0 && FTileBytes > 0));
}

qint64 TiffRows::BufferBytes() const
{
    if (FScanlines)
        return qint64(FLayout.rowBytes);
    const quint64 band = quint64(FBandRows) * quint64(FLayout.rowBytes) * FBands.size();
    // The cap keeps the sum positive as a qint64; FTileBytes is 0 for strips.
    return qint64(std::min<quint64>(band + FTileBytes, quint64(1) << 62));
}

void TiffRows::KeepColumns(uint32_t first, uint32_t last)
{
    FFirstColumn = first;
    FLastColumn = last;
}

const uchar* TiffRows::Row(uint32_t row, int plane)
{
    std::vector<uchar>& band = FBands[size_t(plane)];
    if (FScanlines) {
        band.resize(size_t(FLayout.rowBytes));
        // Skipped rows are decoded too, each overwriting the last, so rows must be asked for in
        // ascending order.
        for (; FNextRow <= row; ++FNextRow)
            if (TIFFReadScanline(FTiff, band.data(), FNextRow, 0) < 0)
                return nullptr;
        return band.data();
    }
    // With bands of 64 rows, row 130 lies in the band from 128, two rows down.
    const uint32_t top = row - row % FBandRows;
    if (FBandTops[size_t(plane)] != int64_t(top)) {
        // Cleared first, so that a band whose decoding fails is not taken for a decoded one.
        FBandTops[size_t(plane)] = -1;
        if (!ReadBand(top, plane))
            return nullptr;
        FBandTops[size_t(plane)] = top;
    }
    return band.data() + size_t(row - top) * size_t(FLayout.rowBytes);
}

bool TiffRows::ReadBand(uint32_t top, int plane)
{
    std::vector<uchar>& band = FBands[size_t(plane)];
    band.assign(size_t(FBandRows) * size_t(FLayout.rowBytes), 0);
    if (!FTiled) {
        const tstrip_t strip = TIFFComputeStrip(FTiff, top, uint16_t(plane));
        return TIFFReadEncodedStrip(FTiff, strip, band.data(), tmsize_t(band.size())) >= 0;
    }
    const tmsize_t tileRowBytes = TIFFTileRowSize(FTiff);
    FTile.resize(size_t(FTileBytes));
    const int samples = FLayout.planar ? 1 : FLayout.samples;
    const uint32_t rows = std::min(FBandRows, FLayout.height - top);
    // Starts at the tile holding the first kept column: column 300 with tiles 256 wide gives 256.
    // The 64-bit x cannot wrap at the last tile.
    for (uint64_t x = FFirstColumn - FFirstColumn % FTileWidth; x <= FLastColumn; x += FTileWidth) {
        if (TIFFReadTile(FTiff, FTile.data(), uint32_t(x), top, 0, uint16_t(plane)) < 0)
            return false;
        const tmsize_t offset = tmsize_t(x) * samples * FLayout.bits / 8;
        // Cuts off the tile's padding beyond the right edge: for 300 columns of 8-bit RGB, the
        // tile at 256 gives 900 - 768 = 132 bytes.
        const tmsize_t bytes = std::min(tileRowBytes, FLayout.rowBytes - offset);
        for (uint32_t y = 0; y < rows; ++y)
            std::copy_n(FTile.data() + y * tileRowBytes, bytes,
                        band.data() + y * FLayout.rowBytes + offset);
    }
    return true;
}

} // namespace tavolux
