#include "imaging/formats/jpeg/JpegBudget.h"

#include "imaging/core/PictureLimits.h"

#include <jerror.h>

namespace tavolux {

namespace {

// libjpeg formats its messages from tables; the budget's own messages are an add-on table, so that
// the decoder's usual error path reports them like any other.
enum BudgetMessage
{
    FirstBudgetMessage = 1000,
    TooManyScans = FirstBudgetMessage,
    LastBudgetMessage = TooManyScans,
};

const char* const BudgetMessages[] = {
    "the JPEG file has more than %d progressive scans",
    nullptr,
};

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
    jpeg->err->addon_message_table = BudgetMessages;
    jpeg->err->first_addon_message = FirstBudgetMessage;
    jpeg->err->last_addon_message = LastBudgetMessage;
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

} // namespace tavolux
