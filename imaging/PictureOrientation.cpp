/*
 * Maps each orientation code to a mirroring, a quarter turn, or a mirroring followed by a turn.
 */
#include "imaging/PictureOrientation.h"

#include <QTransform>

namespace tavolux {

QImage Upright(QImage picture, int orientation)
{
    // Qt turns by exact quarters without filtering, and mirrors in place.
    const auto turned = [](const QImage& image, int degrees) {
        return image.transformed(QTransform().rotate(degrees));
    };
    switch (orientation) {
    case 2:
        return std::move(picture).mirrored(true, false);
    case 3:
        return std::move(picture).mirrored(true, true);
    case 4:
        return std::move(picture).mirrored(false, true);
    case 5:
        // Mirroring first matters: pixel (x, y) goes to (w-1-x, y), and the 270-degree clockwise
        // turn then takes it to (y, x), a transposition. Code 7 differs only in turning by 90.
        return turned(std::move(picture).mirrored(true, false), 270);
    case 6:
        return turned(picture, 90);
    case 7:
        return turned(std::move(picture).mirrored(true, false), 90);
    case 8:
        return turned(picture, 270);
    default:
        return picture;
    }
}

} // namespace tavolux
