#pragma once

#include <QImage>
#include <QString>

namespace tavolux {

// Reads a JPEG file with libjpeg-turbo straight into 24-bit RGB, in one pass: Qt's reader
// converts every pixel once more to 32 bits, which costs a fifth of the time on a large photo.
// CMYK and YCCK files come out in 32-bit RGB. A truncated or damaged file yields what could be
// decoded (libjpeg only warns about it), with the rest grey. Throws PictureError naming fileName.
QImage DecodeJpeg(const QString& path, const QString& fileName);

} // namespace tavolux
