#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tavolux {

// The 16 pixels of one 16-byte BC6H block, row by row, as R, G, B half floats (their 16-bit
// patterns), of the signed or the unsigned variant of the format. A block of a reserved mode is
// black, every channel 0.
std::array<std::uint16_t, 48> DecodeBc6hBlock(std::span<const std::uint8_t, 16> block,
                                              bool isSigned);

} // namespace tavolux
