#pragma once

#include <QByteArray>

namespace tavolux {

// An icon file whose directory entries give each image's width and height as the image's own
// header states them (a bitmap's information header, a PNG's IHDR), as other readers take them:
// Qt's reader trusts the directory, and a directory that disagrees with its bitmap gives a picture
// of the wrong size or none. Entries that cannot be read, and sides over 256, are left as they are.
QByteArray WithSidesOfItsImages(QByteArray icon);

} // namespace tavolux
