#pragma once

#include <QImage>
#include <QString>

namespace tavolux {

// The square that Load Image cuts onto a board of side x side pixels, made from a picture file:
// the picture drawn over the earlier square at its own size, stretched so that its shorter side
// is side pixels (a picture too large to stretch stays at its own size), and its centred square
// taken. Where the picture leaves pixels undrawn (transparent icons and metafiles), the earlier
// square shows through. The result has the earlier square's pixel format, or 24 bits per pixel
// before the first load, or the format of the stretch.
//
// It touches no widget, so it may run on any thread. Throws PictureError, whose message is meant
// for the player, when the file cannot be loaded.
QImage LoadBoardSquare(const QString& fileName, int side, const QImage& earlier);

} // namespace tavolux
