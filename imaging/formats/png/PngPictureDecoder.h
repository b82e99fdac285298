#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads the first image of a PNG file with libpng into 8-bit RGB, or RGBA with unmultiplied
// alpha when the file has transparency, turned upright by an eXIf chunk that comes before the
// picture data, and stretched to the plan while it is read row by row (interlaced files pass by
// pass): only the sampled pixels are kept, so memory does not grow with the picture. Its header
// states the picture data that inflating it takes.
std::unique_ptr<PictureReader> MakePngReader();

} // namespace tavolux
