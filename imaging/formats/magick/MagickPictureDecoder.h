#pragma once

#include <QImage>
#include <QString>

namespace tavolux {

// Reads the first frame of a file with ImageMagick's coder of the given name, without guessing
// the format from the content. A positive dotsPerInch sets the resolution at which vector
// formats are drawn. The result is RGBA8888 with the file's alpha, rows top-down, in sRGB.
// Throws PictureError naming fileName on failure.
QImage DecodeWithMagick(const QString& path, const char* coder, const QString& fileName,
                        int dotsPerInch = 0);

} // namespace tavolux
