#pragma once

#include "imaging/core/PictureReader.h"

#include <QString>
#include <memory>

namespace tavolux {

// Whether the BMP reader reads the file itself: an uncompressed picture of 1, 4, 8, 16, 24 or 32
// bits a pixel, bottom-up or top-down, with or without bit fields. Qt's reader reads the others
// (run-length encoded ones among them) whole.
bool ReadsBmpItself(const QString& path);

// Reads a Windows bitmap into 8-bit RGB, whatever its alpha. The pictures that it reads itself
// are stretched to the plan, or cut to its crop, while they are read: only the sampled rows are
// read, so memory does not grow with the picture.
std::unique_ptr<PictureReader> MakeBmpReader();

} // namespace tavolux
