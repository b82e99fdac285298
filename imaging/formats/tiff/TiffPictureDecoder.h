#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads the first page of a TIFF file with libtiff, turned upright by its orientation tag.
// Samples of 1 to 16 bits, strips or tiles of any size, grey, palette, RGB, CMYK and CIE L*a*b*
// (white shown white) are converted here; other photometric kinds go through libtiff's RGBA
// reader. Alpha comes back straight, so that every pixel keeps its stored colour. The header
// states the largest strip or tile that the decode allocates.
std::unique_ptr<PictureReader> MakeTiffReader();

} // namespace tavolux
