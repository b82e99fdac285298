#pragma once

namespace tavolux {

class TBitmap;

// Stretches bitmap's picture to width x height in place, pixels repeated or dropped, never
// blended; the bitmap takes the new bitmap's default format. Returns false, leaving the bitmap
// unchanged, when a picture of that size cannot be made.
bool ResizeBitmap(TBitmap& bitmap, int width, int height);

} // namespace tavolux
