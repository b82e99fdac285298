/*
 * Expands a PackBits row by alternating between copied and repeated bytes until the row is full.
 */
#include "imaging/formats/psd/PackBits.h"

#include <algorithm>
#include <cstring>

namespace tavolux {

bool UnpackBits(std::span<const uchar> packed, std::span<uchar> row)
{
    std::size_t in = 0;
    std::size_t out = 0;
    while (out < row.size()) {
        if (in >= packed.size())
            return false;
        const int count = qint8(packed[in++]);
        // Must come before the repeat branch, which would take it as a run of 129.
        if (count == -128)
            continue;
        if (count >= 0) {
            const std::size_t length = std::size_t(count) + 1;
            // Compares with what remains on both sides, so neither span is overrun.
            if (length > packed.size() - in || length > row.size() - out)
                return false;
            std::memcpy(row.data() + out, packed.data() + in, length);
            in += length;
            out += length;
        } else {
            // A count of -3 gives 4 copies.
            const std::size_t length = std::size_t(1 - count);
            if (in >= packed.size() || length > row.size() - out)
                return false;
            std::fill_n(row.data() + out, length, packed[in++]);
            out += length;
        }
    }
    return true;
}

} // namespace tavolux
