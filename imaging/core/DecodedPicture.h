#pragma once

#include <QImage>
#include <QSize>

namespace tavolux {

// A decoded picture with its width and height as the file declares them. They are the image's
// size, except for an enhanced metafile whose frame is 0 pixels wide or high (or both): its image
// is null, and the size still tells which side is 0.
struct DecodedPicture
{
    QImage image;
    QSize size;
    // The decoder has already stretched the picture to the size that the caller asked for.
    bool stretched = false;
    // The decoder gave only the part that the caller's crop asked for (PictureTarget::crop), of
    // the stretched picture or of the picture at its own size; image and size are that part's.
    bool cropped = false;
};

} // namespace tavolux
