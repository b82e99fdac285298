/*
 * Turns rows of masked pixels into 8-bit RGBA. Construction prepares each channel's shift and
 * maximum and, for channels up to 16 bits, a table of scaled values kept in FShown. ConvertRow
 * then assembles each pixel and hands it to the four channels.
 */
#include "imaging/formats/dds/DdsUncompressed.h"

#include <bit>

namespace tavolux {

namespace {

// Larger channels are rare enough to be scaled without a table; 16 bits make a 64 KB table.
constexpr int MaxTabledBits = 16;

} // namespace

// Rounds value * 255 / maximum to the nearest integer by adding half the divisor: 16 of 31 gives
// 8191 / 62 = 132. Wide channels need the 64-bit product, and maximum must not be 0.
std::uint8_t DdsUncompressed::Channel::Scaled(std::uint32_t value) const
{
    return std::uint8_t((std::uint64_t(value) * 510 + maximum) / (2 * std::uint64_t(maximum)));
}

DdsUncompressed::Channel DdsUncompressed::ChannelOf(std::size_t index, std::uint32_t mask,
                                                    std::uint8_t missing)
{
    Channel channel;
    std::vector<std::uint8_t>& shown = FShown[index];
    if (mask == 0) {
        shown = {missing};
        channel.shown = shown.data();
        return channel;
    }
    channel.mask = mask;
    channel.shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Shifting a 32-bit 1 by 32 is undefined, hence the separate case.
    channel.maximum = bits == 32 ? 0xffffffffu : (1u << bits) - 1;
    if (bits <= MaxTabledBits) {
        shown.resize(std::size_t(channel.maximum) + 1);
        for (std::uint32_t value = 0; value <= channel.maximum; ++value)
            shown[value] = channel.Scaled(value);
        channel.shown = shown.data();
    }
    return channel;
}

// ChannelOf fills FShown during this initialisation, so FShown must be declared before FChannels.
DdsUncompressed::DdsUncompressed(const DdsMaskedLayout& layout)
    : FLayout(layout), FChannels{ChannelOf(0, layout.masks.red, 0),
                                 ChannelOf(1, layout.masks.green, 0),
                                 ChannelOf(2, layout.masks.blue, 0),
                                 ChannelOf(3, layout.masks.alpha, 255)}
{}

void DdsUncompressed::ConvertRow(std::span<const std::uint8_t> stored, std::uint8_t* rgba) const
{
    // Copies, so that the compiler need not read them again after each byte written.
    const auto bytes = std::size_t(FLayout.bytesPerPixel);
    const bool luminance = FLayout.luminance;
    const auto [red, green, blue, alpha] = FChannels;
    // Bytes too few for a whole pixel at the row's end are ignored.
    for (std::size_t at = 0; at + bytes <= stored.size(); at += bytes, rgba += 4) {
        const std::uint8_t* pixel = stored.data() + at;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            value |= std::uint32_t(pixel[i]) << (8 * i);
        rgba[0] = red.Of(value);
        rgba[1] = luminance ? rgba[0] : green.Of(value);
        rgba[2] = luminance ? rgba[0] : blue.Of(value);
        rgba[3] = alpha.Of(value);
    }
}

} // namespace tavolux
