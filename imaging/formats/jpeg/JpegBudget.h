#pragma once

#include "imaging/core/DecodeBudget.h"

#include <cstdio>
#include <jpeglib.h>

namespace tavolux {

// Bounds on the work that libjpeg does for one file, set where the library does the work.

// Right after the decompressor is created: at most PictureLimits::MaxJpegMemoryBytes of working
// memory, and the budget's own messages, which name their limit, beside the library's.
void ApplyJpegLimits(j_decompress_ptr jpeg);

// Before the picture data is read: every scan that libjpeg meets is charged to the budget. Over
// it, the library's error_exit is called with a message that names the limit ("the JPEG file has
// more than 100 progressive scans").
void ChargeJpegScans(j_decompress_ptr jpeg, DecodeBudget& budget);

} // namespace tavolux
