#pragma once

#include "imaging/formats/dds/BlockBits.h"

#include <array>
#include <cstdint>

namespace tavolux::bptc {

// What BC7 and BC6H share: the partitions of a block's 16 pixels into subsets, the index that is
// one bit short in each subset, and the interpolation between a subset's two endpoints.

// The subset of each pixel, row by row, for partition number partition (0 to 63) of a block of
// subsets subsets (1 to 3).
int Subset(int subsets, int partition, int pixel);

// The pixel of each subset whose index is stored without its top bit, which the encoder keeps 0
// by its choice of which endpoint comes first; pixel 0 for the first subset.
std::array<int, 3> AnchorPixels(int subsets, int partition);

// The 16 indices of indexBits bits each that come next in the block, pixel by pixel, the anchor
// pixels' indices one bit shorter.
std::array<std::uint8_t, 16> ReadIndices(BlockBits& bits, int indexBits,
                                         const std::array<int, 3>& anchors);

// The value at index of an index of indexBits bits (2, 3 or 4) between endpoints e0 and e1, in
// 64ths, rounded.
int Interpolate(int e0, int e1, int indexBits, int index);

} // namespace tavolux::bptc
