#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads a ZSoft PCX file of any version (0 to 5): 1, 2, 4 or 8 bits a pixel in one plane, one
// bit in 2 to 4 planes (EGA), or 8 bits in 3 planes (RGB) or 4 (RGBA, the alpha ignored), raw or
// run-length encoded, into RGB stretched to the plan while it is read row by row. A 1-bit
// picture is black and white; 8-bit indices take the 256 colours after the picture data, or are
// grey when the file has none; the others take the header's 16 colours, or EGA's for the
// versions that have none.
std::unique_ptr<PictureReader> MakePcxReader();

} // namespace tavolux
