#pragma once

#include <QImage>
#include <QString>

namespace tavolux {

// Reads the first picture (the largest mipmap) of a DirectDraw Surface file. Files with the DX10
// header, which ImageMagick refuses, are decoded here when they hold 8-bit RGBA or BGRA or are
// compressed with BC1 to BC5; the others go to ImageMagick's DDS coder. The result keeps the
// file's alpha, straight. Throws PictureError naming fileName, in plain words, on failure.
QImage DecodeDds(const QString& path, const QString& fileName);

} // namespace tavolux
