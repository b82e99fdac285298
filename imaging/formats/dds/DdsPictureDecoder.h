#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads the first picture (the largest mipmap, the first face or slice) of a DirectDraw Surface
// file: uncompressed layouts of any channel masks (colour, luminance, alpha alone), the legacy
// block compressions (DXT1 to DXT5, ATI1, ATI2, BC4 and BC5 signed or not) and, behind the DX10
// header, 8-bit and packed layouts and BC1 to BC7 with BC6H signed or not. The result keeps the
// file's alpha, straight; sRGB variants keep their stored values; signed data is shown as
// Direct3D shows it, -1 to 1 as 0 to 255. BC6H's half floats are clamped to 0 to 1 and rounded to
// 8 bits, alpha opaque. A valid file of a layout that is not read names the layout. The picture
// is stretched to the target or cut to its crop while it is read, from its sampled rows alone.
std::unique_ptr<PictureReader> MakeDdsReader();

} // namespace tavolux
