#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace tavolux {

// Reads the first frame of a file with ImageMagick's coder of the given name, without guessing
// the format from the content. A positive dotsPerInch sets the resolution at which vector
// formats are drawn. checkSize, when given, is shown the size that the coder will draw or decode
// at, known only once ImageMagick has read the header, and may refuse it by throwing. The result
// is RGBA8888 with the file's alpha, rows top-down, in sRGB. Throws PictureError naming fileName
// on failure.
QImage DecodeWithMagick(const QString& path, const char* coder, const QString& fileName,
                        int dotsPerInch = 0, const std::function<void(QSize)>& checkSize = {});

} // namespace tavolux
