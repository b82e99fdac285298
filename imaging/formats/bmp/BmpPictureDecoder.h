#pragma once

#include "imaging/core/PictureReader.h"

#include <QString>
#include <memory>

namespace tavolux {

// Whether the BMP reader reads the file itself: an uncompressed picture of 1, 4, 8, 16, 24 or 32
// bits a pixel, bottom-up or top-down, with or without bit fields, or a run-length encoded one of
// 4 or 8 bits a pixel (RLE4, RLE8). Qt's reader reads the others whole.
bool ReadsBmpItself(const QString& path);

// Reads a Windows bitmap into 8-bit RGB, whatever its alpha. The pictures that it reads itself
// are stretched to the plan, or cut to its crop, while they are read: only the sampled rows are
// kept, so memory does not grow with the picture. The pixels that a run-length encoded bitmap
// leaves out have the palette's first colour.
std::unique_ptr<PictureReader> MakeBmpReader();

} // namespace tavolux
