#pragma once

#include <png.h>

namespace tavolux {

// Bounds on what libpng reads into memory for one file, set right after its structures are
// created: no chunk larger than PictureLimits::MaxPngChunkBytes is read into memory (a picture
// needs none: its pixels are read piece by piece), at most 128 ancillary chunks are kept, and
// text and metadata chunks other than eXIf (the orientation) are skipped without being read into
// memory. Over either, the library's error function is called.
void ApplyPngLimits(png_structp png);

} // namespace tavolux
