#pragma once

#include <Magick++.h>
#include <QString>

namespace tavolux {

// ImageMagick reads a 16-bit grey TGA (8 grey and 8 alpha bits a pixel) as if it held 5-bit
// colour channels, in false colours. Such a file is widened here to the 32-bit colour TGA of the
// same picture, which ImageMagick reads right; any other file comes back as it is. A grey file
// that ends before its identification field or its pixels do throws PictureError naming fileName.
Magick::Blob WidenGreyTarga(const Magick::Blob& file, const QString& fileName);

} // namespace tavolux
