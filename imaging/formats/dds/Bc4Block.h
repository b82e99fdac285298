#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tavolux {

// The 16 values of one 8-byte BC4 block, row by row: the alpha of BC3, the red of BC4, the red or
// green of BC5. Unsigned blocks give their 8-bit values; signed ones hold -1 to 1, shown as
// Direct3D shows signed data, (v + 1) / 2 of 255.
std::array<std::uint8_t, 16> DecodeBc4Block(std::span<const std::uint8_t, 8> block, bool isSigned);

} // namespace tavolux
