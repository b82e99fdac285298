#pragma once

#include "imaging/core/DecodedPicture.h"
#include "imaging/core/PictureTarget.h"

#include <QImage>
#include <QString>

namespace tavolux {

// Windows metafiles, drawn by ImageMagick at 96 dots per inch with their transparency.
QImage DecodeWmf(const QString& path, const QString& fileName);

// Enhanced metafiles: the separate converter emf2svg-conv turns the file into SVG, which is drawn
// with its transparency at the size that the file's header gives at 96 dots per inch, or straight
// at the target's size, or just the target's crop of it. A header whose frame is empty gives a
// null image with the frame's size. Throws PictureError naming fileName.
DecodedPicture DecodeEmf(const QString& path, const QString& fileName, const PictureTarget& target);

} // namespace tavolux
