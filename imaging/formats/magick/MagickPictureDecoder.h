#pragma once

#include "imaging/core/PictureReader.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace tavolux {

// Reads the first frame of a file with ImageMagick's coder of the source's format, without
// guessing the format from the content, in the module that is loaded on first use.
std::unique_ptr<PictureReader> MakeMagickReader();

// The module's decode of one file. A positive dotsPerInch sets the resolution at which vector
// formats are drawn. checkSize, when given, is shown the size that the coder will draw or decode
// at, known only once ImageMagick has read the header, and may refuse it by throwing. The result
// is RGBA8888 with the file's alpha, rows top-down, in sRGB. The processor time is charged to the
// budget. Throws PictureError naming fileName on failure.
QImage DecodeWithMagick(const QString& path, const char* coder, const QString& fileName,
                        DecodeBudget& budget, int dotsPerInch = 0,
                        const std::function<void(QSize)>& checkSize = {});

} // namespace tavolux
