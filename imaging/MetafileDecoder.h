#pragma once

#include "imaging/DecodedPicture.h"

#include <QImage>
#include <QString>

namespace tavolux {

// Windows metafiles, drawn by ImageMagick at 96 dots per inch with their transparency.
QImage DecodeWmf(const QString& path, const QString& fileName);

// Enhanced metafiles: the separate converter emf2svg-conv turns the file into SVG, which is drawn
// at the size that the file's header gives at 96 dots per inch, with its transparency. A header
// whose frame is empty gives a null image with the frame's size. Throws PictureError naming
// fileName.
DecodedPicture DecodeEmf(const QString& path, const QString& fileName);

} // namespace tavolux
