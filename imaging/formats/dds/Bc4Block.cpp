/*
 * Expands a block by building a table of eight values from its first two bytes, then letting
 * sixteen 3-bit indices packed in the other six pick from it. The order of the two ends chooses
 * the table: a greater first end gives six steps between them, otherwise there are four steps and
 * the two extremes of the range.
 */
#include "imaging/formats/dds/Bc4Block.h"

#include <algorithm>
#include <cmath>

namespace tavolux {

namespace {

// Byte 2 lands in the lowest bits, so pixel i's index lies at bits 3i to 3i + 2.
std::uint64_t Indices(std::span<const std::uint8_t, 8> block)
{
    std::uint64_t indices = 0;
    for (std::size_t i = 0; i < 6; ++i)
        indices |= std::uint64_t(block[2 + i]) << (8 * i);
    return indices;
}

// Integer steps between the ends, rounded down, as the unsigned decoders of other readers give.
std::array<int, 8> UnsignedValues(int a0, int a1)
{
    std::array<int, 8> values{a0, a1};
    if (a0 > a1) {
        // Ends 200 and 60 give (6 * 200 + 60) / 7 = 180 as the first step.
        for (int i = 1; i < 7; ++i)
            values[std::size_t(i + 1)] = ((7 - i) * a0 + i * a1) / 7;
    } else {
        for (int i = 1; i < 5; ++i)
            values[std::size_t(i + 1)] = ((5 - i) * a0 + i * a1) / 5;
        values[6] = 0;
        values[7] = 255;
    }
    return values;
}

// Signed ends are -127 to 127 (-128 is -1 as well); the steps between them are exact fractions,
// rounded only once they are shown.
std::array<int, 8> SignedValues(int s0, int s1)
{
    const float r0 = float(std::max(s0, -127));
    const float r1 = float(std::max(s1, -127));
    std::array<float, 8> values{r0, r1};
    if (r0 > r1) {
        for (int i = 1; i < 7; ++i)
            values[std::size_t(i + 1)] = (float(7 - i) * r0 + float(i) * r1) / 7.0f;
    } else {
        for (int i = 1; i < 5; ++i)
            values[std::size_t(i + 1)] = (float(5 - i) * r0 + float(i) * r1) / 5.0f;
        values[6] = -127.0f;
        values[7] = 127.0f;
    }
    std::array<int, 8> shown{};
    // Maps -127 to 0 and 127 to 255; 0 falls on 127.5, which lround takes to 128.
    for (std::size_t i = 0; i < 8; ++i)
        shown[i] = int(std::lround((values[i] + 127.0f) * 255.0f / 254.0f));
    return shown;
}

} // namespace

std::array<std::uint8_t, 16> DecodeBc4Block(std::span<const std::uint8_t, 8> block, bool isSigned)
{
    const std::array<int, 8> values =
        isSigned ? SignedValues(std::int8_t(block[0]), std::int8_t(block[1]))
                 : UnsignedValues(block[0], block[1]);
    const std::uint64_t indices = Indices(block);
    std::array<std::uint8_t, 16> channel{};
    for (std::size_t i = 0; i < 16; ++i)
        channel[i] = std::uint8_t(values[(indices >> (3 * i)) & 7]);
    return channel;
}

} // namespace tavolux
