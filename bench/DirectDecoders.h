#pragma once

#include <QString>
#include <vector>

namespace tavolux::bench {

// Decodes a file with the library alone into 8-bit RGB, the yardstick of the load's speed: the
// whole picture (JPEG also at 1/2, 1/4 or 1/8 of its size by DCT scaling, as djpeg -scale does),
// or a PNG row by row into one row.
std::vector<unsigned char> DecodeJpegDirectly(const QString& path, unsigned scaleDenominator = 1);
std::vector<unsigned char> DecodePngDirectly(const QString& path);
std::vector<unsigned char> DecodePngRowByRow(const QString& path);

} // namespace tavolux::bench
