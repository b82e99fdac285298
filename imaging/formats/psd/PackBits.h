#pragma once

#include <QtGlobal>

#include <span>

namespace tavolux {

// Unpacks one row packed with PackBits: a count byte n, then n + 1 bytes as they are (n from 0 to
// 127), or one byte repeated 1 - n times (n from -127 to -1); -128 is nothing. False when the
// packed bytes end before the row is full, or a run would go past its end; bytes after a full
// row are left.
bool UnpackBits(std::span<const uchar> packed, std::span<uchar> row);

} // namespace tavolux
