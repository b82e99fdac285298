#include "imaging/formats/bmp/BmpPictureDecoder.h"
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/imaging/HandMadeFiles.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

constexpr int Width = 97;
constexpr int Height = 31;

// Each kind of bitmap, written by ImageMagick from one textured picture, against ImageMagick's
// reading of the same file.
struct KindCase
{
    const char* name;
    // The coder has to come last, because the test appends a colon and the path to the last
    // option: "BMP3" becomes "BMP3:" and the file.
    QStringList options; // ImageMagick's, ending with the coder
    bool readsItself = true;
    int tolerance = 0; // per channel: ImageMagick rounds 5- and 6-bit channels twice
    bool topDown = false;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

// The same bitmap stored top-down: a negative height, the rows in the other order.
QByteArray TopDown(QByteArray bmp)
{
    auto* bytes = reinterpret_cast<uchar*>(bmp.data());
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 10);
    // Holds for a bottom-up file with a 32-bit height at byte 22 and nothing after the pixels,
    // since the row length is the rest of the file divided by the height. At 24 bits, 97 pixels
    // take 291 bytes, padded to 292.
    const qsizetype stride = (bmp.size() - offset) / height;
    QByteArray rows;
    // The last stored row is the top of the picture, so copying from the end backwards puts the
    // top first; a palette lies before offset and is kept by left(offset).
    for (qint32 row = height - 1; row >= 0; --row)
        rows += bmp.mid(offset + row * stride, stride);
    qToLittleEndian<qint32>(-height, bytes + 22);
    return bmp.left(offset) + rows;
}

class BmpKindTest : public testing::TestWithParam<KindCase>
{
protected:
    QTemporaryDir Folder;
};

TEST_P(BmpKindTest, DecodesLikeAnotherReader)
{
    const KindCase& c = GetParam();
    const QString file = Folder.filePath(c.name);
    QStringList arguments{"-size", "97x31", "-seed", "7", "plasma:fractal"};
    arguments << c.options;
    arguments.last() += ':' + file;
    RunTool(QStringLiteral(MAGICK_CONVERT), arguments);
    const QString reference = Folder.filePath("reference.rgb");
    RunTool(QStringLiteral(MAGICK_CONVERT), {file, "-depth", "8", "RGB:" + reference});
    ASSERT_FALSE(HasFatalFailure());
    if (c.topDown)
        WriteFile(file, TopDown(ReadFile(file)));
    const QByteArray samples = ReadFile(reference);
    ASSERT_EQ(samples.size(), Width * Height * 3);
    const QImage expected(reinterpret_cast<const uchar*>(samples.constData()), Width, Height,
                          Width * 3, QImage::Format_RGB888);

    EXPECT_EQ(ReadsBmpItself(file), c.readsItself);
    const QImage picture = Loaded(file);
    ASSERT_EQ(picture.size(), QSize(Width, Height));
    int wrong = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb actual = picture.pixel(x, y);
            const QRgb wanted = expected.pixel(x, y);
            if ((qAbs(qRed(actual) - qRed(wanted)) > c.tolerance ||
                 qAbs(qGreen(actual) - qGreen(wanted)) > c.tolerance ||
                 qAbs(qBlue(actual) - qBlue(wanted)) > c.tolerance) &&
                ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual
                              << ", not " << wanted;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BmpKindTest,
    testing::Values(
        KindCase{"24-bit.bmp", {"BMP3"}}, KindCase{"top-down.bmp", {"BMP3"}, true, 0, true},
        KindCase{"8-bit.bmp", {"-type", "Palette", "-compress", "none", "BMP3"}},
        KindCase{
            "top-down-8-bit.bmp", {"-type", "Palette", "-compress", "none", "BMP3"}, true, 0, true},
        KindCase{"4-bit.bmp", {"-colors", "16", "-type", "Palette", "-compress", "none", "BMP3"}},
        KindCase{"1-bit.bmp", {"-monochrome", "BMP3"}},
        KindCase{"rgb565.bmp", {"-define", "bmp:subtype=RGB565", "BMP"}, true, 1},
        KindCase{"rgb555.bmp", {"-define", "bmp:subtype=RGB555", "BMP"}, true, 1},
        KindCase{"argb.bmp", {"-alpha", "on", "-channel", "A", "-fx", "0.5", "BMP"}},
        // The oldest header: 16-bit sizes, three-byte palette entries.
        KindCase{"core.bmp", {"BMP2"}},
        KindCase{"core-8-bit.bmp", {"-type", "Palette", "-compress", "none", "BMP2"}},
        KindCase{"rle8.bmp", {"-type", "Palette", "BMP3"}}, KindCase{"quadrants.dib", {"BMP"}}),
    [](const testing::TestParamInfo<KindCase>& info) { return TestNameOf(info.param.name); });

TEST(BmpPicture, RefusesAFileCutShortBeforeReadingIt)
{
    const QTemporaryDir dir;
    const QString whole = dir.filePath("whole.bmp");
    RunTool(QStringLiteral(MAGICK_CONVERT), {"-size", "97x31", "xc:red", "BMP3:" + whole});
    ASSERT_FALSE(HasFatalFailure());
    const QString cut = dir.filePath("cut.bmp");
    const QByteArray bytes = ReadFile(whole);
    WriteFile(cut, bytes.left(bytes.size() - 1));
    // The uncut file must load, so that the missing byte is the only reason for the refusal below.
    EXPECT_NO_THROW(LoadPicture(whole));
    try {
        LoadPicture(cut);
        ADD_FAILURE() << "the cut file was loaded";
    } catch (const PictureError& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot read cut.bmp: the file is damaged or cut short in its picture data.");
    }
}

// Bitmaps whose headers ask for care: what the reader makes of each, a picture or a message.
struct OddCase
{
    const char* name;
    QByteArray bytes;
    // The picture's pixels, row by row; empty when the file is refused with the message.
    QList<QRgb> pixels;
    const char* message = nullptr;
};

void PrintTo(const OddCase& c, std::ostream* os)
{
    *os << c.name;
}

class BmpOddityTest : public testing::TestWithParam<OddCase>
{
protected:
    QTemporaryDir Folder;
};

TEST_P(BmpOddityTest, GivesItsPictureOrItsMessage)
{
    const OddCase& c = GetParam();
    const QString path = Folder.filePath(c.name);
    WriteFile(path, c.bytes);
    ASSERT_FALSE(HasFatalFailure());
    QString outcome;
    QList<QRgb> pixels;
    try {
        const QImage picture = LoadPicture(path);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pixels << (picture.pixel(x, y) | 0xff000000u);
        outcome = "loaded";
    } catch (const PictureError& error) {
        outcome = QString::fromUtf8(error.what());
    }
    EXPECT_EQ(outcome, c.message ? c.message : "loaded");
    EXPECT_EQ(pixels, c.pixels);
}

const QRgb Black = qRgb(0, 0, 0);

// An 8-bit bitmap of a row of pixels 0 ... 7 whose palette stops after four entries: the picture
// data that follows is no palette.
OddCase ShortPalette()
{
    const QList<QRgb> palette{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)};
    return {"short-palette.bmp",
            Bmp({8, 1}, {.bits = 8, .palette = palette}, [](int x, int) { return quint32(x) + 1; }),
            {palette[1], palette[2], palette[3], Black, Black, Black, Black, Black}};
}

// Three-, six- and four-bit fields, rounded: 2 of 7 is 72.9, 33 of 63 is 133.6.
OddCase RoundedFields()
{
    const BmpLayout layout{.bits = 16, .masks = {0x7 << 10, 0x3f << 4, 0xf}};
    return {"rounded-fields.bmp",
            Bmp({2, 1}, layout,
                [](int x, int) { return x == 0 ? 3u << 10 | 2u << 4 | 1u : 2u << 10 | 33u << 4; }),
            {qRgb(109, 8, 17), qRgb(73, 134, 0)}};
}

// OS/2's 64-byte header: compression 3 is Huffman coding there, whatever the bits a pixel. The
// file is left to Qt's reader, which takes the pixels as they stand; read as bit fields, with
// masks where a longer header keeps them (zero here), it would be black.
OddCase Os2Huffman()
{
    return {"os2-huffman.bmp",
            Bmp({4, 2}, {.bits = 32, .masks = {0xff0000, 0xff00, 0xff}, .headerBytes = 64},
                [](int, int) { return 0x123456u; }),
            QList<QRgb>(8, qRgb(0x12, 0x34, 0x56))};
}

// An 8-bit bitmap whose header says it uses four colours, and whose file header's offset points
// at them instead of after them, as some writers make it: no pixel lies within the palette.
OddCase OffsetInsideThePalette()
{
    const QList<QRgb> palette{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)};
    QByteArray bytes =
        Bmp({4, 1}, {.bits = 8, .palette = palette}, [](int x, int) { return quint32(x); });
    qToLittleEndian<quint32>(4, bytes.data() + 14 + 32);
    qToLittleEndian<quint32>(14 + 40, bytes.data() + 10);
    return {"offset-inside-the-palette.bmp", bytes, palette};
}

// OS/2 2.x's header may end after its bits per pixel, at 16 bytes; what it leaves out is 0.
OddCase ShortOs2Header()
{
    const QByteArray bytes = Written(QDataStream::LittleEndian, [](QDataStream& out) {
        out.writeRawData("BM", 2);
        out << quint32(14 + 16 + 8 + 4) << quint32(0) << quint32(14 + 16 + 8);
        out << quint32(16) << qint32(2) << qint32(1) << quint16(1) << quint16(1);
        out << quint32(0x000000ff) << quint32(0x00ff0000) << quint32(0x00000040);
    });
    return {"short-os2-header.bmp", bytes, {qRgb(0, 0, 255), qRgb(255, 0, 0)}};
}

// Found by the fuzz run: a bitmap without a file header whose 16-byte header is all there is;
// the fields that a longer header has are not read past its end.
OddCase ShortHeaderAlone()
{
    return {"short-header-alone.dib",
            QByteArray::fromHex("10000000395c13882da300883400000000000000").left(19),
            {},
            "Cannot read short-header-alone.dib: the file is damaged or cut short in its picture "
            "data."};
}

// Valid bitmaps of kinds that no reader here reads are named, not called damaged: two bits a
// pixel, and a PNG inside (for printers).
OddCase TwoBitsAPixel()
{
    return {"two-bits.bmp",
            Bmp({4, 1},
                {.bits = 2,
                 .palette = {qRgb(0, 0, 0), qRgb(85, 85, 85), qRgb(170, 170, 170),
                             qRgb(255, 255, 255)}},
                [](int x, int) { return quint32(x); }),
            {},
            "Cannot read two-bits.bmp: this program does not read BMP pictures of 2 bits a pixel."};
}

OddCase PngInside()
{
    QByteArray bytes = Bmp({2, 1}, {}, [](int, int) { return 0u; });
    qToLittleEndian<quint32>(5, bytes.data() + 14 + 16);
    return {
        "png-inside.bmp",
        bytes,
        {},
        "Cannot read png-inside.bmp: this program does not read BMP pictures with a JPEG or PNG "
        "picture inside."};
}

OddCase ZeroWidth()
{
    return {"zero-width.bmp",
            Bmp({0, 5}, {}, [](int, int) { return 0u; }),
            {},
            "Cannot read zero-width.bmp: the file is damaged or cut short in its picture data."};
}

INSTANTIATE_TEST_SUITE_P(Headers, BmpOddityTest,
                         testing::Values(ShortPalette(), RoundedFields(), Os2Huffman(),
                                         OffsetInsideThePalette(), ShortOs2Header(),
                                         ShortHeaderAlone(), TwoBitsAPixel(), PngInside(),
                                         ZeroWidth()),
                         [](const testing::TestParamInfo<OddCase>& info) {
                             return TestNameOf(info.param.name);
                         });

// Run-length bitmaps whose runs leave pixels out: a move, an end of line before the row's end, an
// end of the bitmap before its last row, a run past the row's end, data that ends inside a run.
// The pixels left out have the palette's first colour (not black, which memory cleared to 0
// would give), at every load alike.
struct RunLengthCase
{
    const char* name;
    QSize size;
    BmpLayout layout;
    // Palette indices of the picture, rows from the top.
    QStringList rows;
};

void PrintTo(const RunLengthCase& c, std::ostream* os)
{
    *os << c.name;
}

const QList<QRgb> RunPalette{qRgb(128, 0, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

BmpLayout Runs(int bits, const char* hex, bool topDown = false)
{
    return {.bits = bits,
            .topDown = topDown,
            .palette = RunPalette,
            .runLength = QByteArray::fromHex(hex)};
}

QList<QRgb> ColoursOf(const QStringList& rows)
{
    QList<QRgb> colours;
    for (const QString& row : rows)
        for (const QChar index : row)
            colours << RunPalette[index.digitValue()];
    return colours;
}

class BmpRunLengthTest : public testing::TestWithParam<RunLengthCase>
{
protected:
    QTemporaryDir Folder;
};

TEST_P(BmpRunLengthTest, GivesThePixelsThatTheRunsLeaveOutThePalettesFirstColour)
{
    const RunLengthCase& c = GetParam();
    const QString path = Folder.filePath(c.name);
    WriteFile(path, Bmp(c.size, c.layout, {}));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ReadsBmpItself(path));
    for (int load = 0; load < 2; ++load) {
        const QImage picture = LoadPicture(path);
        ASSERT_EQ(picture.size(), c.size);
        QList<QRgb> pixels;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pixels << picture.pixel(x, y);
        EXPECT_EQ(pixels, ColoursOf(c.rows)) << "load " << load;
    }
}

// Stretched or cropped while it is read, a run-length bitmap gives what its uncompressed twin
// gives: the rows passed over still move the runs on.
TEST_P(BmpRunLengthTest, StretchesAndCropsAsItsUncompressedTwin)
{
    const RunLengthCase& c = GetParam();
    const QString path = Folder.filePath(c.name);
    WriteFile(path, Bmp(c.size, c.layout, {}));
    const QString twin = Folder.filePath("twin.bmp");
    WriteFile(twin, Bmp(c.size, {.bits = 8, .palette = RunPalette},
                        [&](int x, int y) { return quint32(c.rows[y][x].digitValue()); }));
    ASSERT_FALSE(HasFatalFailure());
    const PictureTarget stretched{[](int width, int height) {
        return std::optional<QSize>(QSize(width / 2 + 1, height + 2));
    }};
    const PictureTarget cropped{{}, false, [](QSize picture) {
                                    return QRect(1, 1, picture.width() - 1, picture.height() - 1);
                                }};
    for (const PictureTarget* target : {&stretched, &cropped}) {
        const QImage expected = DecodePicture(twin, *target).image;
        const QImage picture = DecodePicture(path, *target).image;
        ASSERT_EQ(picture.size(), expected.size());
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BmpRunLengthTest,
    testing::Values(
        // Bottom row: two red, the end of the line. Middle: a move three right, one green, the
        // end of the line. Top: one blue, the end of the bitmap.
        RunLengthCase{"rle8.bmp",
                      {4, 3},
                      Runs(8, "02010000"
                              "00020300"
                              "01020000"
                              "01030001"),
                      {"3000", "0002", "1100"}},
        // Bottom row: a run of 1, 2, 1, then a move one right and one up. Middle: one of 3 at the
        // last column. Top: a literal run of 1, 2, 3, then the end of the line and the bitmap.
        RunLengthCase{"rle4.bmp",
                      {5, 3},
                      Runs(4, "031200020101"
                              "01300000"
                              "000312300000"
                              "0001"),
                      {"12300", "00003", "12100"}},
        // A move of two rows passes over the middle one whole; the run of three green on the top
        // row from its second column keeps two.
        RunLengthCase{"rle8-two-rows-up.bmp",
                      {3, 3},
                      Runs(8, "0101"
                              "00020002"
                              "03020001"),
                      {"022", "000", "100"}},
        // Top-down, as some writers store them: the first row stored is the top one.
        RunLengthCase{"rle8-top-down.bmp",
                      {3, 2},
                      Runs(8,
                           "020100000102"
                           "0001",
                           true),
                      {"110", "200"}},
        // A run of five in a row of three keeps its three; the file ends after the first pixel of
        // the literal run of three above it, which is dropped.
        RunLengthCase{"rle8-cut-short.bmp", {3, 2}, Runs(8, "05010000000302"), {"000", "111"}}),
    [](const testing::TestParamInfo<RunLengthCase>& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace tavolux::test
