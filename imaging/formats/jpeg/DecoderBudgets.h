#pragma once

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

namespace tavolux {

// Bounds on the work that the C-library decoders do for one file, set where the libraries do the
// work, right after a decoder's structures are created.

// libjpeg: at most PictureLimits::MaxJpegScans scans and PictureLimits::MaxJpegMemoryBytes of
// working memory. Over either, the library's error_exit is called with a message that names
// the limit ("the JPEG file has more than 100 progressive scans").
void ApplyJpegBudget(j_decompress_ptr jpeg);

// libpng: no chunk larger than PictureLimits::MaxPngChunkBytes is read into memory (a picture
// needs none: its pixels are read piece by piece), at most 128 ancillary chunks are kept, and
// text and metadata chunks other than eXIf (the orientation) are skipped without being read into
// memory.
// Over either, the library's error function is called with a message that names the limit.
void ApplyPngBudget(png_structp png);

} // namespace tavolux
