#include "imaging/formats/dds/Bc7Block.h"

#include "imaging/formats/dds/BlockBits.h"
#include "imaging/formats/dds/BptcTables.h"

#include <bit>
#include <cstddef>
#include <utility>

namespace tavolux {

namespace {

// How each of the eight modes lays out its fields, in the order they are stored.
struct Mode
{
    int subsets;
    int partitionBits;
    int rotationBits;
    int selectionBits; // 1 when a bit chooses which index set the colour takes
    int colourBits;
    int alphaBits;     // 0: alpha is 255
    int endpointPBits; // one p-bit below each endpoint's channels
    int sharedPBits;   // one p-bit below both endpoints of a subset
    int indexBits;
    int secondIndexBits; // 0: one index set for colour and alpha
};

constexpr std::array<Mode, 8> Modes{{
    {3, 4, 0, 0, 4, 0, 1, 0, 3, 0},
    {2, 6, 0, 0, 6, 0, 0, 1, 3, 0},
    {3, 6, 0, 0, 5, 0, 0, 0, 2, 0},
    {2, 6, 0, 0, 7, 0, 1, 0, 2, 0},
    {1, 0, 2, 1, 5, 6, 0, 0, 2, 3},
    {1, 0, 2, 0, 7, 8, 0, 0, 2, 2},
    {1, 0, 0, 0, 7, 7, 1, 0, 4, 0},
    {2, 6, 0, 0, 5, 5, 1, 0, 2, 0},
}};

// A channel of precision bits (p-bit included) widened to 8 bits by repeating its top bits below.
int Widen(int value, int precision)
{
    value <<= 8 - precision;
    return value | value >> precision;
}

} // namespace

std::array<std::uint8_t, 64> DecodeBc7Block(std::span<const std::uint8_t, 16> block)
{
    std::array<std::uint8_t, 64> rgba{};
    if (block[0] == 0)
        return rgba;
    const int modeNumber = std::countr_zero(block[0]);
    const Mode& mode = Modes[std::size_t(modeNumber)];
    BlockBits bits(block);
    bits.Skip(modeNumber + 1);
    const int partition = int(bits.Read(mode.partitionBits));
    const int rotation = int(bits.Read(mode.rotationBits));
    const bool colourTakesSecondSet = bits.Read(mode.selectionBits) != 0;

    // endpoints[subset * 2 + end][channel], the channels stored R, G, B, A, each channel for
    // every subset's two ends before the next channel.
    const int ends = 2 * mode.subsets;
    std::array<std::array<int, 4>, 6> endpoints{};
    for (int channel = 0; channel < 4; ++channel) {
        const int channelBits = channel < 3 ? mode.colourBits : mode.alphaBits;
        for (int end = 0; end < ends; ++end)
            endpoints[std::size_t(end)][std::size_t(channel)] = int(bits.Read(channelBits));
    }
    const bool hasPBit = mode.endpointPBits + mode.sharedPBits > 0;
    if (hasPBit) {
        std::array<int, 6> pBits{};
        if (mode.endpointPBits != 0) {
            for (int end = 0; end < ends; ++end)
                pBits[std::size_t(end)] = int(bits.Read(1));
        } else {
            for (int subset = 0; subset < mode.subsets; ++subset)
                pBits[std::size_t(2 * subset)] = pBits[std::size_t(2 * subset + 1)] =
                    int(bits.Read(1));
        }
        for (int end = 0; end < ends; ++end)
            for (int& channel : endpoints[std::size_t(end)])
                channel = channel << 1 | pBits[std::size_t(end)];
    }
    const int colourPrecision = mode.colourBits + (hasPBit ? 1 : 0);
    const int alphaPrecision = mode.alphaBits + (hasPBit && mode.alphaBits != 0 ? 1 : 0);
    for (int end = 0; end < ends; ++end) {
        auto& endpoint = endpoints[std::size_t(end)];
        for (int channel = 0; channel < 3; ++channel)
            endpoint[std::size_t(channel)] = Widen(endpoint[std::size_t(channel)], colourPrecision);
        endpoint[3] = mode.alphaBits == 0 ? 255 : Widen(endpoint[3], alphaPrecision);
    }

    const std::array<int, 3> anchors = bptc::AnchorPixels(mode.subsets, partition);
    const std::array<std::uint8_t, 16> firstSet = bptc::ReadIndices(bits, mode.indexBits, anchors);
    const std::array<std::uint8_t, 16> secondSet =
        mode.secondIndexBits != 0 ? bptc::ReadIndices(bits, mode.secondIndexBits, anchors)
                                  : firstSet;
    const int secondBits = mode.secondIndexBits != 0 ? mode.secondIndexBits : mode.indexBits;
    const auto& colourIndices = colourTakesSecondSet ? secondSet : firstSet;
    const auto& alphaIndices = colourTakesSecondSet ? firstSet : secondSet;
    const int colourIndexBits = colourTakesSecondSet ? secondBits : mode.indexBits;
    const int alphaIndexBits = colourTakesSecondSet ? mode.indexBits : secondBits;

    for (int pixel = 0; pixel < 16; ++pixel) {
        const auto p = std::size_t(pixel);
        const int subset = bptc::Subset(mode.subsets, partition, pixel);
        const auto& e0 = endpoints[std::size_t(2 * subset)];
        const auto& e1 = endpoints[std::size_t(2 * subset + 1)];
        std::array<std::uint8_t, 4> colour{};
        for (std::size_t channel = 0; channel < 4; ++channel) {
            const bool alpha = channel == 3;
            colour[channel] = std::uint8_t(bptc::Interpolate(
                e0[channel], e1[channel], alpha ? alphaIndexBits : colourIndexBits,
                alpha ? alphaIndices[p] : colourIndices[p]));
        }
        // Rotation 1, 2 or 3 stored red, green or blue in the alpha channel and alpha in its place.
        if (rotation != 0)
            std::swap(colour[std::size_t(rotation - 1)], colour[3]);
        std::copy(colour.begin(), colour.end(), rgba.begin() + 4 * pixel);
    }
    return rgba;
}

} // namespace tavolux
