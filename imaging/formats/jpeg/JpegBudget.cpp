#include "imaging/formats/jpeg/JpegBudget.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"

#include <jerror.h>

namespace tavolux {

namespace {

// The budget's own message code, beyond libjpeg's: the decoder's usual error path reports it like
// any other, and JpegBudgetReason words it.
constexpr int TooManyScans = 1000;

// The library's progress monitor first, so that its pointer to it leads here.
struct ScanCounter
{
    jpeg_progress_mgr progress;
    DecodeBudget* budget;
    int counted;
};

// Called by libjpeg between its passes, also for every scan that it reads.
void CountScans(j_common_ptr common)
{
    if (!common->is_decompressor)
        return;
    const auto* jpeg = reinterpret_cast<j_decompress_ptr>(common);
    auto* counter = reinterpret_cast<ScanCounter*>(common->progress);
    if (jpeg->input_scan_number <= counter->counted)
        return;
    const int scans = jpeg->input_scan_number - counter->counted;
    counter->counted = jpeg->input_scan_number;
    if (!counter->budget->Charge(DecodeBudget::Work::Scans, scans)) {
        common->err->msg_code = TooManyScans;
        common->err->msg_parm.i[0] = int(DecodeBudget::Limit(DecodeBudget::Work::Scans));
        common->err->error_exit(common);
    }
}

} // namespace

void ApplyJpegLimits(j_decompress_ptr jpeg)
{
    jpeg->mem->max_memory_to_use = PictureLimits::MaxJpegMemoryBytes;
}

void ChargeJpegScans(j_decompress_ptr jpeg, DecodeBudget& budget)
{
    auto* counter = static_cast<ScanCounter*>(jpeg->mem->alloc_small(
        reinterpret_cast<j_common_ptr>(jpeg), JPOOL_PERMANENT, sizeof(ScanCounter)));
    *counter = {};
    counter->progress.progress_monitor = &CountScans;
    counter->budget = &budget;
    jpeg->progress = &counter->progress;
}

QString JpegBudgetReason(const jpeg_error_mgr& errors)
{
    if (errors.msg_code != TooManyScans)
        return {};
    return PictureError::tr("the JPEG file has more than %1 progressive scans")
        .arg(errors.msg_parm.i[0]);
}

} // namespace tavolux
