#pragma once

#include <QImage>
#include <QString>

namespace tavolux {

// Reads the first page of a TIFF file with libtiff, turned upright by its orientation tag.
// Samples of 1 to 16 bits, strips or tiles of any size, grey, palette, RGB, CMYK and CIE L*a*b*
// (white shown white) are converted here; other photometric kinds go through libtiff's RGBA
// reader. Alpha comes back straight, so that every pixel keeps its stored colour. Throws
// PictureError naming fileName, in plain words, on failure.
QImage DecodeTiff(const QString& path, const QString& fileName);

} // namespace tavolux
