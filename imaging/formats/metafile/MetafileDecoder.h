#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Windows metafiles, drawn at 96 dots per inch with their transparency (by ImageMagick, or by GDI
// on Windows); their records are charged to the budget, and their shapes counted, before.
std::unique_ptr<PictureReader> MakeWmfReader();

// Enhanced metafiles: the separate converter emf2svg-conv turns the file into SVG, which is drawn
// with its transparency at the size that the file's header gives at 96 dots per inch, or straight
// at the plan's size, or just the plan's crop of it (by GDI on Windows). A header whose frame is
// empty gives a null image with the frame's size. Their records are charged to the budget.
std::unique_ptr<PictureReader> MakeEmfReader();

} // namespace tavolux
