#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads the merged picture of a Photoshop file (PSD, or PSB for large documents), which every
// writer stores beside the layers when it keeps the file readable by other programs; the layers
// themselves are not read. Bitmap, grey, duotone (as its grey), indexed, RGB, CMYK, Lab and
// multichannel pictures of 1, 8, 16 or 32 bits a sample, raw or packed with PackBits, are read row
// by row, stretched to the plan or cut to its crop as they are read. The extra channels (alpha,
// spot colours) are not read: each pixel shows the colour stored for it, which in Photoshop's
// files is the picture flattened over white.
std::unique_ptr<PictureReader> MakePsdReader();

} // namespace tavolux
