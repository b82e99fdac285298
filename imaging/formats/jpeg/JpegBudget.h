#pragma once

#include "imaging/core/DecodeBudget.h"

#include <QString>

#include <cstdio>
#include <jpeglib.h>

namespace tavolux {

// Bounds on the work that libjpeg does for one file, set where the library does the work.

// Right after the decompressor is created: at most PictureLimits::MaxJpegMemoryBytes of working
// memory.
void ApplyJpegLimits(j_decompress_ptr jpeg);

// Before the picture data is read: every scan that libjpeg meets is charged to the budget. Over
// it, the library's error_exit is called.
void ChargeJpegScans(j_decompress_ptr jpeg, DecodeBudget& budget);

// After error_exit: the reason in plain words when the budget stopped the decoder ("the JPEG
// file has more than 100 progressive scans"), or an empty text when libjpeg's own error did,
// whose message is in libjpeg's terms.
QString JpegBudgetReason(const jpeg_error_mgr& errors);

} // namespace tavolux
