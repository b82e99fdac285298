#pragma once

#include <QString>
#include <vector>

namespace tavolux::bench {

// Decodes a file with the library alone into 8-bit RGB, the yardstick of the load's speed.
std::vector<unsigned char> DecodeJpegDirectly(const QString& path);
std::vector<unsigned char> DecodePngDirectly(const QString& path);

} // namespace tavolux::bench
