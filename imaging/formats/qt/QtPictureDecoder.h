#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads the first picture of a file with Qt's reader for the source's format, without guessing
// the format from the content; for a preview at the plan's size, which Qt's readers may blend.
// The images inside icon and MNG files are checked before Qt reads them, their chunks charged to
// the budget.
std::unique_ptr<PictureReader> MakeQtReader();

} // namespace tavolux
