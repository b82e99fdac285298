#include "imaging/formats/png/PngBudget.h"

#include "imaging/core/PictureLimits.h"

namespace tavolux {

void ApplyPngLimits(png_structp png)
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
