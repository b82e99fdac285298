#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>
#include <string_view>

namespace tavolux {

// The reader families by key, each one a function that makes a reader for one file
// (imaging/formats/ReaderTable.cpp). Null for a key that no family has.
std::unique_ptr<PictureReader> MakeReader(std::string_view key);

} // namespace tavolux
