#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "tests/imaging/FixtureTools.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace tavolux::test {
namespace {

// The colours of an EGA card, which versions 0 and 3 are shown in.
constexpr std::array<QRgb, 16> Ega{
    0xff000000, 0xff0000aa, 0xff00aa00, 0xff00aaaa, 0xffaa0000, 0xffaa00aa, 0xffaa5500, 0xffaaaaaa,
    0xff555555, 0xff5555ff, 0xff55ff55, 0xff55ffff, 0xffff5555, 0xffff55ff, 0xffffff55, 0xffffffff};

// A PCX file as the test writes it.
struct PcxKind
{
    const char* name;
    int bits;
    int planes;
    int version = 5;
    bool rle = true;
    // Bytes of padding after each plane's row beyond the fewest, and the window's first corner.
    int padding = 0;
    int xMin = 0;
    int yMin = 0;
    enum Colours
    {
        Header,   // random colours in the header
        Reversed, // the header's first colours white, then black
        Vga,      // 256 random colours after the data
        None
    } colours = Header;
};

void PrintTo(const PcxKind& kind, std::ostream* os)
{
    *os << kind.name;
}

void PutWord(QByteArray& bytes, int offset, int value)
{
    bytes[offset] = char(value & 0xff);
    bytes[offset + 1] = char(value >> 8);
}

// Encodes the scan lines as one stream, as most writers do, so that a run goes on from one
// scan line into the next where their bytes are alike; a byte with its top two bits set is
// always a run.
QByteArray RunLengthEncoded(const QByteArray& data)
{
    QByteArray encoded;
    for (qsizetype i = 0; i < data.size();) {
        qsizetype run = 1;
        while (i + run < data.size() && run < 63 && data[i + run] == data[i])
            ++run;
        if (run > 1 || (uchar(data[i]) & 0xc0) == 0xc0)
            encoded.append(char(0xc0 | run));
        encoded.append(data[i]);
        i += run;
    }
    return encoded;
}

struct WrittenPcx
{
    QByteArray file;
    QImage expected;
};

// The scan lines of a picture in runs of random length, some of them across the ends of scan
// lines, and the picture that they show by the format's rules.
WrittenPcx WritePcx(const PcxKind& kind, QSize size)
{
    QRandomGenerator random(size.width() * 31 + kind.bits * 7 + kind.planes);
    const int bytesPerLine = ((size.width() * kind.bits + 7) / 8 + 1) / 2 * 2 + kind.padding;
    const int scanLine = bytesPerLine * kind.planes;
    QByteArray data(qsizetype(scanLine) * size.height(), '\0');
    for (qsizetype i = 0; i < data.size();) {
        const char value = char(random.bounded(256));
        for (int n = random.bounded(1, 90); n > 0 && i < data.size(); --n)
            data[i++] = value;
    }

    QByteArray header(128, '\0');
    header[0] = 0x0a;
    header[1] = char(kind.version);
    header[2] = char(kind.rle ? 1 : 0);
    header[3] = char(kind.bits);
    PutWord(header, 4, kind.xMin);
    PutWord(header, 6, kind.yMin);
    PutWord(header, 8, kind.xMin + size.width() - 1);
    PutWord(header, 10, kind.yMin + size.height() - 1);
    header[65] = char(kind.planes);
    PutWord(header, 66, bytesPerLine);
    std::array<QRgb, 16> headerColours{};
    for (int i = 0; i < 16; ++i) {
        headerColours[std::size_t(i)] = random.generate() | 0xff000000u;
        if (kind.colours == PcxKind::Reversed)
            headerColours[std::size_t(i)] = i == 0 ? 0xffffffff : 0xff000000;
        header[16 + 3 * i] = char(qRed(headerColours[std::size_t(i)]));
        header[17 + 3 * i] = char(qGreen(headerColours[std::size_t(i)]));
        header[18 + 3 * i] = char(qBlue(headerColours[std::size_t(i)]));
    }
    std::vector<QRgb> vga(256);
    QByteArray tail;
    if (kind.colours == PcxKind::Vga) {
        tail.append(char(0x0c));
        for (QRgb& colour : vga) {
            colour = random.generate() | 0xff000000u;
            tail.append(char(qRed(colour)))
                .append(char(qGreen(colour)))
                .append(char(qBlue(colour)));
        }
    }

    QImage expected(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const uchar* line =
            reinterpret_cast<const uchar*>(data.constData()) + qsizetype(y) * scanLine;
        for (int x = 0; x < size.width(); ++x) {
            auto bit = [&](int plane) {
                return (line[plane * bytesPerLine + x / 8] >> (7 - x % 8)) & 1;
            };
            QRgb colour = 0;
            if (kind.planes >= 3 && kind.bits == 8) {
                colour = qRgb(line[x], line[bytesPerLine + x], line[2 * bytesPerLine + x]);
            } else if (kind.planes > 1) {
                int index = 0;
                for (int k = 0; k < kind.planes; ++k)
                    index |= bit(k) << k;
                colour = (kind.version == 3 ? Ega : headerColours)[std::size_t(index)];
            } else if (kind.bits == 1) {
                colour = bit(0) ? 0xffffffff : 0xff000000;
            } else if (kind.bits == 8) {
                colour =
                    kind.colours == PcxKind::Vga ? vga[line[x]] : qRgb(line[x], line[x], line[x]);
            } else {
                const int perByte = 8 / kind.bits;
                const int index = (line[x / perByte] >> (8 - kind.bits * (x % perByte + 1))) &
                                  ((1 << kind.bits) - 1);
                colour =
                    (kind.version == 3 || kind.version == 0 ? Ega
                                                            : headerColours)[std::size_t(index)];
            }
            expected.setPixel(x, y, colour);
        }
    }
    return {header + (kind.rle ? RunLengthEncoded(data) : data) + tail, expected};
}

class PcxKindTest : public testing::TestWithParam<PcxKind>
{
protected:
    QTemporaryDir Folder;
};

TEST_P(PcxKindTest, ShowsThePixelsByTheFormatsRules)
{
    const PcxKind& kind = GetParam();
    // A width that leaves bits over in the last byte of a row.
    const QSize size(37, 23);
    const WrittenPcx written = WritePcx(kind, size);
    const QString path = Folder.filePath(kind.name);
    WriteFile(path, written.file);

    const QImage picture = Loaded(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), size);
    int wrong = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (picture.pixel(x, y) != written.expected.pixel(x, y) && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                              << picture.pixel(x, y) << ", not " << written.expected.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PcxKindTest,
    testing::Values(
        // A 1-bit picture is black and white whatever its header's colours say (a scanned page
        // whose header has white first showed white strokes on black), here at a window that
        // does not start at 0, 0.
        PcxKind{"reversed-header-1-bit.pcx", 1, 1, 5, true, 0, 1, 1, PcxKind::Reversed},
        PcxKind{"2-bit.pcx", 2, 1}, PcxKind{"4-bit.pcx", 4, 1},
        PcxKind{"8-bit-palette.pcx", 8, 1, 5, true, 0, 0, 0, PcxKind::Vga},
        PcxKind{"8-bit-grey.pcx", 8, 1, 5, true, 0, 0, 0, PcxKind::None},
        PcxKind{"2-planes.pcx", 1, 2}, PcxKind{"3-planes.pcx", 1, 3}, PcxKind{"ega.pcx", 1, 4},
        PcxKind{"ega-default-colours.pcx", 1, 4, 3}, PcxKind{"4-bit-version-0.pcx", 4, 1, 0},
        PcxKind{"rgb.pcx", 8, 3}, PcxKind{"rgba.pcx", 8, 4}, PcxKind{"raw-rgb.pcx", 8, 3, 5, false},
        PcxKind{"raw-1-bit.pcx", 1, 1, 2, false, 3},
        PcxKind{"padded-8-bit.pcx", 8, 1, 5, true, 5, 300, 2, PcxKind::Vga},
        PcxKind{"padded-ega.pcx", 1, 4, 4, true, 3}),
    [](const testing::TestParamInfo<PcxKind>& info) { return TestNameOf(info.param.name); });

// The PCX files that ImageMagick and netpbm write, read alike by Pillow: ImageMagick's in three
// planes and with 256 colours, netpbm's in one bit (which ImageMagick shows inverted), in four
// bit planes and with 256 colours.
TEST(PcxReader, ReadsOtherWritersFilesAsPillowDoes)
{
    const QTemporaryDir folder;
    const QString base = folder.filePath("base.ppm");
    RunTool(QStringLiteral(MAGICK_CONVERT),
            {"-size", "61x29", "-seed", "3", "plasma:fractal", "-depth", "8", base});
    const QString bilevel = folder.filePath("bilevel.pbm");
    const QString sixteen = folder.filePath("sixteen.ppm");
    RunTool(QStringLiteral(MAGICK_CONVERT), {base, "-monochrome", bilevel});
    RunTool(QStringLiteral(MAGICK_CONVERT), {base, "+dither", "-colors", "16", sixteen});
    RunTool(QStringLiteral(MAGICK_CONVERT),
            {base, "-colors", "40", "-type", "Palette", folder.filePath("magick-palette.pcx")});
    RunTool(QStringLiteral(MAGICK_CONVERT), {base, folder.filePath("magick-rgb.pcx")});
    RunTool("ppmtopcx", {}, bilevel, folder.filePath("netpbm-1-bit.pcx"));
    RunTool("ppmtopcx", {}, sixteen, folder.filePath("netpbm-planes.pcx"));
    RunTool("ppmtopcx", {"-8bit"}, sixteen, folder.filePath("netpbm-8-bit.pcx"));
    for (const char* name : {"magick-rgb.pcx", "magick-palette.pcx", "netpbm-1-bit.pcx",
                             "netpbm-planes.pcx", "netpbm-8-bit.pcx"}) {
        const QString path = folder.filePath(name);
        const QString pillowPixels = folder.filePath("pillow.rgba");
        RunTool(QStringLiteral(PYTHON3), {QStringLiteral(PILLOW_DECODE), path, pillowPixels});
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        const QByteArray rgba = ReadFile(pillowPixels);
        const QImage pillow = QImage(reinterpret_cast<const uchar*>(rgba.constData()), 61, 29,
                                     61 * 4, QImage::Format_RGBA8888)
                                  .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(Loaded(path).convertToFormat(QImage::Format_RGB32), pillow) << name;
    }
}

// Damaged files and kinds that no writer makes are refused with what is wrong with them.
struct RefusalCase
{
    const char* name;
    // Changes a valid 8-bit file of 40 x 20 pixels with 256 colours.
    std::function<QByteArray(QByteArray)> damage;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class PcxRefusalTest : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(PcxRefusalTest, GivesTheReason)
{
    const RefusalCase& c = GetParam();
    const QTemporaryDir folder;
    const QString path = folder.filePath(c.name);
    const PcxKind kind{"valid.pcx", 8, 1, 5, true, 0, 0, 0, PcxKind::Vga};
    WriteFile(path, c.damage(WritePcx(kind, {40, 20}).file));
    try {
        LoadPicture(path);
        ADD_FAILURE() << "loaded";
    } catch (const PictureError& error) {
        EXPECT_EQ(std::string(error.what()),
                  QStringLiteral("Cannot read %1: %2").arg(c.name, c.reason).toStdString());
    }
}

QByteArray Set(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, PcxRefusalTest,
    testing::Values(
        // The data stops halfway, and the palette after it is lost.
        RefusalCase{"cut-rows.pcx",
                    [](QByteArray b) { return b.left(128 + (b.size() - 128 - 769) / 2); },
                    "the file is damaged or cut short in its picture data."},
        RefusalCase{"cut-header.pcx", [](QByteArray b) { return b.left(100); },
                    "the file is damaged or cut short in its header."},
        RefusalCase{"window-backwards.pcx", [](QByteArray b) { return Set(Set(b, 4, 50), 5, 0); },
                    "the file is damaged or cut short in its header."},
        RefusalCase{"short-lines.pcx", [](QByteArray b) { return Set(b, 66, 39); },
                    "the file is damaged or cut short in its header."},
        RefusalCase{"two-bits-three-planes.pcx",
                    [](QByteArray b) { return Set(Set(b, 3, 2), 65, 3); },
                    "this program does not read PCX pictures of 2 bits per pixel in 3 planes."},
        RefusalCase{"planes-zero.pcx", [](QByteArray b) { return Set(b, 65, 0); },
                    "the file is damaged or cut short in its header."},
        RefusalCase{"version-9.pcx", [](QByteArray b) { return Set(b, 1, 9); },
                    "it is not a PCX picture."},
        RefusalCase{"encoding-2.pcx", [](QByteArray b) { return Set(b, 2, 2); },
                    "it is not a PCX picture."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace tavolux::test
