#pragma once

#include <QString>

#include <array>

namespace tavolux {

class TImageList;

inline constexpr int BuiltInPictureCount = 5;
inline constexpr int PreviewSide = 140;

// The names of the built-in pictures, in the order of the picture list and of both stores, as
// the player reads them.
QString BuiltInPictureName(int picture);

// Fills the tile store (16 tiles of 70 x 70 per picture, column by column, each column from the
// top) and the preview store (one 140 x 140 reduction per picture) from the program's resources.
// With density 2 the stores hold the same pictures at twice the resolution, for screens of a
// device pixel ratio above 1, and every picture carries that ratio. Throws std::runtime_error
// when they are missing or damaged.
void LoadBuiltInPictures(TImageList& tiles, TImageList& previews, int density = 1);

} // namespace tavolux
