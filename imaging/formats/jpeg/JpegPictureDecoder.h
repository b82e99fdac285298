#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads a JPEG file with libjpeg-turbo straight into 24-bit RGB, turned upright by its EXIF
// orientation and stretched to the plan while it is read: only the sampled rows are decoded to
// pixels and only the sampled pixels kept, so a baseline file of any size takes memory for the
// target alone. CMYK and YCCK files come out in 32-bit RGB. A truncated or damaged file yields
// what could be decoded (libjpeg only warns about it), with the rest grey. Its scans are charged
// to the budget.
std::unique_ptr<PictureReader> MakeJpegReader();

} // namespace tavolux
