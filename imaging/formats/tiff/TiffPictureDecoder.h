#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads the first page of a TIFF file with libtiff, turned upright by its orientation tag.
// Samples of 1 to 16 bits, strips or tiles of any size, grey, palette, RGB, CMYK and CIE L*a*b*
// (white shown white) are converted here, stretched to the target or cut to its crop while they
// are read; other photometric kinds go through libtiff's RGBA reader, whole. Alpha comes back
// straight, so that every pixel keeps its stored colour. The header states the buffers that the
// decode allocates for its strips, tiles or rows.
std::unique_ptr<PictureReader> MakeTiffReader();

} // namespace tavolux
