#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tavolux {

// The 128 bits of a BC6H or BC7 block as one little-endian number, read field by field from the
// lowest bit up.
class BlockBits
{
public:
    explicit BlockBits(std::span<const std::uint8_t, 16> block)
    {
        for (std::size_t i = 8; i-- > 0;) {
            FLow = FLow << 8 | block[i];
            FHigh = FHigh << 8 | block[i + 8];
        }
    }

    // The next count bits (at most 32), the first of them the lowest of the result. Past the
    // block's end the bits read as 0.
    std::uint32_t Read(int count)
    {
        std::uint64_t value = 0;
        if (FPosition == 0)
            value = FLow;
        else if (FPosition < 64)
            value = FLow >> FPosition | FHigh << (64 - FPosition);
        else if (FPosition < 128)
            value = FHigh >> (FPosition - 64);
        FPosition += count;
        return std::uint32_t(value & ((std::uint64_t(1) << count) - 1));
    }

    void Skip(int count) { FPosition += count; }

private:
    std::uint64_t FLow = 0;
    std::uint64_t FHigh = 0;
    int FPosition = 0;
};

} // namespace tavolux
