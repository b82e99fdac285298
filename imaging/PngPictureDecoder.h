#pragma once

#include <QImage>
#include <QString>

namespace tavolux {

// Reads the first image of a PNG file with libpng straight into 8-bit RGB, or RGBA with
// unmultiplied alpha when the file has transparency: Qt's reader converts every pixel to 32 bits
// on the way, which costs a fifth of the time on a large picture. Throws PictureError naming
// fileName.
QImage DecodePng(const QString& path, const QString& fileName);

} // namespace tavolux
