#pragma once

#include "imaging/formats/dds/DdsPixelFormat.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tavolux {

// Turns the rows of an uncompressed DDS layout into 8-bit RGBA through its channel masks. Each
// channel of n bits is a fraction of 2^n - 1, rounded to the nearest of 255 steps, as Direct3D
// shows it; a missing colour channel is 0 and a missing alpha opaque.
class DdsUncompressed
{
public:
    explicit DdsUncompressed(const DdsMaskedLayout& layout);
    // The channels point into the object's own tables.
    DdsUncompressed(const DdsUncompressed&) = delete;
    DdsUncompressed& operator=(const DdsUncompressed&) = delete;

    bool HasAlpha() const { return FLayout.masks.alpha != 0; }

    // stored holds whole pixels of the layout; rgba receives 4 bytes for each.
    void ConvertRow(std::span<const std::uint8_t> stored, std::uint8_t* rgba) const;

private:
    // One channel: its mask, its mask's lowest bit, and the 8-bit value of each of its stored
    // values for channels of up to 16 bits (wider ones are scaled pixel by pixel). A channel that
    // the layout lacks has the one value it shows.
    struct Channel
    {
        std::uint32_t mask = 0;
        int shift = 0;
        std::uint32_t maximum = 0;
        const std::uint8_t* shown = nullptr;

        std::uint8_t Of(std::uint32_t pixel) const
        {
            const std::uint32_t value = (pixel & mask) >> shift;
            return shown ? shown[value] : Scaled(value);
        }
        std::uint8_t Scaled(std::uint32_t value) const;
    };

    Channel ChannelOf(std::size_t index, std::uint32_t mask, std::uint8_t missing);

    DdsMaskedLayout FLayout;
    std::array<std::vector<std::uint8_t>, 4> FShown; // the channels' tables
    std::array<Channel, 4> FChannels;                // red, green, blue, alpha
};

} // namespace tavolux
