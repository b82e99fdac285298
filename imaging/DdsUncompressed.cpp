/*
 * Turns rows of uncompressed pixels, whose channels are picked out by bit masks, into RGBA bytes.
 * The constructor prepares a shift, a maximum and, for channels of up to 16 bits, a lookup table
 * from each mask; ConvertRow then assembles each pixel and reads its channels through them.
 */
#include "imaging/DdsUncompressed.h"

#include <bit>

namespace tavolux {

namespace {

// Larger channels are rare enough to be scaled without a table; 16 bits make a 64 KB table.
constexpr int MaxTabledBits = 16;

std::uint8_t Scaled(std::uint32_t value, std::uint32_t maximum)
{
    // Adding half the divisor rounds to the nearest: 16 of 31 gives (8160 + 31) / 62 = 132. The
    // 64-bit product cannot overflow even for a 32-bit channel.
    return std::uint8_t((std::uint64_t(value) * 510 + maximum) / (2 * std::uint64_t(maximum)));
}

} // namespace

std::uint8_t DdsUncompressed::Channel::Of(std::uint32_t pixel) const
{
    const std::uint32_t value = (pixel & mask) >> shift;
    return bytes.empty() ? Scaled(value, maximum) : bytes[value];
}

DdsUncompressed::Channel DdsUncompressed::ChannelOf(std::uint32_t mask)
{
    Channel channel;
    if (mask == 0)
        return channel;
    channel.mask = mask;
    channel.shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Shifting a 32-bit one by 32 is undefined, so a full mask has its own case. Mask 0x7c00 has 5
    // bits, giving shift 10 and maximum 31.
    channel.maximum = bits == 32 ? 0xffffffffu : (1u << bits) - 1;
    if (bits <= MaxTabledBits) {
        channel.bytes.resize(std::size_t(channel.maximum) + 1);
        for (std::uint32_t value = 0; value <= channel.maximum; ++value)
            channel.bytes[value] = Scaled(value, channel.maximum);
    }
    return channel;
}

DdsUncompressed::DdsUncompressed(const DdsMaskedLayout& layout)
    : FLayout(layout), FChannels{ChannelOf(layout.masks.red), ChannelOf(layout.masks.green),
                                 ChannelOf(layout.masks.blue), ChannelOf(layout.masks.alpha)}
{}

void DdsUncompressed::ConvertRow(std::span<const std::uint8_t> stored, std::uint8_t* rgba) const
{
    const auto bytes = std::size_t(FLayout.bytesPerPixel);
    // A tail shorter than one pixel is ignored; rgba needs four bytes for each whole pixel.
    for (std::size_t at = 0; at + bytes <= stored.size(); at += bytes, rgba += 4) {
        const std::uint8_t* pixel = stored.data() + at;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            value |= std::uint32_t(pixel[i]) << (8 * i);
        for (std::size_t c = 0; c < 3; ++c)
            rgba[c] = FChannels[c].mask ? FChannels[c].Of(value) : 0;
        // Luminance files carry their grey level in the red mask.
        if (FLayout.luminance)
            rgba[1] = rgba[2] = rgba[0];
        rgba[3] = FChannels[3].mask ? FChannels[3].Of(value) : 255;
    }
}

} // namespace tavolux
