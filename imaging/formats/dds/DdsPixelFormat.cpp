#include "imaging/formats/dds/DdsPixelFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

namespace tavolux {

namespace {

constexpr std::size_t HeightAt = 12;
constexpr std::size_t WidthAt = 16;
constexpr std::size_t PixelFlagsAt = 80;
constexpr std::size_t FourCcAt = 84;
constexpr std::size_t BitCountAt = 88;
constexpr std::size_t MasksAt = 92;
constexpr std::size_t Dx10At = 128;
constexpr std::uint32_t HeaderEnd = 128;

// The pixel format's flags.
constexpr std::uint32_t AlphaPixels = 0x1;
constexpr std::uint32_t AlphaOnly = 0x2;
constexpr std::uint32_t FourCc = 0x4;
constexpr std::uint32_t PaletteIndexed4 = 0x8;
constexpr std::uint32_t PaletteIndexed8 = 0x20;
constexpr std::uint32_t Rgb = 0x40;
constexpr std::uint32_t Yuv = 0x200;
constexpr std::uint32_t Luminance = 0x20000;
constexpr std::uint32_t BumpLuminance = 0x40000;
constexpr std::uint32_t BumpDuDv = 0x80000;

constexpr std::uint32_t Texture1D = 2;
constexpr std::uint32_t Texture3D = 4;

std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

constexpr std::uint32_t Code(const char (&name)[5])
{
    return std::uint32_t(std::uint8_t(name[0])) | std::uint32_t(std::uint8_t(name[1])) << 8 |
           std::uint32_t(std::uint8_t(name[2])) << 16 | std::uint32_t(std::uint8_t(name[3])) << 24;
}

struct FourCcLayout
{
    std::uint32_t code;
    DdsBlockLayout layout;
};

constexpr std::array FourCcLayouts{
    FourCcLayout{Code("DXT1"), {DdsBlockCodec::Bc1, false, false}},
    FourCcLayout{Code("DXT2"), {DdsBlockCodec::Bc2, false, true}},
    FourCcLayout{Code("DXT3"), {DdsBlockCodec::Bc2, false, false}},
    FourCcLayout{Code("DXT4"), {DdsBlockCodec::Bc3, false, true}},
    FourCcLayout{Code("DXT5"), {DdsBlockCodec::Bc3, false, false}},
    FourCcLayout{Code("ATI1"), {DdsBlockCodec::Bc4, false, false}},
    FourCcLayout{Code("BC4U"), {DdsBlockCodec::Bc4, false, false}},
    FourCcLayout{Code("BC4S"), {DdsBlockCodec::Bc4, true, false}},
    FourCcLayout{Code("ATI2"), {DdsBlockCodec::Bc5, false, false}},
    FourCcLayout{Code("BC5U"), {DdsBlockCodec::Bc5, false, false}},
    FourCcLayout{Code("BC5S"), {DdsBlockCodec::Bc5, true, false}},
};

// Direct3D 9 formats that files name by their number in place of four letters.
struct NumberedFormat
{
    std::uint32_t number;
    const char* name;
};

constexpr std::array NumberedFormats{
    NumberedFormat{36, "A16B16G16R16"},   NumberedFormat{110, "Q16W16V16U16"},
    NumberedFormat{111, "R16F"},          NumberedFormat{112, "G16R16F"},
    NumberedFormat{113, "A16B16G16R16F"}, NumberedFormat{114, "R32F"},
    NumberedFormat{115, "G32R32F"},       NumberedFormat{116, "A32B32G32R32F"},
    NumberedFormat{117, "CxV8U8"},
};

// The DXGI formats of the DX10 header, by number, as Direct3D names them.
constexpr std::array<const char*, 133> DxgiNames{
    "UNKNOWN",
    "R32G32B32A32_TYPELESS",
    "R32G32B32A32_FLOAT",
    "R32G32B32A32_UINT",
    "R32G32B32A32_SINT",
    "R32G32B32_TYPELESS",
    "R32G32B32_FLOAT",
    "R32G32B32_UINT",
    "R32G32B32_SINT",
    "R16G16B16A16_TYPELESS",
    "R16G16B16A16_FLOAT",
    "R16G16B16A16_UNORM",
    "R16G16B16A16_UINT",
    "R16G16B16A16_SNORM",
    "R16G16B16A16_SINT",
    "R32G32_TYPELESS",
    "R32G32_FLOAT",
    "R32G32_UINT",
    "R32G32_SINT",
    "R32G8X24_TYPELESS",
    "D32_FLOAT_S8X24_UINT",
    "R32_FLOAT_X8X24_TYPELESS",
    "X32_TYPELESS_G8X24_UINT",
    "R10G10B10A2_TYPELESS",
    "R10G10B10A2_UNORM",
    "R10G10B10A2_UINT",
    "R11G11B10_FLOAT",
    "R8G8B8A8_TYPELESS",
    "R8G8B8A8_UNORM",
    "R8G8B8A8_UNORM_SRGB",
    "R8G8B8A8_UINT",
    "R8G8B8A8_SNORM",
    "R8G8B8A8_SINT",
    "R16G16_TYPELESS",
    "R16G16_FLOAT",
    "R16G16_UNORM",
    "R16G16_UINT",
    "R16G16_SNORM",
    "R16G16_SINT",
    "R32_TYPELESS",
    "D32_FLOAT",
    "R32_FLOAT",
    "R32_UINT",
    "R32_SINT",
    "R24G8_TYPELESS",
    "D24_UNORM_S8_UINT",
    "R24_UNORM_X8_TYPELESS",
    "X24_TYPELESS_G8_UINT",
    "R8G8_TYPELESS",
    "R8G8_UNORM",
    "R8G8_UINT",
    "R8G8_SNORM",
    "R8G8_SINT",
    "R16_TYPELESS",
    "R16_FLOAT",
    "D16_UNORM",
    "R16_UNORM",
    "R16_UINT",
    "R16_SNORM",
    "R16_SINT",
    "R8_TYPELESS",
    "R8_UNORM",
    "R8_UINT",
    "R8_SNORM",
    "R8_SINT",
    "A8_UNORM",
    "R1_UNORM",
    "R9G9B9E5_SHAREDEXP",
    "R8G8_B8G8_UNORM",
    "G8R8_G8B8_UNORM",
    "BC1_TYPELESS",
    "BC1_UNORM",
    "BC1_UNORM_SRGB",
    "BC2_TYPELESS",
    "BC2_UNORM",
    "BC2_UNORM_SRGB",
    "BC3_TYPELESS",
    "BC3_UNORM",
    "BC3_UNORM_SRGB",
    "BC4_TYPELESS",
    "BC4_UNORM",
    "BC4_SNORM",
    "BC5_TYPELESS",
    "BC5_UNORM",
    "BC5_SNORM",
    "B5G6R5_UNORM",
    "B5G5R5A1_UNORM",
    "B8G8R8A8_UNORM",
    "B8G8R8X8_UNORM",
    "R10G10B10_XR_BIAS_A2_UNORM",
    "B8G8R8A8_TYPELESS",
    "B8G8R8A8_UNORM_SRGB",
    "B8G8R8X8_TYPELESS",
    "B8G8R8X8_UNORM_SRGB",
    "BC6H_TYPELESS",
    "BC6H_UF16",
    "BC6H_SF16",
    "BC7_TYPELESS",
    "BC7_UNORM",
    "BC7_UNORM_SRGB",
    "AYUV",
    "Y410",
    "Y416",
    "NV12",
    "P010",
    "P016",
    "420_OPAQUE",
    "YUY2",
    "Y210",
    "Y216",
    "NV11",
    "AI44",
    "IA44",
    "P8",
    "A8P8",
    "B4G4R4A4_UNORM",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "P208",
    "V208",
    "V408",
};

// The DXGI formats that are read: a run of numbers (typeless, unsigned normalised, sRGB, as the
// run holds them) with one layout. sRGB variants keep their stored values.
struct DxgiLayout
{
    std::uint32_t first;
    std::uint32_t last;
    std::variant<DdsMaskedLayout, DdsBlockLayout> layout;
};

constexpr DdsBlockLayout Blocks(DdsBlockCodec codec, bool isSigned = false)
{
    return {codec, isSigned, false};
}

constexpr DdsMaskedLayout Masked(int bytes, DdsChannelMasks masks)
{
    return {bytes, masks, false};
}

const std::array DxgiLayouts{
    DxgiLayout{24, 24, Masked(4, {0x3ff, 0xffc00, 0x3ff00000, 0xc0000000})},
    DxgiLayout{27, 29, Masked(4, {0xff, 0xff00, 0xff0000, 0xff000000})},
    DxgiLayout{35, 35, Masked(4, {0xffff, 0xffff0000, 0, 0})},
    DxgiLayout{49, 49, Masked(2, {0xff, 0xff00, 0, 0})},
    DxgiLayout{56, 56, Masked(2, {0xffff, 0, 0, 0})},
    DxgiLayout{61, 61, Masked(1, {0xff, 0, 0, 0})},
    DxgiLayout{65, 65, Masked(1, {0, 0, 0, 0xff})},
    DxgiLayout{70, 72, Blocks(DdsBlockCodec::Bc1)},
    DxgiLayout{73, 75, Blocks(DdsBlockCodec::Bc2)},
    DxgiLayout{76, 78, Blocks(DdsBlockCodec::Bc3)},
    DxgiLayout{79, 80, Blocks(DdsBlockCodec::Bc4)},
    DxgiLayout{81, 81, Blocks(DdsBlockCodec::Bc4, true)},
    DxgiLayout{82, 83, Blocks(DdsBlockCodec::Bc5)},
    DxgiLayout{84, 84, Blocks(DdsBlockCodec::Bc5, true)},
    DxgiLayout{85, 85, Masked(2, {0xf800, 0x7e0, 0x1f, 0})},
    DxgiLayout{86, 86, Masked(2, {0x7c00, 0x3e0, 0x1f, 0x8000})},
    DxgiLayout{87, 87, Masked(4, {0xff0000, 0xff00, 0xff, 0xff000000})},
    DxgiLayout{88, 88, Masked(4, {0xff0000, 0xff00, 0xff, 0})},
    DxgiLayout{90, 91, Masked(4, {0xff0000, 0xff00, 0xff, 0xff000000})},
    DxgiLayout{92, 93, Masked(4, {0xff0000, 0xff00, 0xff, 0})},
    DxgiLayout{95, 95, Blocks(DdsBlockCodec::Bc6h)},
    DxgiLayout{96, 96, Blocks(DdsBlockCodec::Bc6h, true)},
    DxgiLayout{97, 99, Blocks(DdsBlockCodec::Bc7)},
    DxgiLayout{115, 115, Masked(2, {0xf00, 0xf0, 0xf, 0xf000})},
};

std::uint32_t PixelBits(int bytesPerPixel)
{
    return bytesPerPixel == 4 ? 0xffffffffu : (1u << (8 * bytesPerPixel)) - 1;
}

// A mask is one run of bits, within the pixel.
bool IsRun(std::uint32_t mask, int bytesPerPixel)
{
    if (mask == 0)
        return true;
    const std::uint32_t run = mask >> std::countr_zero(mask);
    const bool contiguous = (run & (run + 1)) == 0;
    return contiguous && (mask & ~PixelBits(bytesPerPixel)) == 0;
}

// Bump maps store signed values (u, v, w, q) or a luminance beside them under their masks; the name
// gives their channels from the top bit down, as Direct3D names them.
std::string MaskedName(const DdsChannelMasks& masks, const char* letters)
{
    std::array<std::pair<std::uint32_t, char>, 4> channels{{{masks.red, letters[0]},
                                                            {masks.green, letters[1]},
                                                            {masks.blue, letters[2]},
                                                            {masks.alpha, letters[3]}}};
    std::ranges::sort(channels, std::greater{});
    std::string name;
    for (const auto& [mask, letter] : channels)
        if (mask != 0)
            name += letter + std::to_string(std::popcount(mask));
    return name;
}

DdsHeader Faulty(DdsHeader::Fault fault)
{
    DdsHeader header;
    header.fault = fault;
    return header;
}

DdsHeader Damaged()
{
    return Faulty(DdsHeader::Fault::Damaged);
}

// D3DX wrote the masks of its two 10:10:10:2 layouts the wrong way round, red's where blue's
// belongs, and Direct3D's own readers read those two mask sets swapped back, so every file in
// them is made to be read so: the channel under the high ten bits' mask named red is blue, and
// the other way. The DX10 header's R10G10B10A2 names its layout outright and is read as it says.
void SwapD3dxTenBitMasks(DdsChannelMasks& masks)
{
    constexpr std::uint32_t Low = 0x3ff;
    constexpr std::uint32_t High = 0x3ff00000;
    if (masks.green != 0xffc00 || (masks.alpha != 0 && masks.alpha != 0xc0000000))
        return;
    if ((masks.red == Low && masks.blue == High) || (masks.red == High && masks.blue == Low))
        std::swap(masks.red, masks.blue);
}

DdsHeader ReadMaskedLayout(DdsHeader header, std::span<const std::uint8_t> start)
{
    const std::uint32_t flags = Le32(start, PixelFlagsAt);
    const std::uint32_t bitCount = Le32(start, BitCountAt);
    DdsChannelMasks masks{Le32(start, MasksAt), Le32(start, MasksAt + 4), Le32(start, MasksAt + 8),
                          Le32(start, MasksAt + 12)};
    // Palette pictures have no masks, and four bits a pixel.
    if (flags & (PaletteIndexed4 | PaletteIndexed8)) {
        header.layout = DdsUnreadLayout{flags & PaletteIndexed8 ? "P8" : "P4"};
        return header;
    }
    if (bitCount == 0 || bitCount > 32 || bitCount % 8 != 0)
        return Damaged();
    if (flags & (BumpDuDv | BumpLuminance)) {
        // Direct3D names the one bump layout with a two-bit fourth channel A2W10V10U10; D3DX
        // wrote its masks the wrong way round too.
        SwapD3dxTenBitMasks(masks);
        const char* letters =
            flags & BumpLuminance ? "UVLQ" : (masks.alpha == 0xc0000000 ? "UVWA" : "UVWQ");
        header.layout = DdsUnreadLayout{MaskedName(masks, letters)};
        return header;
    }
    if (flags & Yuv) {
        header.layout = DdsUnreadLayout{"YUV"};
        return header;
    }
    const bool luminance = flags & Luminance;
    if (bitCount == 32 && flags & Rgb && !luminance)
        SwapD3dxTenBitMasks(masks);
    if (!(flags & (AlphaPixels | AlphaOnly)))
        masks.alpha = 0;
    if (flags & AlphaOnly && !(flags & (Rgb | Luminance)))
        masks.red = masks.green = masks.blue = 0;
    const int bytes = int(bitCount / 8);
    if (luminance) {
        masks.green = masks.blue = 0;
        // Some writers leave the grey's mask beyond the pixel, and other readers take the grey
        // whatever its mask says: it is then the bits that alpha leaves.
        if ((masks.red & ~PixelBits(bytes)) != 0)
            masks.red = PixelBits(bytes) & ~masks.alpha;
    }
    // Channels may share bits: some writers store a grey under all three colour masks.
    const std::array all{masks.red, masks.green, masks.blue, masks.alpha};
    if (!std::ranges::all_of(all, [bytes](std::uint32_t mask) { return IsRun(mask, bytes); }) ||
        std::ranges::all_of(all, [](std::uint32_t mask) { return mask == 0; }))
        return Damaged();
    header.layout = DdsMaskedLayout{bytes, masks, luminance};
    return header;
}

DdsHeader ReadDx10Layout(DdsHeader header, std::span<const std::uint8_t> start)
{
    if (start.size() < DdsHeaderBytes)
        return Damaged();
    header.dataOffset = HeaderEnd + 20;
    const std::uint32_t format = Le32(start, Dx10At);
    // A 1D texture is one row; the first slice of a 3D one is its first picture, as with the
    // volumes of the header without DX10. Any other value is no texture.
    const std::uint32_t dimension = Le32(start, Dx10At + 4);
    if (dimension < Texture1D || dimension > Texture3D)
        return Damaged();
    // Whether BC6H's values are signed changes how its blocks decode.
    if (format == 94)
        return Faulty(DdsHeader::Fault::UnknownSignedness);
    const auto read = std::ranges::find_if(DxgiLayouts, [format](const DxgiLayout& f) {
        return format >= f.first && format <= f.last;
    });
    if (read != DxgiLayouts.end()) {
        std::visit([&header](const auto& layout) { header.layout = layout; }, read->layout);
        return header;
    }
    if (format >= DxgiNames.size() || DxgiNames[format] == nullptr || format == 0)
        return Damaged();
    header.layout = DdsUnreadLayout{DxgiNames[format]};
    return header;
}

DdsHeader ReadFourCcLayout(DdsHeader header, std::span<const std::uint8_t> start)
{
    const std::uint32_t code = Le32(start, FourCcAt);
    if (code == Code("DX10"))
        return ReadDx10Layout(header, start);
    const auto blocks = std::ranges::find(FourCcLayouts, code, &FourCcLayout::code);
    if (blocks != FourCcLayouts.end()) {
        header.layout = blocks->layout;
        return header;
    }
    const auto numbered = std::ranges::find(NumberedFormats, code, &NumberedFormat::number);
    if (numbered != NumberedFormats.end()) {
        header.layout = DdsUnreadLayout{numbered->name};
        return header;
    }
    // Four printable letters name a compression (YUY2, RXGB, BC6H) that is not read; anything
    // else is no name at all.
    std::string letters;
    for (int i = 0; i < 4; ++i)
        letters += char(code >> (8 * i) & 0xff);
    if (!std::ranges::all_of(letters, [](char c) { return c >= ' ' && c <= '~'; }))
        return Damaged();
    header.layout = DdsUnreadLayout{letters};
    return header;
}

std::optional<std::uint64_t> Product(std::uint64_t a, std::uint64_t b)
{
    if (b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b)
        return std::nullopt;
    return a * b;
}

} // namespace

DdsHeader ReadDdsHeader(std::span<const std::uint8_t> start)
{
    constexpr std::array<std::uint8_t, 4> Magic{'D', 'D', 'S', ' '};
    if (start.size() < Magic.size() || !std::ranges::equal(start.first(4), Magic))
        return Faulty(DdsHeader::Fault::NotDds);
    if (start.size() < HeaderEnd)
        return Damaged();
    DdsHeader header;
    header.width = Le32(start, WidthAt);
    header.height = Le32(start, HeightAt);
    header.dataOffset = HeaderEnd;
    if (header.width == 0 || header.height == 0)
        return Damaged();
    const std::uint32_t flags = Le32(start, PixelFlagsAt);
    // Some writers name a compression without setting the flag that says so.
    constexpr std::uint32_t MaskedFlags =
        Rgb | Luminance | AlphaOnly | Yuv | BumpDuDv | BumpLuminance;
    const bool fourCc = flags & FourCc || (!(flags & MaskedFlags) && Le32(start, FourCcAt) != 0);
    return fourCc ? ReadFourCcLayout(header, start) : ReadMaskedLayout(header, start);
}

std::optional<std::uint64_t> DdsPictureBytes(const DdsHeader& header)
{
    if (const auto* masked = std::get_if<DdsMaskedLayout>(&header.layout)) {
        const std::optional<std::uint64_t> row =
            Product(header.width, std::uint64_t(masked->bytesPerPixel));
        return row ? Product(*row, header.height) : std::nullopt;
    }
    const auto& blocks = std::get<DdsBlockLayout>(header.layout);
    const bool half = blocks.codec == DdsBlockCodec::Bc1 || blocks.codec == DdsBlockCodec::Bc4;
    const std::uint64_t blocksWide = (std::uint64_t(header.width) + 3) / 4;
    const std::uint64_t blocksHigh = (std::uint64_t(header.height) + 3) / 4;
    const std::optional<std::uint64_t> count = Product(blocksWide, blocksHigh);
    return count ? Product(*count, half ? 8 : 16) : std::nullopt;
}

} // namespace tavolux
