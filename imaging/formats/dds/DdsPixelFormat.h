#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace tavolux {

// The bit masks of a DDS file's uncompressed layout; 0 for a channel that the layout lacks.
struct DdsChannelMasks
{
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0;
};

// Pixels of 1 to 4 whole bytes, each channel a run of bits at its mask. In a luminance layout the
// red mask holds a grey, shown in all three colours; an alpha-only layout shows black.
struct DdsMaskedLayout
{
    int bytesPerPixel = 4;
    DdsChannelMasks masks;
    bool luminance = false;
};

enum class DdsBlockCodec
{
    Bc1,
    Bc2,
    Bc3,
    Bc4,
    Bc5,
    Bc6h,
    Bc7,
};

// Pictures stored in 4 x 4 blocks. Signed BC4, BC5 and BC6H hold values from -1 to 1;
// premultiplied ones (DXT2, DXT4) hold colours already multiplied by their alpha.
struct DdsBlockLayout
{
    DdsBlockCodec codec = DdsBlockCodec::Bc1;
    bool isSigned = false;
    bool premultiplied = false;
};

// A layout that DDS defines and this program does not read, by the name the format gives it
// ("R32G32B32A32_FLOAT", "YUY2").
struct DdsUnreadLayout
{
    std::string name;
};

// What the header says about the first picture of a DDS file (the largest mipmap, the first face
// or slice), or why it says nothing usable.
struct DdsHeader
{
    enum class Fault
    {
        None,
        NotDds,            // the file does not begin with "DDS "
        Damaged,           // cut short, or fields that no DDS writer sets
        UnknownSignedness, // BC6H that does not say whether its values are signed
    };
    Fault fault = Fault::None;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t dataOffset = 0; // where the first picture's bytes begin
    std::variant<DdsMaskedLayout, DdsBlockLayout, DdsUnreadLayout> layout;
};

// The bytes that ReadDdsHeader needs at most: "DDS ", the header and its DX10 extension.
inline constexpr std::size_t DdsHeaderBytes = 4 + 124 + 20;

// Reads the header from the start of the file (up to DdsHeaderBytes of it).
DdsHeader ReadDdsHeader(std::span<const std::uint8_t> start);

// The bytes of the first picture in its layout (rows packed to whole bytes, or whole blocks);
// nothing when the count does not fit in 64 bits. Not for an unread layout.
std::optional<std::uint64_t> DdsPictureBytes(const DdsHeader& header);

} // namespace tavolux
