#include "imaging/formats/jpeg/DecoderBudgets.h"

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

// Called by libjpeg between its passes, also for every scan that it reads.
void CountScans(j_common_ptr common)
{
    if (!common->is_decompressor)
        return;
    const auto* jpeg = reinterpret_cast<j_decompress_ptr>(common);
    if (jpeg->input_scan_number > PictureLimits::MaxJpegScans) {
        common->err->msg_code = TooManyScans;
        common->err->msg_parm.i[0] = PictureLimits::MaxJpegScans;
        common->err->error_exit(common);
    }
}

} // namespace

void ApplyJpegBudget(j_decompress_ptr jpeg)
{
    jpeg->mem->max_memory_to_use = PictureLimits::MaxJpegMemoryBytes;
    jpeg->err->addon_message_table = BudgetMessages;
    jpeg->err->first_addon_message = FirstBudgetMessage;
    jpeg->err->last_addon_message = LastBudgetMessage;
    auto* progress = static_cast<jpeg_progress_mgr*>(jpeg->mem->alloc_small(
        reinterpret_cast<j_common_ptr>(jpeg), JPOOL_PERMANENT, sizeof(jpeg_progress_mgr)));
    *progress = {};
    progress->progress_monitor = &CountScans;
    jpeg->progress = progress;
}

void ApplyPngBudget(png_structp png)
{
    png_set_chunk_malloc_max(png, PictureLimits::MaxPngChunkBytes);
    png_set_chunk_cache_max(png, 128);
    // libpng reads a text, profile or metadata chunk whole, whatever length it claims, before it
    // checks anything; the picture needs none of them, so they are skipped unread. eXIf is read:
    // it holds the orientation, and the chunk limit above bounds it.
    static constexpr png_byte unread[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0pCAL\0sCAL";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unread, 7);
}

} // namespace tavolux
