// BC6H and BC7 pictures in DDS files, decoded by the program and checked against Pillow's reading
// of the same files, and against blocks whose colours follow from the formats' documentation.
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "imaging/formats/dds/DdsPictureDecoder.h"
#include "tests/imaging/FixtureTools.h"

#include <QColor>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace tavolux::test {
namespace {

constexpr quint32 Bc6hUnsigned = 95;
constexpr quint32 Bc6hSigned = 96;
constexpr quint32 Bc7Unorm = 98;
constexpr quint32 Bc7Srgb = 99;

// A 16-byte block written field by field, lowest bit first, as the formats store them.
class BlockWriter
{
public:
    explicit BlockWriter(std::array<std::uint8_t, 16> start = {}) : FBytes(start) {}

    BlockWriter& Put(int count, unsigned value)
    {
        for (int i = 0; i < count; ++i, ++FPosition) {
            const auto byte = std::size_t(FPosition / 8);
            const int bit = FPosition % 8;
            FBytes[byte] = std::uint8_t((FBytes[byte] & ~(1 << bit)) | ((value >> i) & 1) << bit);
        }
        return *this;
    }
    BlockWriter& At(int position)
    {
        FPosition = position;
        return *this;
    }
    QByteArray Bytes() const
    {
        return QByteArray(reinterpret_cast<const char*>(FBytes.data()), 16);
    }

private:
    std::array<std::uint8_t, 16> FBytes;
    int FPosition = 0;
};

// Blocks of random bits with chosen fields: a fixed seed, so that every run checks the same ones.
class RandomBlocks
{
public:
    BlockWriter Next()
    {
        std::array<std::uint8_t, 16> block{};
        for (auto& byte : block)
            byte = std::uint8_t(FBits());
        return BlockWriter(block);
    }

private:
    std::mt19937 FBits{20240611};
};

// BC7: the eight modes in turn, each with its 64 partitions in turn (mode 0 has 16); the modes
// without partitions keep random bits there.
QByteArray RandomBc7Blocks(int count)
{
    RandomBlocks random;
    QByteArray blocks;
    for (int i = 0; i < count; ++i) {
        const int mode = i % 8;
        blocks += random.Next().Put(mode + 1, 1u << mode).Put(6, unsigned(i / 8 % 64)).Bytes();
    }
    return blocks;
}

// The 5-bit codes of the fourteen BC6H modes; the two modes of a 2-bit code (0 and 1) keep
// random bits in the 3 bits above it.
const std::array<unsigned, 14> Bc6hModes{0, 1, 2, 6, 10, 14, 18, 22, 26, 30, 3, 7, 11, 15};
// The two modes that store their endpoints whole rather than as differences from the first.
const std::array<unsigned, 2> Bc6hUntransformedModes{30, 3};

// BC6H: the given modes in turn, each with the 32 partitions in turn (at bit 77, after the
// endpoints); the one-region modes keep random index bits there.
template <const auto& Modes> QByteArray RandomBc6hBlocks(int count)
{
    RandomBlocks random;
    QByteArray blocks;
    for (int i = 0; i < count; ++i) {
        const unsigned mode = Modes[std::size_t(i) % Modes.size()];
        BlockWriter block = random.Next().Put(mode < 2 ? 2 : 5, mode);
        if ((mode & 3) != 3)
            block.At(77).Put(5, unsigned(i / int(Modes.size()) % 32));
        blocks += block.Bytes();
    }
    return blocks;
}

struct OracleCase
{
    const char* name;
    quint32 format;
    QSize size;
    QByteArray (*blocks)(int count);
    int tolerance; // how far above Pillow's each channel may be
};

void PrintTo(const OracleCase& c, std::ostream* os)
{
    *os << c.name;
}

class BptcAgainstPillow : public testing::TestWithParam<OracleCase>
{
};

TEST_P(BptcAgainstPillow, GiveTheSamePixels)
{
    const OracleCase& c = GetParam();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blocks.dds"));
    const int blocksWide = (c.size.width() + 3) / 4;
    const int blocksHigh = (c.size.height() + 3) / 4;
    WriteFile(path, Dx10Dds(c.format, c.size, c.blocks(blocksWide * blocksHigh)));
    ASSERT_FALSE(HasFatalFailure());
    const QString pillowPixels = dir.filePath(QStringLiteral("pillow.rgba"));
    RunTool(QStringLiteral(PYTHON3), {QStringLiteral(PILLOW_DECODE), path, pillowPixels});
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray wanted = ReadFile(pillowPixels);
    ASSERT_EQ(wanted.size(), qsizetype(c.size.width()) * c.size.height() * 4);

    QImage picture = Decoded([&] { return DecodeWithReader(*MakeDdsReader(), path).image; });
    ASSERT_EQ(picture.size(), c.size);
    picture = picture.convertToFormat(QImage::Format_RGBA8888);
    int wrongPixels = 0;
    QString firstWrong;
    for (int y = 0; y < c.size.height(); ++y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < c.size.width(); ++x) {
            const qsizetype at = (qsizetype(y) * c.size.width() + x) * 4;
            bool same = true;
            for (int channel = 0; channel < 4; ++channel) {
                const int above = line[4 * x + channel] - uchar(wanted[at + channel]);
                same = same && above >= 0 && above <= c.tolerance;
            }
            if (same)
                continue;
            if (wrongPixels++ == 0)
                firstWrong =
                    QStringLiteral("%1,%2 (block %3): %4, Pillow %5")
                        .arg(x)
                        .arg(y)
                        .arg(y / 4 * blocksWide + x / 4)
                        .arg(
                            QString::fromLatin1(
                                QByteArray(reinterpret_cast<const char*>(line) + 4 * x, 4).toHex()),
                            QString::fromLatin1(wanted.mid(at, 4).toHex()));
        }
    }
    EXPECT_EQ(wrongPixels, 0) << "first at " << firstWrong.toStdString();
}

// BC7 must match exactly. BC6H may come out one above Pillow 9.4 in a channel, never below:
// Pillow truncates value * 255 where the program rounds it, and interpolates between endpoints
// without the rounding term (+ 32 before the division by 64) of Microsoft's decoder, so its half
// float can be one unit lower. Pillow's signed BC6H leaves the endpoints that are differences from
// the first unsigned after adding them to it, so that any that comes out below zero reads as a
// large positive value; the signed case therefore takes the two modes without differences, and
// the known blocks below check the others.
const OracleCase OracleCases[] = {
    // 32 x 16 blocks: 64 of each mode, every partition of each.
    {"bc7", Bc7Unorm, {128, 64}, &RandomBc7Blocks, 0},
    {"bc7_srgb_partial_blocks", Bc7Srgb, {33, 30}, &RandomBc7Blocks, 0},
    // 28 x 16 blocks: 32 of each mode, every partition of each.
    {"bc6h_unsigned", Bc6hUnsigned, {112, 64}, &RandomBc6hBlocks<Bc6hModes>, 1},
    {"bc6h_signed", Bc6hSigned, {64, 64}, &RandomBc6hBlocks<Bc6hUntransformedModes>, 1},
};

INSTANTIATE_TEST_SUITE_P(Dds, BptcAgainstPillow, testing::ValuesIn(OracleCases),
                         [](const testing::TestParamInfo<OracleCase>& info) {
                             return std::string(info.param.name);
                         });

struct KnownBlock
{
    const char* name;
    quint32 format;
    QByteArray block;
    QColor colour; // of every pixel
};

void PrintTo(const KnownBlock& c, std::ostream* os)
{
    *os << c.name;
}

class BptcKnownBlocks : public testing::TestWithParam<KnownBlock>
{
};

TEST_P(BptcKnownBlocks, DecodeToTheirDocumentedColour)
{
    const KnownBlock& c = GetParam();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("block.dds"));
    WriteFile(path, Dx10Dds(c.format, {4, 4}, c.block));
    ASSERT_FALSE(HasFatalFailure());
    const QImage picture = Decoded([&] { return DecodeWithReader(*MakeDdsReader(), path).image; });
    ASSERT_EQ(picture.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(picture.pixelColor(x, y).rgba(), c.colour.rgba()) << x << "," << y;
}

// BC7 mode 6: 7-bit endpoints and a p-bit below each, 8 bits a channel; both ends
// (200, 100, 50, 128), so every index gives that colour.
QByteArray Bc7Mode6Solid()
{
    BlockWriter block;
    block.Put(7, 1u << 6);
    for (const unsigned channel : {100u, 50u, 25u, 64u})
        block.Put(7, channel).Put(7, channel);
    return block.Put(2, 0).Bytes();
}

// BC7 mode 5, rotation 1: red 127 of 7 bits (255), green 0, blue 64 (129), alpha 10 of 8 bits;
// the rotation swaps red and alpha.
QByteArray Bc7Mode5Rotated()
{
    BlockWriter block;
    block.Put(6, 1u << 5).Put(2, 1);
    for (const unsigned channel : {127u, 0u, 64u})
        block.Put(7, channel).Put(7, channel);
    return block.Put(8, 10).Put(8, 10).Bytes();
}

// BC6H mode 3: 10-bit endpoints stored whole, both ends red 1023, green 462, blue 0. Red's top
// value unquantizes to 0xFFFF and ends as 0x7BFF (65504), clamped to 1; green's to
// 462 * 64 + 32 = 29600, whose 31/64 is 14337, half 0x3801 = 0.50049, 127.6 of 255: 128.
QByteArray Bc6hUnsignedMode3()
{
    BlockWriter block;
    block.Put(5, 3);
    for (int end = 0; end < 2; ++end)
        block.Put(10, 1023).Put(10, 462).Put(10, 0);
    return block.Bytes();
}

// Signed BC6H mode 7: an 11-bit first end and 9-bit differences. Red: first end -5, difference 0,
// so the second end, wrapped to 11 bits, is -5 again once sign-extended: below zero, black. Green
// 462 at both ends: 462 * 32 + 16 = 14800 unquantized, 31/32 of it 14337, 128 as above. Every
// pixel but the first takes the second end.
QByteArray Bc6hSignedMode7()
{
    BlockWriter block;
    block.Put(5, 7).Put(10, 0x7FB).Put(10, 462).Put(10, 0);
    block.Put(9, 0).Put(1, 1).Put(9, 0).Put(1, 0).Put(9, 0).Put(1, 0);
    block.Put(3, 0);
    for (int pixel = 1; pixel < 16; ++pixel)
        block.Put(4, 15);
    return block.Bytes();
}

const KnownBlock KnownBlocks[] = {
    {"bc7_mode6_solid", Bc7Unorm, Bc7Mode6Solid(), QColor(200, 100, 50, 128)},
    {"bc7_mode5_rotated", Bc7Unorm, Bc7Mode5Rotated(), QColor(10, 0, 129, 255)},
    // The reserved mode: a first byte of 0 gives a block of zeros, transparent black.
    {"bc7_reserved_mode", Bc7Unorm, QByteArray(1, '\0') + QByteArray(15, '\xff'),
     QColor(0, 0, 0, 0)},
    {"bc6h_unsigned_mode3", Bc6hUnsigned, Bc6hUnsignedMode3(), QColor(255, 128, 0)},
    {"bc6h_signed_mode7", Bc6hSigned, Bc6hSignedMode7(), QColor(0, 128, 0)},
    // A reserved mode (0b10011): black, alpha 1.
    {"bc6h_reserved_mode", Bc6hUnsigned, QByteArray(1, '\x13') + QByteArray(15, '\xff'),
     QColor(0, 0, 0)},
};

INSTANTIATE_TEST_SUITE_P(Dds, BptcKnownBlocks, testing::ValuesIn(KnownBlocks),
                         [](const testing::TestParamInfo<KnownBlock>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavolux::test
