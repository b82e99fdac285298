// DDS files without the DX10 header, and the DX10 layouts that name masks: uncompressed pixels
// read through their channel masks, the legacy block compressions, signed BC4 and BC5. Checked
// against Pillow's reading where Pillow reads the layout right, and against colours that the test
// works out from the masks, or from the block formats' documentation, everywhere.
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "imaging/formats/dds/DdsPictureDecoder.h"
#include "tests/imaging/FixtureTools.h"

#include <QColor>
#include <QDataStream>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace tavolux::test {
namespace {

// The pixel format's flags.
constexpr quint32 AlphaPixels = 0x1;
constexpr quint32 AlphaOnly = 0x2;
constexpr quint32 FourCc = 0x4;
constexpr quint32 Rgb = 0x40;
constexpr quint32 Luminance = 0x20000;
constexpr quint32 BumpLuminance = 0x40000;
constexpr quint32 BumpDuDv = 0x80000;

struct Masks
{
    quint32 red, green, blue, alpha;
};

quint32 Code(const char* letters)
{
    return quint32(uchar(letters[0])) | quint32(uchar(letters[1])) << 8 |
           quint32(uchar(letters[2])) << 16 | quint32(uchar(letters[3])) << 24;
}

// A DDS file without the DX10 header: the pixel format's flags, FourCC, bit count and masks.
QByteArray LegacyDds(QSize size, quint32 flags, quint32 fourCc, quint32 bitCount, Masks masks,
                     const QByteArray& pixels)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("DDS ", 4);
    out << quint32(124) << quint32(0x1007) << quint32(size.height()) << quint32(size.width())
        << quint32(0) << quint32(0) << quint32(1);
    for (int i = 0; i < 11; ++i)
        out << quint32(0);
    out << quint32(32) << flags << fourCc << bitCount << masks.red << masks.green << masks.blue
        << masks.alpha;
    out << quint32(0x1000) << quint32(0) << quint32(0) << quint32(0) << quint32(0);
    return bytes + pixels;
}

QImage DecodedDds(const QString& path)
{
    return Decoded([&] { return DecodeWithReader(*MakeDdsReader(), path).image; });
}

// Pillow's pixels of the file, as RGBA bytes row by row.
QByteArray PillowPixels(const QTemporaryDir& dir, const QString& path)
{
    const QString pixels = dir.filePath(QStringLiteral("pillow.rgba"));
    RunTool(QStringLiteral(PYTHON3), {QStringLiteral(PILLOW_DECODE), path, pixels});
    return ReadFile(pixels);
}

QByteArray RgbaBytes(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    for (int y = 0; y < rgba.height(); ++y)
        bytes += QByteArray(reinterpret_cast<const char*>(rgba.constScanLine(y)),
                            qsizetype(rgba.width()) * 4);
    return bytes;
}

struct MaskedCase
{
    const char* name;
    quint32 flags;
    quint32 bitCount;
    Masks masks;
    quint32 dxgiFormat; // 0: no DX10 header; else the format that the masks describe
    bool pillowReadsIt;
    // D3DX's 10:10:10:2 mask sets, which Direct3D reads with red's and blue's masks swapped.
    bool redBlueSwapped = false;
};

void PrintTo(const MaskedCase& c, std::ostream* os)
{
    *os << c.name;
}

// A channel's stored value as an 8-bit one: its fraction of the mask's largest value.
int Shown(quint32 pixel, quint32 mask)
{
    const int shift = std::countr_zero(mask);
    const double maximum = double(mask >> shift);
    return int(std::lround(double((pixel & mask) >> shift) / maximum * 255.0));
}

// What Direct3D shows for a stored pixel: a lacking colour is 0, a lacking alpha opaque, a
// luminance grey in all three colours, an alpha-only layout black.
QColor Expected(const MaskedCase& c, quint32 pixel)
{
    const Masks m =
        c.redBlueSwapped ? Masks{c.masks.blue, c.masks.green, c.masks.red, c.masks.alpha} : c.masks;
    const bool hasAlpha = m.alpha != 0 && (c.flags & (AlphaPixels | AlphaOnly) || c.dxgiFormat);
    const int alpha = hasAlpha ? Shown(pixel, m.alpha) : 255;
    if (c.flags & Luminance) {
        const int grey = Shown(pixel, m.red);
        return QColor(grey, grey, grey, alpha);
    }
    const auto colour = [pixel](quint32 mask) { return mask ? Shown(pixel, mask) : 0; };
    return QColor(colour(m.red), colour(m.green), colour(m.blue), alpha);
}

// Each pixel's channels: the first pixel all zeros, the second every bit set (so 255 whatever the
// width), the others random values within each mask.
QList<quint32> StoredPixels(const MaskedCase& c, int count)
{
    std::mt19937 bits(7);
    QList<quint32> pixels;
    for (int i = 0; i < count; ++i) {
        quint32 pixel = 0;
        for (const quint32 mask : {c.masks.red, c.masks.green, c.masks.blue, c.masks.alpha}) {
            if (i == 1)
                pixel |= mask;
            else if (i > 1)
                pixel |= quint32(bits()) & mask;
        }
        pixels.append(pixel);
    }
    return pixels;
}

class MaskedLayouts : public testing::TestWithParam<MaskedCase>
{
};

TEST_P(MaskedLayouts, ShowTheColoursOfTheirMasks)
{
    const MaskedCase& c = GetParam();
    // An odd width: rows are packed to whole bytes, with no padding.
    const QSize size{5, 3};
    const QList<quint32> stored = StoredPixels(c, size.width() * size.height());
    QByteArray pixels;
    for (const quint32 pixel : stored)
        for (quint32 byte = 0; byte < c.bitCount / 8; ++byte)
            pixels += char(pixel >> (8 * byte));
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.dds"));
    WriteFile(path, c.dxgiFormat ? Dx10Dds(c.dxgiFormat, size, pixels)
                                 : LegacyDds(size, c.flags, 0, c.bitCount, c.masks, pixels));
    ASSERT_FALSE(HasFatalFailure());

    const QImage picture = DecodedDds(path);
    ASSERT_EQ(picture.size(), size);
    for (int i = 0; i < stored.size(); ++i) {
        const QColor wanted = Expected(c, stored[i]);
        EXPECT_EQ(picture.pixelColor(i % size.width(), i / size.width()).rgba(), wanted.rgba())
            << "pixel " << i << " stored " << std::hex << stored[i] << ": wanted "
            << wanted.name(QColor::HexArgb).toStdString() << ", got "
            << picture.pixelColor(i % size.width(), i / size.width())
                   .name(QColor::HexArgb)
                   .toStdString();
    }
    if (c.pillowReadsIt) {
        const QByteArray pillow = PillowPixels(dir, path);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(RgbaBytes(picture).toHex().toStdString(), pillow.toHex().toStdString());
    }
}

// The masks that D3DX wrote for its two 10:10:10:2 layouts, each naming red where blue is.
constexpr Masks D3dxA2R10G10B10{0x3ff00000, 0xffc00, 0x3ff, 0xc0000000};
constexpr Masks D3dxA2B10G10R10{0x3ff, 0xffc00, 0x3ff00000, 0xc0000000};

// Pillow 9.4 reads luminance as 8 bits whatever the masks, colour only through byte-wide masks,
// and any RGB layout without alpha as 3 bytes a pixel: it is the oracle for the others only.
const MaskedCase MaskedCases[] = {
    {"a8b8g8r8", Rgb | AlphaPixels, 32, {0xff, 0xff00, 0xff0000, 0xff000000}, 0, true},
    {"x8b8g8r8", Rgb, 32, {0xff, 0xff00, 0xff0000, 0}, 0, false},
    {"a8r8g8b8", Rgb | AlphaPixels, 32, {0xff0000, 0xff00, 0xff, 0xff000000}, 0, true},
    // An alpha mask that the flags do not turn on is no alpha.
    {"x8r8g8b8", Rgb, 32, {0xff0000, 0xff00, 0xff, 0xff000000}, 0, false},
    {"r8g8b8", Rgb, 24, {0xff0000, 0xff00, 0xff, 0}, 0, true},
    {"r5g6b5", Rgb, 16, {0xf800, 0x7e0, 0x1f, 0}, 0, false},
    {"a1r5g5b5", Rgb | AlphaPixels, 16, {0x7c00, 0x3e0, 0x1f, 0x8000}, 0, false},
    {"x1r5g5b5", Rgb, 16, {0x7c00, 0x3e0, 0x1f, 0}, 0, false},
    {"a4r4g4b4", Rgb | AlphaPixels, 16, {0xf00, 0xf0, 0xf, 0xf000}, 0, false},
    {"r3g3b2", Rgb, 8, {0xe0, 0x1c, 0x3, 0}, 0, false},
    {"a8r3g3b2", Rgb | AlphaPixels, 16, {0xe0, 0x1c, 0x3, 0xff00}, 0, false},
    // D3DX wrote these two the wrong way round, and Direct3D's readers read them swapped back.
    {"a2r10g10b10", Rgb | AlphaPixels, 32, D3dxA2R10G10B10, 0, false, true},
    {"a2b10g10r10", Rgb | AlphaPixels, 32, D3dxA2B10G10R10, 0, false, true},
    {"x2b10g10r10", Rgb, 32, {0x3ff, 0xffc00, 0x3ff00000, 0}, 0, false, true},
    // Not one of D3DX's sets: 10-bit channels elsewhere are read as their masks say.
    {"x2r10g10b10_low", Rgb, 32, {0xffc00000, 0x3ff000, 0xffc, 0}, 0, false},
    // No blue channel: blue is 0, as Direct3D shows it.
    {"g16r16", Rgb, 32, {0xffff, 0xffff0000, 0, 0}, 0, false},
    // Channels of 1, 7, 13 and 3 bits in three bytes.
    {"odd_widths", Rgb | AlphaPixels, 24, {0x1, 0xfe, 0x1fff00, 0xe00000}, 0, false},
    // A grey under all three colour masks.
    {"shared_grey", Rgb, 8, {0xff, 0xff, 0xff, 0}, 0, false},
    {"l8", Luminance, 8, {0xff, 0, 0, 0}, 0, true},
    {"l16", Luminance, 16, {0xffff, 0, 0, 0}, 0, false},
    {"a8l8", Luminance | AlphaPixels, 16, {0xff, 0, 0, 0xff00}, 0, true},
    {"a4l4", Luminance | AlphaPixels, 8, {0xf, 0, 0, 0xf0}, 0, false},
    {"a8", AlphaOnly, 8, {0, 0, 0, 0xff}, 0, false},
    // DX10 layouts that are the same masks.
    {"dx10_r10g10b10a2", 0, 32, {0x3ff, 0xffc00, 0x3ff00000, 0xc0000000}, 24, false},
    {"dx10_r16g16", 0, 32, {0xffff, 0xffff0000, 0, 0}, 35, false},
    {"dx10_r8", 0, 8, {0xff, 0, 0, 0}, 61, false},
    {"dx10_b5g6r5", 0, 16, {0xf800, 0x7e0, 0x1f, 0}, 85, false},
    {"dx10_b4g4r4a4", 0, 16, {0xf00, 0xf0, 0xf, 0xf000}, 115, false},
    {"dx10_b8g8r8a8", 0, 32, {0xff0000, 0xff00, 0xff, 0xff000000}, 87, false},
};

INSTANTIATE_TEST_SUITE_P(Dds, MaskedLayouts, testing::ValuesIn(MaskedCases),
                         [](const testing::TestParamInfo<MaskedCase>& info) {
                             return std::string(info.param.name);
                         });

// A luminance file as some writers make it, with the grey's mask (in all three colour masks) in
// the top byte of a one-byte pixel: Pillow reads the byte as the grey, whatever the mask says.
TEST(DdsLuminance, TakesTheGreyFromThePixelWhenItsMaskLiesBeyondIt)
{
    const QSize size{7, 3};
    std::mt19937 bits(3);
    QByteArray pixels;
    for (int i = 0; i < size.width() * size.height(); ++i)
        pixels += char(bits());
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.dds"));
    WriteFile(path,
              LegacyDds(size, Luminance, 0, 8, {0xff000000, 0xff000000, 0xff000000, 0}, pixels));
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray pillow = PillowPixels(dir, path);
    ASSERT_FALSE(HasFatalFailure());
    const QImage picture = DecodedDds(path);
    ASSERT_EQ(picture.size(), size);
    EXPECT_EQ(RgbaBytes(picture).toHex().toStdString(), pillow.toHex().toStdString());
}

struct BlockCase
{
    const char* name;
    QByteArray (*file)(QSize size, const QByteArray& blocks);
    int blockBytes;
    std::array<bool, 4> compared; // the channels that Pillow gives as this program does
};

void PrintTo(const BlockCase& c, std::ostream* os)
{
    *os << c.name;
}

template <const char* Letters> QByteArray FourCcDds(QSize size, const QByteArray& blocks)
{
    return LegacyDds(size, FourCc, Code(Letters), 0, {}, blocks);
}

constexpr char Dxt1[] = "DXT1";
constexpr char Dxt3[] = "DXT3";
constexpr char Dxt5[] = "DXT5";
constexpr char Ati1[] = "ATI1";
constexpr char Ati2[] = "ATI2";

class BlocksAgainstPillow : public testing::TestWithParam<BlockCase>
{
};

// Random blocks, so that every mode of each block (both BC1 orders, both BC4 orders, all
// indices) comes up; partial blocks at the right and bottom edges.
TEST_P(BlocksAgainstPillow, GiveTheSamePixels)
{
    const BlockCase& c = GetParam();
    const QSize size{18, 14};
    std::mt19937 bits(11);
    QByteArray blocks;
    for (int i = 0; i < 5 * 4 * c.blockBytes; ++i)
        blocks += char(bits());
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.dds"));
    WriteFile(path, c.file(size, blocks));
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray pillow = PillowPixels(dir, path);
    ASSERT_FALSE(HasFatalFailure());
    const QImage picture = DecodedDds(path);
    ASSERT_EQ(picture.size(), size);
    const QByteArray ours = RgbaBytes(picture);
    ASSERT_EQ(pillow.size(), ours.size());
    int wrong = 0;
    for (qsizetype at = 0; at < ours.size(); ++at) {
        if (!c.compared[std::size_t(at % 4)])
            continue;
        if (ours[at] != pillow[at] && wrong++ < 5)
            ADD_FAILURE() << "pixel " << at / 4 << " channel " << at % 4 << ": "
                          << int(uchar(ours[at])) << ", Pillow " << int(uchar(pillow[at]));
    }
    EXPECT_EQ(wrong, 0);
}

// Pillow shows BC4 as grey where Direct3D shows red. Pillow 9.4 reads signed BC5 too, but
// squeezes its values into 63 to 191; the known blocks below check signed data.
const BlockCase BlockCases[] = {
    {"dxt1", &FourCcDds<Dxt1>, 8, {true, true, true, true}},
    {"dxt3", &FourCcDds<Dxt3>, 16, {true, true, true, true}},
    {"dxt5", &FourCcDds<Dxt5>, 16, {true, true, true, true}},
    {"ati1", &FourCcDds<Ati1>, 8, {true, false, false, true}},
    {"ati2", &FourCcDds<Ati2>, 16, {true, true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Dds, BlocksAgainstPillow, testing::ValuesIn(BlockCases),
                         [](const testing::TestParamInfo<BlockCase>& info) {
                             return std::string(info.param.name);
                         });

struct KnownBlockCase
{
    const char* name;
    QByteArray file;
    QColor colour; // of every pixel of the 4 x 4 picture
};

void PrintTo(const KnownBlockCase& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray LegacyBlocks(const char* letters, const QByteArray& blocks)
{
    return LegacyDds({4, 4}, FourCc, Code(letters), 0, {}, blocks);
}

class KnownBlocks : public testing::TestWithParam<KnownBlockCase>
{
};

TEST_P(KnownBlocks, DecodeToTheirDocumentedColour)
{
    const KnownBlockCase& c = GetParam();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.dds"));
    WriteFile(path, c.file);
    ASSERT_FALSE(HasFatalFailure());
    const QImage picture = DecodedDds(path);
    ASSERT_EQ(picture.size(), QSize(4, 4));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(picture.pixelColor(i % 4, i / 4).name(QColor::HexArgb).toStdString(),
                  c.colour.name(QColor::HexArgb).toStdString())
            << "pixel " << i;
}

// A BC4 channel with both ends given and every pixel at one index (three bits each).
QByteArray Channel(int end0, int end1, int index)
{
    QByteArray block;
    block += char(end0);
    block += char(end1);
    quint64 indices = 0;
    for (int i = 0; i < 16; ++i)
        indices |= quint64(index) << (3 * i);
    for (int i = 0; i < 6; ++i)
        block += char(indices >> (8 * i));
    return block;
}

// A DX10 file with another resource dimension: 2 for 1D, 4 for 3D, 1 for a buffer.
QByteArray WithDimension(QByteArray dx10File, quint32 dimension)
{
    for (int i = 0; i < 4; ++i)
        dx10File[132 + i] = char(dimension >> (8 * i));
    return dx10File;
}

// A BC1 colour block of one RGB565 colour: red 8 of 31 (66), green 16 of 63 (65), blue 8 (66).
const QByteArray Grey565 = QByteArray::fromHex("0842084200000000");

// Signed values v of -127 to 127 are shown as (v / 127 + 1) / 2 of 255; channels that a signed
// layout lacks are 0, shown as 128. Premultiplied colours are divided by their alpha.
const KnownBlockCase KnownBlockCases[] = {
    // 64: 191.75 of 255.
    {"bc4s_first_end", LegacyBlocks("BC4S", Channel(64, -64, 0)), QColor(192, 128, 128)},
    // With the first end above the second, index 2 is 6/7 of the first and 1/7 of the second:
    // 127 and -127 give 90.71, 218.57 of 255.
    {"bc4s_six_steps", LegacyBlocks("BC4S", Channel(127, -127, 2)), QColor(219, 128, 128)},
    // -128 is -1 as -127 is: the ends are equal, so index 7 is the fixed 1.
    {"bc4s_equal_ends", LegacyBlocks("BC4S", Channel(-128, -127, 7)), QColor(255, 128, 128)},
    // With the first end below the second, index 2 is 4/5 of the first and 1/5 of the second:
    // -6, 121.48 of 255.
    {"bc4s_four_steps", LegacyBlocks("BC4S", Channel(-10, 10, 2)), QColor(121, 128, 128)},
    {"bc4s_fixed_minus_one", LegacyBlocks("BC4S", Channel(-10, 10, 6)), QColor(0, 128, 128)},
    {"dx10_bc4_snorm", Dx10Dds(81, {4, 4}, Channel(64, -64, 0)), QColor(192, 128, 128)},
    {"bc5s", LegacyBlocks("BC5S", Channel(127, 0, 0) + Channel(-127, 0, 0)), QColor(255, 0, 128)},
    {"dx10_bc5_snorm", Dx10Dds(84, {4, 4}, Channel(0, 0, 0) + Channel(127, 0, 0)),
     QColor(128, 255, 128)},
    // The first of two slices of a volume.
    {"dx10_volume", WithDimension(Dx10Dds(80, {4, 4}, Channel(200, 0, 0) + Channel(50, 0, 0)), 4),
     QColor(200, 0, 0)},
    {"bc4u", LegacyBlocks("BC4U", Channel(200, 0, 0)), QColor(200, 0, 0)},
    {"bc5u", LegacyBlocks("BC5U", Channel(200, 0, 0) + Channel(100, 0, 0)), QColor(200, 100, 0)},
    // Alpha 8 of 15 (136); 66 * 255 / 136 = 123.75, 65 * 255 / 136 = 121.88.
    {"dxt2", LegacyBlocks("DXT2", QByteArray(8, '\x88') + Grey565), QColor(124, 122, 124, 136)},
    {"dxt4", LegacyBlocks("DXT4", Channel(136, 136, 0) + Grey565), QColor(124, 122, 124, 136)},
};

INSTANTIATE_TEST_SUITE_P(Dds, KnownBlocks, testing::ValuesIn(KnownBlockCases),
                         [](const testing::TestParamInfo<KnownBlockCase>& info) {
                             return std::string(info.param.name);
                         });

struct RefusalCase
{
    const char* name;
    QByteArray file;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class Refusals : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(Refusals, SayWhatIsWrong)
{
    const RefusalCase& c = GetParam();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.dds"));
    WriteFile(path, c.file);
    ASSERT_FALSE(HasFatalFailure());
    try {
        DecodeWithReader(*MakeDdsReader(), path);
        FAIL() << "decoded";
    } catch (const PictureError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("Cannot read picture.dds: ") + c.reason);
    }
}

const Masks Argb{0xff0000, 0xff00, 0xff, 0xff000000};

const RefusalCase RefusalCases[] = {
    {"dx10_float", Dx10Dds(2, {1, 1}, QByteArray(16, '\0')),
     "it is a DDS picture in the R32G32B32A32_FLOAT layout, which this program does not read."},
    {"dx10_yuv", Dx10Dds(107, {2, 2}, QByteArray(8, '\0')),
     "it is a DDS picture in the YUY2 layout, which this program does not read."},
    // Direct3D 9's numbered formats: 113 is four half floats.
    {"numbered_half_floats", LegacyDds({1, 1}, FourCc, 113, 0, {}, QByteArray(8, '\0')),
     "it is a DDS picture in the A16B16G16R16F layout, which this program does not read."},
    {"rxgb", LegacyDds({4, 4}, FourCc, Code("RXGB"), 0, {}, QByteArray(16, '\0')),
     "it is a DDS picture in the RXGB layout, which this program does not read."},
    {"bump_map", LegacyDds({1, 1}, BumpDuDv, 0, 16, {0xff, 0xff00, 0, 0}, QByteArray(2, '\0')),
     "it is a DDS picture in the V8U8 layout, which this program does not read."},
    {"bump_map_with_luminance",
     LegacyDds({1, 1}, BumpLuminance, 0, 32, {0xff, 0xff00, 0xff0000, 0}, QByteArray(4, '\0')),
     "it is a DDS picture in the L8V8U8 layout, which this program does not read."},
    // D3DX wrote the masks of its 10:10:10:2 layouts the wrong way round, bump maps too.
    {"bump_map_of_ten_bits",
     LegacyDds({1, 1}, BumpDuDv, 0, 32, {0x3ff00000, 0xffc00, 0x3ff, 0xc0000000},
               QByteArray(4, '\0')),
     "it is a DDS picture in the A2W10V10U10 layout, which this program does not read."},
    // Palette pictures: no masks, and four bits a pixel in P4.
    {"palette_of_16", LegacyDds({2, 1}, 0x8, 0, 4, {}, QByteArray(64 + 1, '\0')),
     "it is a DDS picture in the P4 layout, which this program does not read."},
    {"palette_of_256", LegacyDds({1, 1}, 0x20, 0, 8, {}, QByteArray(1024 + 1, '\0')),
     "it is a DDS picture in the P8 layout, which this program does not read."},
    // A mask that is not one run of bits, a mask beyond the pixel's bits, no mask at all.
    {"split_mask", LegacyDds({1, 1}, Rgb, 0, 32, {0xff00ff, 0xff00, 0, 0}, QByteArray(4, '\0')),
     "the file is damaged or cut short in its header."},
    {"mask_beyond_pixel",
     LegacyDds({1, 1}, Rgb, 0, 16, {0xff0000, 0xff00, 0xff, 0}, QByteArray(2, '\0')),
     "the file is damaged or cut short in its header."},
    {"no_mask", LegacyDds({1, 1}, Rgb, 0, 32, {0, 0, 0, 0}, QByteArray(4, '\0')),
     "the file is damaged or cut short in its header."},
    {"odd_bit_count", LegacyDds({1, 1}, Rgb, 0, 12, {0xf00, 0xf0, 0xf, 0}, QByteArray(2, '\0')),
     "the file is damaged or cut short in its header."},
    {"zero_width", LegacyDds({0, 4}, Rgb, 0, 32, Argb, {}),
     "the file is damaged or cut short in its header."},
    {"cut_header", LegacyDds({4, 4}, Rgb, 0, 32, Argb, {}).left(100),
     "the file is damaged or cut short in its header."},
    {"dx10_buffer", WithDimension(Dx10Dds(28, {1, 1}, QByteArray(4, '\0')), 1),
     "the file is damaged or cut short in its header."},
    {"cut_dx10_header", Dx10Dds(28, {1, 1}, {}).left(140),
     "the file is damaged or cut short in its header."},
    // One byte short of its 5 x 3 pixels of 3 bytes, rows packed.
    {"cut_pixels", LegacyDds({5, 3}, Rgb, 0, 24, Argb, QByteArray(44, '\0')),
     "the file is damaged or cut short in its picture data."},
    {"cut_ati2", LegacyDds({8, 4}, FourCc, Code("ATI2"), 0, {}, QByteArray(31, '\0')),
     "the file is damaged or cut short in its picture data."},
    // Sides whose product, or whose bytes, overflow 32 bits: refused by size before any read.
    {"huge_sides", LegacyDds({65536, 65536}, Rgb, 0, 32, Argb, QByteArray(64, '\0')),
     "the picture is too large: 65536 x 65536 pixels; pictures of this kind are loaded whole, up "
     "to 100 megapixels."},
    {"noise", QByteArray("\x13\x57\x9b\xdf\x02\x46\x8a\xce", 8).repeated(32),
     "it is not a DDS picture."},
};

INSTANTIATE_TEST_SUITE_P(Dds, Refusals, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavolux::test
