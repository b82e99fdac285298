#include "imaging/formats/dds/Bc6hBlock.h"

#include "imaging/formats/dds/BlockBits.h"
#include "imaging/formats/dds/BptcTables.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace tavolux {

namespace {

// How each of the fourteen modes stores its endpoints: a list of fields, lowest bit first, each
// v[a:b] taking the next bits into bits b up to a of v, or down to a when a < b. The endpoints
// are r0 g0 b0 (the first end of the first region) to r3 g3 b3; m is the mode number, read
// before. The two-region modes' 5-bit partition number follows the fields.
struct Mode
{
    int number;       // the low 2 bits of the block, or its low 5 bits when those end in 1 0 or 1 1
    bool transformed; // the ends other than the first are stored as differences from it
    bool twoRegions;
    int endpointBits;             // of the first end; with the differences' sign, of all of them
    std::array<int, 3> deltaBits; // of the other ends, red, green, blue
    std::string_view layout;
};

// clang-format off
constexpr std::array<Mode, 14> Modes{{
    {0, true, true, 10, {5, 5, 5},
     "m[1:0],g2[4],b2[4],b3[4],r0[9:0],g0[9:0],b0[9:0],r1[4:0],g3[4],g2[3:0],"
     "g1[4:0],b3[0],g3[3:0],b1[4:0],b3[1],b2[3:0],r2[4:0],b3[2],r3[4:0],b3[3]"},
    {1, true, true, 7, {6, 6, 6},
     "m[1:0],g2[5],g3[4],g3[5],r0[6:0],b3[0],b3[1],b2[4],g0[6:0],b2[5],b3[2],"
     "g2[4],b0[6:0],b3[3],b3[5],b3[4],r1[5:0],g2[3:0],g1[5:0],g3[3:0],b1[5:0],"
     "b2[3:0],r2[5:0],r3[5:0]"},
    {2, true, true, 11, {5, 4, 4},
     "m[4:0],r0[9:0],g0[9:0],b0[9:0],r1[4:0],r0[10],g2[3:0],g1[3:0],g0[10],"
     "b3[0],g3[3:0],b1[3:0],b0[10],b3[1],b2[3:0],r2[4:0],b3[2],r3[4:0],b3[3]"},
    {6, true, true, 11, {4, 5, 4},
     "m[4:0],r0[9:0],g0[9:0],b0[9:0],r1[3:0],r0[10],g3[4],g2[3:0],g1[4:0],"
     "g0[10],g3[3:0],b1[3:0],b0[10],b3[1],b2[3:0],r2[3:0],b3[0],b3[2],r3[3:0],"
     "g2[4],b3[3]"},
    {10, true, true, 11, {4, 4, 5},
     "m[4:0],r0[9:0],g0[9:0],b0[9:0],r1[3:0],r0[10],b2[4],g2[3:0],g1[3:0],"
     "g0[10],b3[0],g3[3:0],b1[4:0],b0[10],b2[3:0],r2[3:0],b3[1],b3[2],r3[3:0],"
     "b3[4],b3[3]"},
    {14, true, true, 9, {5, 5, 5},
     "m[4:0],r0[8:0],b2[4],g0[8:0],g2[4],b0[8:0],b3[4],r1[4:0],g3[4],g2[3:0],"
     "g1[4:0],b3[0],g3[3:0],b1[4:0],b3[1],b2[3:0],r2[4:0],b3[2],r3[4:0],b3[3]"},
    {18, true, true, 8, {6, 5, 5},
     "m[4:0],r0[7:0],g3[4],b2[4],g0[7:0],b3[2],g2[4],b0[7:0],b3[3],b3[4],"
     "r1[5:0],g2[3:0],g1[4:0],b3[0],g3[3:0],b1[4:0],b3[1],b2[3:0],r2[5:0],"
     "r3[5:0]"},
    {22, true, true, 8, {5, 6, 5},
     "m[4:0],r0[7:0],b3[0],b2[4],g0[7:0],g2[5],g2[4],b0[7:0],g3[5],b3[4],"
     "r1[4:0],g3[4],g2[3:0],g1[5:0],g3[3:0],b1[4:0],b3[1],b2[3:0],r2[4:0],"
     "b3[2],r3[4:0],b3[3]"},
    {26, true, true, 8, {5, 5, 6},
     "m[4:0],r0[7:0],b3[1],b2[4],g0[7:0],b2[5],g2[4],b0[7:0],b3[5],b3[4],"
     "r1[4:0],g3[4],g2[3:0],g1[4:0],b3[0],g3[3:0],b1[5:0],b2[3:0],r2[4:0],"
     "b3[2],r3[4:0],b3[3]"},
    {30, false, true, 6, {6, 6, 6},
     "m[4:0],r0[5:0],g3[4],b3[0],b3[1],b2[4],g0[5:0],g2[5],b2[5],b3[2],"
     "g2[4],b0[5:0],g3[5],b3[3],b3[5],b3[4],r1[5:0],g2[3:0],g1[5:0],g3[3:0],"
     "b1[5:0],b2[3:0],r2[5:0],r3[5:0]"},
    {3, false, false, 10, {10, 10, 10},
     "m[4:0],r0[9:0],g0[9:0],b0[9:0],r1[9:0],g1[9:0],b1[9:0]"},
    {7, true, false, 11, {9, 9, 9},
     "m[4:0],r0[9:0],g0[9:0],b0[9:0],r1[8:0],r0[10],g1[8:0],g0[10],b1[8:0],"
     "b0[10]"},
    {11, true, false, 12, {8, 8, 8},
     "m[4:0],r0[9:0],g0[9:0],b0[9:0],r1[7:0],r0[10:11],g1[7:0],g0[10:11],"
     "b1[7:0],b0[10:11]"},
    {15, true, false, 16, {4, 4, 4},
     "m[4:0],r0[9:0],g0[9:0],b0[9:0],r1[3:0],r0[10:15],g1[3:0],g0[10:15],"
     "b1[3:0],b0[10:15]"},
}};
// clang-format on

// One field of a layout: the next bits go to bits first, first +- 1, ... last of an endpoint
// channel (end * 3 + channel), or nowhere for the mode number.
struct Field
{
    int target; // -1: the mode number
    int first;
    int last;
};

int Number(std::string_view text, std::size_t& at)
{
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    return value;
}

std::vector<Field> ParseLayout(std::string_view layout)
{
    std::vector<Field> fields;
    std::size_t at = 0;
    while (at < layout.size()) {
        const char channel = layout[at++];
        int target = -1;
        if (channel != 'm') {
            const int end = Number(layout, at);
            target = end * 3 + int(std::string_view("rgb").find(channel));
        }
        ++at; // '['
        const int high = Number(layout, at);
        int low = high;
        if (layout[at] == ':') {
            ++at;
            low = Number(layout, at);
        }
        at += 2; // "]," or the closing ']' at the end
        fields.push_back({target, low, high});
    }
    return fields;
}

const std::vector<Field>& Layout(std::size_t mode)
{
    static const auto layouts = [] {
        std::array<std::vector<Field>, Modes.size()> parsed;
        for (std::size_t i = 0; i < Modes.size(); ++i)
            parsed[i] = ParseLayout(Modes[i].layout);
        return parsed;
    }();
    return layouts[mode];
}

int SignExtend(int value, int bits)
{
    const int sign = 1 << (bits - 1);
    return (value & (sign - 1)) - (value & sign);
}

// An endpoint channel of bits bits stretched over the half float's range, before interpolation;
// the scaling by 31/64 (unsigned) or 31/32 (signed) is left to FinishUnquantize.
int Unquantize(int value, int bits, bool isSigned)
{
    if (!isSigned) {
        if (bits >= 15 || value == 0)
            return value;
        if (value == (1 << bits) - 1)
            return 0xFFFF;
        return ((value << 15) + 0x4000) >> (bits - 1);
    }
    if (bits >= 16)
        return value;
    const int magnitude = value < 0 ? -value : value;
    int unquantized = 0;
    if (magnitude == 0)
        unquantized = 0;
    else if (magnitude >= (1 << (bits - 1)) - 1)
        unquantized = 0x7FFF;
    else
        unquantized = ((magnitude << 15) + 0x4000) >> (bits - 1);
    return value < 0 ? -unquantized : unquantized;
}

std::uint16_t FinishUnquantize(int value, bool isSigned)
{
    if (!isSigned)
        return std::uint16_t((value * 31) >> 6);
    const int magnitude = value < 0 ? ((-value) * 31) >> 5 : (value * 31) >> 5;
    return std::uint16_t((value < 0 ? 0x8000 : 0) | magnitude);
}

} // namespace

std::array<std::uint16_t, 48> DecodeBc6hBlock(std::span<const std::uint8_t, 16> block,
                                              bool isSigned)
{
    std::array<std::uint16_t, 48> rgb{};
    const int number = (block[0] & 3) < 2 ? block[0] & 3 : block[0] & 31;
    const auto found =
        std::ranges::find_if(Modes, [number](const Mode& m) { return m.number == number; });
    if (found == Modes.end())
        return rgb;
    const Mode& mode = *found;

    BlockBits bits(block);
    std::array<int, 12> stored{}; // r0 g0 b0 r1 ... b3
    for (const Field& field : Layout(std::size_t(found - Modes.begin()))) {
        const int step = field.last >= field.first ? 1 : -1;
        for (int bit = field.first;; bit += step) {
            const int value = int(bits.Read(1));
            if (field.target >= 0)
                stored[std::size_t(field.target)] |= value << bit;
            if (bit == field.last)
                break;
        }
    }
    const int partition = mode.twoRegions ? int(bits.Read(5)) : 0;
    const int ends = mode.twoRegions ? 4 : 2;

    // Sign extension, the differences added to the first end, and unquantizing, channel by channel.
    std::array<std::array<int, 3>, 4> endpoints{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        int base = stored[channel];
        if (isSigned)
            base = SignExtend(base, mode.endpointBits);
        endpoints[0][channel] = Unquantize(base, mode.endpointBits, isSigned);
        for (int end = 1; end < ends; ++end) {
            int value = stored[std::size_t(end * 3) + channel];
            if (mode.transformed || isSigned)
                value = SignExtend(value, mode.deltaBits[channel]);
            if (mode.transformed) {
                value = (base + value) & ((1 << mode.endpointBits) - 1);
                if (isSigned)
                    value = SignExtend(value, mode.endpointBits);
            }
            endpoints[std::size_t(end)][channel] = Unquantize(value, mode.endpointBits, isSigned);
        }
    }

    const int subsets = mode.twoRegions ? 2 : 1;
    const int indexBits = mode.twoRegions ? 3 : 4;
    const std::array<std::uint8_t, 16> indices =
        bptc::ReadIndices(bits, indexBits, bptc::AnchorPixels(subsets, partition));
    for (int pixel = 0; pixel < 16; ++pixel) {
        const int subset = bptc::Subset(subsets, partition, pixel);
        const auto& e0 = endpoints[std::size_t(2 * subset)];
        const auto& e1 = endpoints[std::size_t(2 * subset + 1)];
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgb[std::size_t(3 * pixel) + channel] = FinishUnquantize(
                bptc::Interpolate(e0[channel], e1[channel], indexBits, indices[std::size_t(pixel)]),
                isSigned);
    }
    return rgb;
}

} // namespace tavolux
