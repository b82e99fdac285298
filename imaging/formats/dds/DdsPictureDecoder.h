#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads the first picture (the largest mipmap) of a DirectDraw Surface file. Files with the DX10
// header, which ImageMagick refuses, are decoded here when they hold 8-bit RGBA or BGRA or are
// compressed with BC1 to BC5, BC6H (signed or unsigned) or BC7; the others go to ImageMagick's
// DDS coder. The result keeps the file's alpha, straight; sRGB variants keep their stored values.
// BC6H's half floats are clamped to 0 to 1 and rounded to 8 bits, alpha opaque. A BC6H file that
// does not say whether it is signed is refused.
std::unique_ptr<PictureReader> MakeDdsReader();

} // namespace tavolux
