#pragma once

#include "imaging/core/DecodedPicture.h"
#include "imaging/core/PictureTarget.h"

#include <QString>

namespace tavolux {

// Reads the first image of a PNG file with libpng into 8-bit RGB, or RGBA with unmultiplied
// alpha when the file has transparency, turned upright by an eXIf chunk that comes before the
// picture data, and stretched to the target while it is read row by row (interlaced files pass
// by pass): only the sampled pixels are kept, so memory does not grow with the picture. Throws
// PictureError naming fileName.
DecodedPicture DecodePng(const QString& path, const QString& fileName, const PictureTarget& target);

} // namespace tavolux
