#pragma once

#include "imaging/core/PictureReader.h"

#include <QByteArray>

#include <memory>

namespace tavolux {

// Reads the first picture of a file with Qt's reader for the source's format, without guessing
// the format from the content; for a preview at the plan's size, which Qt's readers may blend.
// The images inside icon and MNG files are checked before Qt reads them, their chunks charged to
// the budget; an icon is read from a copy whose directory gives each image's own size.
std::unique_ptr<PictureReader> MakeQtReader();

// The same reader over a copy of the file held in memory (a bitmap given the file header that it
// lacks), in place of the file.
std::unique_ptr<PictureReader> MakeQtReaderOf(QByteArray copy);

} // namespace tavolux
