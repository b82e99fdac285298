#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tavolux {

// The 16 pixels of one 16-byte BC7 block, row by row, as straight R, G, B, A bytes: 8-bit
// values exactly as the format defines them, with no colour-space conversion. A block of the
// reserved mode (its first byte 0) is transparent black.
std::array<std::uint8_t, 64> DecodeBc7Block(std::span<const std::uint8_t, 16> block);

} // namespace tavolux
