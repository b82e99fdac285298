#pragma once

#include <QImage>

namespace tavolux {

// Turns a picture stored in a file's own row order upright, by the orientation code that TIFF
// and EXIF share: 1 is upright; 2 to 8 say where the stored first row and first column belong
// (2 mirrored, 3 turned half round, 4 flipped, 5 transposed, 6 to be turned a quarter clockwise,
// 7 transversed, 8 to be turned a quarter anticlockwise). Any other code counts as upright.
// Pixels are moved, never blended.
QImage Upright(QImage picture, int orientation);

} // namespace tavolux
