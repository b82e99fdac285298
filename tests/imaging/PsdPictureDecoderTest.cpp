/*
 * Writes small Photoshop files, loads them through the picture loader and checks what comes back.
 * One suite builds files with Psd() and compares the loaded picture with pixels computed from the
 * formulas that filled the planes. A second has ImageMagick write a file and read it back, and
 * compares the two readings. A third damages a valid file and compares the text of the
 * PictureError. A test case is a parameter that holds its input and its expected outcome, so a new
 * case is mostly a new entry in an INSTANTIATE_TEST_SUITE_P list.
 */
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/imaging/PsdWriter.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace tavolux::test {
namespace {

// Other code relies on the width of 5: Float32 indexes five-entry arrays by x, and the
// hand-written packed rows of the damage cases are too long or too short for exactly five bytes.
constexpr QSize Size(5, 3);

// The colour of pixel (x, y) in most of the files below.
QRgb ColourAt(int x, int y)
{
    // Stays within 0 to 255 at the default size: (4, 2) gives 240, 240 and 95. At x = 5 the red
    // would be 300, of which qRgb keeps the low byte, 44.
    return qRgb(x * 60, y * 120, 255 - x * 30 - y * 20);
}

// The order red, green, blue matters, since further channels are appended after these three.
QList<QByteArray> RgbPlanes(QSize size = Size)
{
    return {PsdPlane(size, 8, [](int x, int y) { return qRed(ColourAt(x, y)); }),
            PsdPlane(size, 8, [](int x, int y) { return qGreen(ColourAt(x, y)); }),
            PsdPlane(size, 8, [](int x, int y) { return qBlue(ColourAt(x, y)); })};
}

QList<QByteArray> NoisePlanes(int count)
{
    // Seeding with the count gives the same noise on each call and each run, so a failure can be
    // repeated.
    QRandomGenerator random{quint32(count)};
    QList<QByteArray> planes;
    for (int i = 0; i < count; ++i)
        planes << PsdPlane(Size, 8, [&](int, int) { return random.bounded(256); });
    return planes;
}

QList<QRgb> Pixels(const std::function<QRgb(int x, int y)>& colour, QSize size = Size)
{
    // Goes row by row, so pixel (x, y) is entry y * width + x, the index that
    // GivesTheColoursWritten uses: (2, 1) of the 5 by 3 picture is entry 7.
    QList<QRgb> pixels;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pixels << colour(x, y);
    return pixels;
}

QRgb GreyOf(int level)
{
    return qRgb(level, level, level);
}

int Rounded(double value)
{
    // Halves go away from zero, so 127.5 becomes 128; a plain cast to int would give 127.
    return int(std::lround(value));
}

// A file written by the test and the pixels that it holds, to within `tolerance` a channel.
struct KindCase
{
    const char* name;
    PsdFile file;
    QList<QRgb> pixels;
    int tolerance = 0;
};

// GoogleTest finds this through the parameter's type, so it has to stay in the namespace of
// KindCase. Without it a failure would print the parameter as a dump of bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class PsdKindTest : public testing::TestWithParam<KindCase>
{
protected:
    // GoogleTest makes a new fixture for each parameter, so cases don't share a folder, and the
    // folder is deleted together with the fixture.
    QTemporaryDir Folder;
};

TEST_P(PsdKindTest, GivesTheColoursWritten)
{
    const KindCase& c = GetParam();
    const QString path = Folder.filePath(c.name);
    WriteFile(path, Psd(c.file));
    const QImage picture = Loaded(path);
    // Has to stop the test here: the loop indexes c.pixels by the loaded picture's own width and
    // height, and a larger picture would read past the end of the list.
    ASSERT_EQ(picture.size(), c.file.size);
    // Holds for the files with alpha or spot channels too: these must not turn into transparency.
    EXPECT_FALSE(picture.hasAlphaChannel());
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb actual = picture.pixel(x, y);
            const QRgb wanted = c.pixels[y * picture.width() + x];
            // The counter stands last in the condition, so it rises only for a pixel that is off
            // by more than the tolerance. All such pixels are counted, but only the first three
            // are printed.
            if ((qAbs(qRed(actual) - qRed(wanted)) > c.tolerance ||
                 qAbs(qGreen(actual) - qGreen(wanted)) > c.tolerance ||
                 qAbs(qBlue(actual) - qBlue(wanted)) > c.tolerance) &&
                ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual
                              << ", not " << wanted;
        }
    EXPECT_EQ(wrong, 0);
}

// A palette of 256 colours, stored as 256 reds, 256 greens and 256 blues; index i is
// PaletteColour(i).
QRgb PaletteColour(int index)
{
    // The three channels run differently, so swapped channels show up: index 40 is (40, 215, 24),
    // the blue being 280 % 256.
    return qRgb(index, 255 - index, index * 7 % 256);
}

QByteArray PalettePlanes()
{
    // Shifting a QRgb by 16, 8 or 0 brings its red, green or blue to the low byte, which the cast
    // to char keeps. The result is 768 bytes.
    QByteArray planes;
    for (int shift : {16, 8, 0})
        for (int i = 0; i < 256; ++i)
            planes += char(PaletteColour(i) >> shift);
    return planes;
}

int IndexAt(int x, int y)
{
    // The remainder keeps the index inside the palette: (4, 2) gives 148 + 182 = 330, hence 74.
    return (x * 37 + y * 91) % 256;
}

KindCase Indexed()
{
    return {"indexed.psd",
            {.size = Size,
             .mode = 2,
             .planes = {PsdPlane(Size, 8, IndexAt)},
             .compression = 1,
             .colourModeData = PalettePlanes()},
            Pixels([](int x, int y) { return PaletteColour(IndexAt(x, y)); })};
}

// As many alpha and spot channels after the colour ones as a real file holds: 57 channels in
// all, past the 56 that the format's description allows.
KindCase ManyChannels(const char* name, quint16 compression)
{
    // The expected pixels come from the first three planes alone, so noise taken for a colour
    // channel would fail the comparison.
    return {name,
            {.size = Size, .planes = RgbPlanes() + NoisePlanes(54), .compression = compression},
            Pixels(ColourAt)};
}

// The inks are stored inverted: 255 is none.
int StoredInk(int channel, int x, int y)
{
    const int inks[] = {x * 60, y * 120, 200, 255 - x * 10};
    return inks[channel];
}

// A multichannel document of four inks or more is a CMYK one whose channels became inks of their
// own; its fifth here is a spot colour.
KindCase Cmyk(const char* name, quint16 mode, int spots)
{
    // Mode 4 and mode 7 share the same expected pixels. Spot planes follow the four inks and have
    // no part in the expected colour.
    QList<QByteArray> planes;
    for (int c = 0; c < 4; ++c)
        planes << PsdPlane(Size, 8, [c](int x, int y) { return StoredInk(c, x, y); });
    return {name,
            {.size = Size, .mode = mode, .planes = planes + NoisePlanes(spots), .compression = 1},
            Pixels([](int x, int y) {
                // As the inks are inverted, each one times the black is the light that is left. At
                // (2, 1) the stored inks are 120, 120, 200 and 235, so black is 0.92 and the pixel
                // is (111, 111, 184).
                const double black = StoredInk(3, x, y) / 255.0;
                return qRgb(Rounded(StoredInk(0, x, y) * black),
                            Rounded(StoredInk(1, x, y) * black),
                            Rounded(StoredInk(2, x, y) * black));
            }),
            1};
}

KindCase Grey16()
{
    // Peaks at 64000, within 16 bits. At (1, 0) the sample 15000 becomes 15000 * 255 / 65535 =
    // 58.4, shown as 58.
    const auto level = [](int x, int y) { return x * 15000 + y * 2000; };
    return {"grey-16.psd",
            {.size = Size, .mode = 1, .depth = 16, .planes = {PsdPlane(Size, 16, level)}},
            Pixels([&](int x, int y) { return GreyOf(Rounded(level(x, y) * 255 / 65535.0)); })};
}

// Floating-point samples from 0 to 1 are shown, those beyond clamped, not a number as black.
KindCase Float32()
{
    constexpr double reds[] = {-0.5, 0, 0.25, 1, 2};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {"float.psd",
            {.size = Size,
             .depth = 32,
             .planes = {PsdPlane(Size, 32, [&](int x, int) { return reds[x]; }),
                        PsdPlane(Size, 32, [&](int, int y) { return y == 1 ? nan : 0.5; }),
                        PsdPlane(Size, 32, [](int, int y) { return y * 0.5; })},
             .compression = 1},
            Pixels([](int x, int y) {
                // 0.25 * 255 = 63.75 is shown as 64 and 0.5 as 128. The blue of rows 0, 1 and 2
                // comes out as 0, 128 - 0 = 128 and 256 - 1 = 255.
                constexpr int shownReds[] = {0, 0, 64, 255, 255};
                return qRgb(shownReds[x], y == 1 ? 0 : 128, y * 128 - y / 2);
            })};
}

// A set bit is black; rows of ten pixels end in a byte of their own.
KindCase Bitmap()
{
    // Ten pixels fill one byte and two bits of a second. A reader that ran the rows together as
    // one stream of bits would shift the second row.
    constexpr QSize size(10, 2);
    const auto black = [](int x, int y) { return (x + y) % 3 == 0; };
    return {"bitmap.psd",
            {.size = size, .mode = 0, .depth = 1, .planes = {PsdPlane(size, 1, black)}},
            Pixels([&](int x, int y) { return GreyOf(black(x, y) ? 0 : 255); }, size)};
}

// A large document: the layers' length in eight bytes, the packed rows' lengths in four.
KindCase Large()
{
    return {"large.psd",
            {.size = Size,
             .planes = RgbPlanes(),
             .compression = 1,
             .large = true,
             .layers = QByteArray(12, '\xee')},
            Pixels(ColourAt)};
}

// sRGB's white, black and primaries in L*a*b* relative to D65, sRGB's white.
struct LabColour
{
    double l, a, b;
    QRgb rgb;
};
constexpr LabColour LabColours[] = {{100, 0, 0, qRgb(255, 255, 255)},
                                    {0, 0, 0, qRgb(0, 0, 0)},
                                    {53.2408, 80.0925, 67.2032, qRgb(255, 0, 0)},
                                    {87.7347, -86.1827, 83.1793, qRgb(0, 255, 0)},
                                    {32.2970, 79.1875, -107.8602, qRgb(0, 0, 255)}};

// L from 0 to 100 over the whole range, a and b around its middle: 128 of 8 bits and a step a
// unit, 32768 of 16 bits and 256 steps a unit.
KindCase Lab(const char* name, quint16 depth, int tolerance)
{
    // The red's a of 80.0925 is stored as 208 in 8 bits and as 80.0925 * 256 + 32768 = 53272 in
    // 16. The coarser steps of 8 bits are why that case is given the larger tolerance.
    const double most = depth == 8 ? 255 : 65535;
    const double middle = depth == 8 ? 128 : 32768;
    const double unit = depth == 8 ? 1 : 256;
    // x + y runs from 0 to 6 over the picture, so all five colours occur.
    const auto colour = [](int x, int y) { return LabColours[(x + y) % 5]; };
    return {
        name,
        {.size = Size,
         .mode = 9,
         .depth = depth,
         .planes = {PsdPlane(Size, depth,
                             [&](int x, int y) { return Rounded(colour(x, y).l * most / 100); }),
                    PsdPlane(Size, depth,
                             [&](int x, int y) { return Rounded(colour(x, y).a * unit + middle); }),
                    PsdPlane(
                        Size, depth,
                        [&](int x, int y) { return Rounded(colour(x, y).b * unit + middle); })}},
        Pixels([&](int x, int y) { return colour(x, y).rgb; }),
        tolerance};
}

const QByteArray GreyLevels = PsdPlane(Size, 8, [](int x, int y) { return x * 50 + y; });
const QList<QRgb> Greys = Pixels([](int x, int y) { return GreyOf(x * 50 + y); });

// The stored colours, whatever the alpha channel says: Photoshop stores them flattened over white.
KindCase WithAlpha()
{
    // The alpha is 0 in the first column and 240 in the last, so a reader that blended the colours
    // with it would change them.
    return {"alpha.psd",
            {.size = Size,
             .planes = RgbPlanes() + QList{PsdPlane(Size, 8, [](int x, int) { return x * 60; })},
             .compression = 1},
            Pixels(ColourAt)};
}

// For mode 7 the number of channels decides the expected reading: two give the first plane as
// grey, three give RGB, five give CMYK and a spot colour. Duotone is expected as plain grey.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PsdKindTest,
    testing::Values(
        Indexed(), ManyChannels("53-channels.psd", 1), ManyChannels("53-raw-channels.psd", 0),
        KindCase{"rgb-raw.psd", {.size = Size, .planes = RgbPlanes()}, Pixels(ColourAt)},
        KindCase{"rgb-packed.psd",
                 {.size = Size, .planes = RgbPlanes(), .compression = 1},
                 Pixels(ColourAt)},
        Cmyk("cmyk.psd", 4, 0), Grey16(), Float32(), Bitmap(), Large(), Lab("lab.psd", 8, 8),
        Lab("lab-16.psd", 16, 1), WithAlpha(),
        KindCase{"duotone.psd", {.size = Size, .mode = 8, .planes = {GreyLevels}}, Greys},
        KindCase{"multichannel-2.psd",
                 {.size = Size, .mode = 7, .planes = {GreyLevels, NoisePlanes(1)[0]}},
                 Greys},
        KindCase{"multichannel-3.psd",
                 {.size = Size, .mode = 7, .planes = RgbPlanes()},
                 Pixels(ColourAt)},
        Cmyk("multichannel-5.psd", 7, 1)),
    [](const testing::TestParamInfo<KindCase>& info) { return TestNameOf(info.param.name); });

// Files written by ImageMagick, against ImageMagick's reading of them.
class PsdLikeImageMagickTest : public testing::TestWithParam<QStringList>
{
protected:
    QTemporaryDir Folder;
};

TEST_P(PsdLikeImageMagickTest, DecodesLikeImageMagick)
{
    const QString file = Folder.filePath("written.psd");
    QStringList arguments{"-size", "97x31", "-seed", "7", "plasma:fractal"};
    arguments << GetParam();
    // The last argument of a parameter must be the format, because the file name is joined to it,
    // as in "PSB:" and the path. That prefix selects the format, though the name ends in .psd.
    arguments.last() += ':' + file;
    RunTool(QStringLiteral(MAGICK_CONVERT), arguments);
    const QString reference = Folder.filePath("reference.rgb");
    RunTool(QStringLiteral(MAGICK_CONVERT),
            {file + "[0]", "-colorspace", "sRGB", "-depth", "8", "RGB:" + reference});
    // A fatal failure inside a helper function leaves only that helper, so the test has to ask for
    // it before it uses the output.
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray samples = ReadFile(reference);
    ASSERT_EQ(samples.size(), 97 * 31 * 3);
    // The row length is given because QImage otherwise expects rows padded to four bytes, 292 here
    // instead of 291. The image refers to the bytes in `samples` without copying them, so these
    // must outlive it.
    const QImage expected(reinterpret_cast<const uchar*>(samples.constData()), 97, 31, 97 * 3,
                          QImage::Format_RGB888);

    const QImage picture = Loaded(file);
    ASSERT_EQ(picture.size(), expected.size());
    int wrong = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 97; ++x) {
            const QRgb actual = picture.pixel(x, y);
            const QRgb wanted = expected.pixel(x, y);
            // Sixteen-bit samples and CMYK are rounded to 8 bits in their own ways.
            if ((qAbs(qRed(actual) - qRed(wanted)) > 1 ||
                 qAbs(qGreen(actual) - qGreen(wanted)) > 1 ||
                 qAbs(qBlue(actual) - qBlue(wanted)) > 1) &&
                ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual
                              << ", not " << wanted;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Written, PsdLikeImageMagickTest,
                         testing::Values(QStringList{"-depth", "8", "-compress", "None", "PSD"},
                                         QStringList{"-depth", "16", "-compress", "RLE", "PSD"},
                                         QStringList{"-colorspace", "CMYK", "-depth", "8", "PSD"},
                                         QStringList{"-colorspace", "Gray", "-depth", "16", "PSD"},
                                         QStringList{"-depth", "8", "-compress", "RLE", "PSB"}),
                         [](const testing::TestParamInfo<QStringList>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, and the joined arguments still hold dashes, as in
                             // "-depth_8_-compress_None_PSD".
                             return TestNameOf(info.param.join('_').toUtf8().constData());
                         });

// A valid RGB file and its changes: what the reader says of each.
struct DamageCase
{
    const char* name;
    // A function, so the damaged bytes are made only when the case runs.
    std::function<QByteArray()> bytes;
    const char* reason;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

const PsdFile Packed{.size = Size, .planes = RgbPlanes(), .compression = 1};
const PsdFile Raw{.size = Size, .planes = RgbPlanes()};
// Must stay below Packed: objects at this level are initialised in the order of their definitions,
// and this one reads Packed.
const qsizetype PackedDataAt = PsdPictureDataAt(Packed);

// The packed file with the 2-byte field at `at` set to `value`.
std::function<QByteArray()> Patched(qsizetype at, quint16 value, const PsdFile& file = Packed)
{
    // Captures by value, as the function runs long after Patched has returned. The offset isn't
    // checked: two bytes must exist at `at`.
    return [=] {
        QByteArray bytes = Psd(file);
        qToBigEndian(value, bytes.data() + at);
        return bytes;
    };
}

// Packs all nine rows, three for each of three planes with the red ones first, then replaces the
// leading ones. `firstRows` may therefore hold nine entries at most.
PsdFile WithRows(QList<QByteArray> firstRows)
{
    PsdFile file = Packed;
    const qsizetype rowBytes = Size.width();
    for (const QByteArray& plane : file.planes)
        for (qsizetype at = 0; at < plane.size(); at += rowBytes)
            file.packedRows << PackedRow(plane.mid(at, rowBytes));
    for (qsizetype i = 0; i < firstRows.size(); ++i)
        file.packedRows[i] = firstRows[i];
    return file;
}

class PsdDamageTest : public testing::TestWithParam<DamageCase>
{
protected:
    QTemporaryDir Folder;
};

TEST_P(PsdDamageTest, RefusesWithItsReason)
{
    const DamageCase& c = GetParam();
    const QString path = Folder.filePath(c.name);
    WriteFile(path, c.bytes());
    // The expected message has the file's name without its folder, and adds the opening words and
    // the full stop that `reason` leaves out.
    try {
        LoadPicture(path);
        ADD_FAILURE() << c.name << " was loaded";
    } catch (const PictureError& error) {
        EXPECT_EQ(error.what(), "Cannot read " + std::string(c.name) + ": " + c.reason + '.');
    }
}

// The wording follows the reader's stages, not the place in the file: an unknown compression
// counts as header, a cut in the layers' section as picture data.
const char* const InHeader = "the file is damaged or cut short in its header";
const char* const InData = "the file is damaged or cut short in its picture data";

// In a packed row a first byte n below 128 announces n + 1 literal bytes, and one above 128
// repeats the next byte 257 - n times: fb gives 257 - 251 = 6 bytes and fe gives 3, against the
// five of a row. PackedDataAt - 2 is the compression field, and PackedDataAt the first row's
// length.
INSTANTIATE_TEST_SUITE_P(
    Files, PsdDamageTest,
    testing::Values(
        DamageCase{"cut-header.psd", [] { return Psd(Packed).left(20); }, InHeader},
        DamageCase{"version-3.psd", Patched(4, 3), InHeader},
        DamageCase{"no-channels.psd", Patched(12, 0), InHeader},
        DamageCase{"no-width.psd",
                   [] {
                       return Psd({.size = {0, 3}, .planes = RgbPlanes()});
                   },
                   InHeader},
        DamageCase{"2-channel-rgb.psd", Patched(12, 2), InHeader},
        DamageCase{"1-bit-rgb.psd", Patched(22, 1), InHeader},
        DamageCase{"mode-5.psd", Patched(24, 5), InHeader},
        DamageCase{"16-bit-indexed.psd",
                   [] {
                       // The samples really are 16 bits and the palette is complete, so only the
                       // pairing of mode and depth is left to refuse.
                       return Psd({.size = Size,
                                   .mode = 2,
                                   .depth = 16,
                                   .planes = {PsdPlane(Size, 16, IndexAt)},
                                   .colourModeData = PalettePlanes()});
                   },
                   InHeader},
        DamageCase{"short-palette.psd",
                   [] {
                       // 300 of 768 bytes: all the reds, 44 greens and no blues.
                       return Psd({.size = Size,
                                   .mode = 2,
                                   .planes = {PsdPlane(Size, 8, IndexAt)},
                                   .colourModeData = PalettePlanes().left(300)});
                   },
                   InHeader},
        // The image resources' length reaches past the end of the file.
        DamageCase{"long-resources.psd", Patched(30, 0x7fff), InHeader},
        // The layers' section, which ends halfway.
        DamageCase{"short-layers.psd",
                   [] {
                       PsdFile file = Packed;
                       file.layers = QByteArray(8, '\0');
                       // Takes off the two bytes of the compression field and the last four of the
                       // eight layer bytes.
                       return Psd(file).left(PsdPictureDataAt(file) - 6);
                   },
                   InData},
        DamageCase{"compression-4.psd", Patched(PackedDataAt - 2, 4), InHeader},
        DamageCase{"zip.psd", Patched(PackedDataAt - 2, 2),
                   "this program does not read Photoshop pictures whose merged picture is "
                   "compressed with ZIP"},
        DamageCase{"zip-predicted.psd", Patched(PackedDataAt - 2, 3),
                   "this program does not read Photoshop pictures whose merged picture is "
                   "compressed with ZIP"},
        DamageCase{"no-picture-data.psd", [] { return Psd(Packed).left(PackedDataAt - 2); },
                   InData},
        // Short in the alpha channel, which is not shown but belongs to the picture.
        DamageCase{"cut-raw.psd",
                   [] {
                       PsdFile file = Raw;
                       file.planes << NoisePlanes(1);
                       // The missing byte is the last one of the fourth plane, so the three colour
                       // planes are still complete.
                       return Psd(file).chopped(1);
                   },
                   InData},
        DamageCase{"cut-packed.psd", [] { return Psd(Packed).chopped(1); }, InData},
        // A row's length that no packing of five bytes needs.
        DamageCase{"lying-length.psd", Patched(PackedDataAt, 0xffff), InData},
        // A run of six bytes in a row of five, and rows that end before their fifth byte.
        DamageCase{"overrunning-run.psd",
                   [] { return Psd(WithRows({QByteArray::fromHex("fb07")})); }, InData},
        DamageCase{"overrunning-literal.psd",
                   [] { return Psd(WithRows({QByteArray::fromHex("05010203040506")})); }, InData},
        DamageCase{"short-row.psd", [] { return Psd(WithRows({QByteArray::fromHex("fe07")})); },
                   InData},
        DamageCase{"short-literal.psd",
                   [] { return Psd(WithRows({QByteArray::fromHex("04010203")})); }, InData}),
    [](const testing::TestParamInfo<DamageCase>& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace tavolux::test
