// The streaming readers stretch, crop and turn a picture while they read it. What they give must
// be what a whole decode followed by the plain stretch (or the crop) gives, for every layout that
// each reader handles and every EXIF orientation.
#include "imaging/core/PictureLimits.h"
#include "imaging/core/PictureLoader.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/imaging/HandMadeFiles.h"
#include "tests/imaging/HostileWriters.h"
#include "tests/imaging/PsdWriter.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

QImage Rgb(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The plain stretch as its rule reads: along a side of s pixels stretched to n, target pixel t
// shows source pixel ((2t + 1) * s) div (2n).
QImage Stretched(const QImage& picture, QSize size)
{
    const auto source = [](qint64 t, int s, int n) {
        return int((2 * t + 1) * s / (2 * qint64{n}));
    };
    QImage stretched(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            stretched.setPixel(x, y,
                               picture.pixel(source(x, picture.width(), size.width()),
                                             source(y, picture.height(), size.height())));
    return stretched;
}

// The part of the picture; its pixels outside the picture are 0.
QImage Part(const QImage& picture, QRect part)
{
    QImage cut(part.size(), QImage::Format_RGB32);
    cut.fill(qRgb(0, 0, 0));
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (picture.valid(part.topLeft() + QPoint(x, y)))
                cut.setPixel(x, y, picture.pixel(part.topLeft() + QPoint(x, y)));
    return cut;
}

// The colours that a layout holds exactly, chosen from random ones.
using Colours = std::function<QRgb(QRgb)>;

const Colours AnyColour = [](QRgb colour) { return colour; };
const Colours Grey = [](QRgb colour) { return qRgb(qRed(colour), qRed(colour), qRed(colour)); };
const Colours BlackAndWhite = [](QRgb colour) {
    return qRed(colour) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
};

QList<QRgb> Palette(int entries)
{
    QRandomGenerator random(entries);
    QList<QRgb> palette;
    while (palette.size() < entries)
        if (const QRgb colour = random.generate() | 0xff000000u; !palette.contains(colour))
            palette << colour;
    return palette;
}

Colours InPalette(int entries)
{
    return [palette = Palette(entries)](QRgb colour) { return palette[colour % palette.size()]; };
}

// A bit field's channel value v of a maximum m reads as v * 255 / m, rounded.
struct Field
{
    int shift;
    int maximum;

    quint32 Mask() const { return quint32(maximum) << shift; }
    int Value(int channel) const { return int(std::lround(channel * maximum / 255.0)); }
    int Channel(int value) const { return int(std::lround(value * 255.0 / maximum)); }
};
using Fields = std::array<Field, 3>;

Colours InFields(const Fields& fields)
{
    return [=](QRgb colour) {
        const auto channel = [](const Field& f, int c) { return f.Channel(c * f.maximum / 255); };
        return qRgb(channel(fields[0], qRed(colour)), channel(fields[1], qGreen(colour)),
                    channel(fields[2], qBlue(colour)));
    };
}

QImage Noise(QSize size, const Colours& colours)
{
    QRandomGenerator random(quint32(size.width() * 7919 + size.height()));
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, colours(random.generate() | 0xff000000u));
    return picture;
}

// Writes the file of a stored picture, with the EXIF data when there is any.
using Writer = std::function<QByteArray(const QImage& stored, const QByteArray& exif,
                                        const QTemporaryDir& folder)>;

struct TargetCase
{
    const char* name; // the extension chooses the reader
    QSize upright;
    Writer write;
    Colours colours = AnyColour;
    // Whether the whole decode must give the picture exactly; lossy layouts need not.
    bool exact = true;
    // The orientation that the reader must take from the EXIF data, which a malformed entry
    // leaves upright.
    int orientation = 1;
    QByteArray exif = {};
};

void PrintTo(const TargetCase& c, std::ostream* os)
{
    *os << c.name;
}

// ImageMagick's writing of the stored picture; JPEG and PNG files get the EXIF data.
Writer Converted(QStringList options)
{
    const QString extension = options.takeLast();
    return [=](const QImage& stored, const QByteArray& exif, const QTemporaryDir& folder) {
        const QString written = folder.filePath("written.png");
        const QString path = folder.filePath("converted." + extension);
        WriteFile(written, RgbPng(stored));
        RunTool(QStringLiteral(MAGICK_CONVERT), QStringList{written} + options + QStringList{path});
        const QByteArray bytes = ReadFile(path);
        if (exif.isEmpty())
            return bytes;
        return path.endsWith("jpg") ? JpegWithExif(bytes, exif) : PngWithExif(bytes, exif);
    };
}

const Writer HandMadePng = [](const QImage& stored, const QByteArray& exif, const QTemporaryDir&) {
    return RgbPng(stored, exif);
};

Writer HandMadeNetpbm(char magicDigit, unsigned maxValue = 255)
{
    return [=](const QImage& stored, const QByteArray&, const QTemporaryDir&) {
        return Netpbm(magicDigit, stored, maxValue);
    };
}

Writer HandMadeBmp(BmpLayout layout, const Fields& fields = {})
{
    return [=](const QImage& stored, const QByteArray&, const QTemporaryDir&) {
        return Bmp(stored.size(), layout, [&](int x, int y) -> quint32 {
            const QRgb colour = stored.pixel(x, y);
            if (layout.bits <= 8)
                return quint32(layout.palette.indexOf(colour));
            if (layout.masks == std::array<quint32, 3>{})
                return colour & 0xffffff;
            return quint32(fields[0].Value(qRed(colour))) << fields[0].shift |
                   quint32(fields[1].Value(qGreen(colour))) << fields[1].shift |
                   quint32(fields[2].Value(qBlue(colour))) << fields[2].shift;
        });
    };
}

BmpLayout PaletteBmp(int bits)
{
    return {.bits = bits, .palette = Palette(1 << bits)};
}

BmpLayout FieldsBmp(int bits, const Fields& fields)
{
    return {.bits = bits, .masks = {fields[0].Mask(), fields[1].Mask(), fields[2].Mask()}};
}

// A Photoshop file of the picture: its red, green and blue channels, its red channel as grey, its
// colours' indices in a palette of 256, or a bit set where it is dark; with the
// rows packed or raw, in a document or a large one.
struct PsdKind
{
    quint16 mode = 3;
    quint16 compression = 1;
    bool large = false;
};

Writer HandMadePsd(PsdKind kind)
{
    return [=](const QImage& stored, const QByteArray&, const QTemporaryDir&) {
        const QSize size = stored.size();
        PsdFile file{.size = size,
                     .mode = kind.mode,
                     .depth = quint16(kind.mode == 0 ? 1 : 8),
                     .compression = kind.compression,
                     .large = kind.large};
        const QList<QRgb> palette = Palette(256);
        switch (kind.mode) {
        case 0:
            file.planes << PsdPlane(size, 1,
                                    [&](int x, int y) { return qRed(stored.pixel(x, y)) < 128; });
            break;
        case 1:
            file.planes << PsdPlane(size, 8,
                                    [&](int x, int y) { return qRed(stored.pixel(x, y)); });
            break;
        case 2:
            file.planes << PsdPlane(
                size, 8, [&](int x, int y) { return palette.indexOf(stored.pixel(x, y)); });
            for (const int shift : {16, 8, 0})
                for (const QRgb colour : palette)
                    file.colourModeData += char(colour >> shift);
            break;
        default:
            for (const int shift : {16, 8, 0})
                file.planes << PsdPlane(
                    size, 8, [&](int x, int y) { return (stored.pixel(x, y) >> shift) & 0xff; });
        }
        return Psd(file);
    };
}

constexpr QSize Small(62, 38); // even sides, so that halving samples the mirrored rows apart
const QStringList Jpeg{"-quality", "92", "jpg"};
constexpr Fields Rgb565{{{11, 31}, {5, 63}, {0, 31}}};
// Three bits of red below green, and blue on top.
constexpr Fields Odd16{{{2, 7}, {5, 31}, {10, 31}}};
// Ten bits a channel in 32.
constexpr Fields Deep32{{{20, 1023}, {10, 1023}, {0, 1023}}};

// A camera's picture, its EXIF data naming the orientation.
TargetCase Turned(const char* name, int orientation, Writer write, bool exact)
{
    return {name, Small, std::move(write), AnyColour, exact, orientation, Exif(orientation)};
}

const TargetCase Cases[] = {
    {"baseline.jpg", Small, Converted(Jpeg), AnyColour, false},
    // Rows skipped by whole rows of blocks of 16.
    {"subsampled.jpg", {206, 331}, Converted({"-sampling-factor", "2x2", "jpg"}), AnyColour, false},
    {"progressive.jpg", Small, Converted({"-interlace", "JPEG", "jpg"}), AnyColour, false},
    {"cmyk.jpg", Small, Converted({"-colorspace", "CMYK", "jpg"}), AnyColour, false},
    {"grey.jpg", Small, Converted({"-colorspace", "Gray", "jpg"}), Grey, false},
    Turned("turned-2.jpg", 2, Converted(Jpeg), false),
    Turned("turned-3.jpg", 3, Converted(Jpeg), false),
    Turned("turned-4.jpg", 4, Converted(Jpeg), false),
    Turned("turned-5.jpg", 5, Converted(Jpeg), false),
    Turned("turned-6.jpg", 6, Converted(Jpeg), false),
    Turned("turned-7.jpg", 7, Converted(Jpeg), false),
    Turned("turned-8.jpg", 8, Converted(Jpeg), false),
    {"turned-6-subsampled.jpg",
     {206, 331},
     Converted({"-sampling-factor", "2x2", "jpg"}),
     AnyColour,
     false,
     6,
     Exif(6)},
    {"little-endian-exif-8.jpg", Small, Converted(Jpeg), AnyColour, false, 8,
     Exif(8, {.littleEndian = true})},
    // An orientation entry not of one integer, or out of range, is no orientation.
    {"exif-count-2.jpg", Small, Converted(Jpeg), AnyColour, false, 1, Exif(6, {.count = 2})},
    {"exif-rational.jpg", Small, Converted(Jpeg), AnyColour, false, 1, Exif(6, {.type = 5})},
    {"exif-9.jpg", Small, Converted(Jpeg), AnyColour, false, 1, Exif(9)},

    {"rgb.png", Small, HandMadePng},
    Turned("turned-2.png", 2, HandMadePng, true),
    Turned("turned-3.png", 3, HandMadePng, true),
    Turned("turned-4.png", 4, HandMadePng, true),
    Turned("turned-5.png", 5, HandMadePng, true),
    Turned("turned-6.png", 6, HandMadePng, true),
    Turned("turned-7.png", 7, HandMadePng, true),
    Turned("turned-8.png", 8, HandMadePng, true),
    {"exif-count-2.png", Small, HandMadePng, AnyColour, true, 1, Exif(6, {.count = 2})},
    {"little-endian-exif-6.png", Small, HandMadePng, AnyColour, true, 6,
     Exif(6, {.littleEndian = true})},
    // Interlaced pictures are read pass by pass.
    {"interlaced.png", Small, Converted({"-interlace", "PNG", "png"})},
    {"interlaced-odd.png", {13, 37}, Converted({"-interlace", "PNG", "png"})},
    {"interlaced-turned-6.png", Small, Converted({"-interlace", "PNG", "png"}), AnyColour, true, 6,
     Exif(6)},
    {"palette.png", Small, Converted({"-type", "Palette", "png"}), InPalette(40)},
    {"grey.png", Small, Converted({"-colorspace", "Gray", "png"}), Grey},
    {"deep.png", Small, Converted({"-depth", "16", "png"})},
    {"alpha.png", Small, Converted({"-alpha", "on", "-define", "png:color-type=6", "png"})},

    {"raw.ppm", Small, HandMadeNetpbm('6')},
    {"plain.ppm", Small, HandMadeNetpbm('3')},
    {"deep.ppm", Small, HandMadeNetpbm('6', 65535)},
    {"raw.pgm", Small, HandMadeNetpbm('5'), Grey},
    {"plain.pgm", Small, HandMadeNetpbm('2'), Grey},
    {"deep-plain.pgm", Small, HandMadeNetpbm('2', 1000), Grey},
    // Fewer levels than 8 bits: each stored level stands for a band of them.
    {"sixteen-levels.pgm", Small, HandMadeNetpbm('5', 15), Grey, false},
    {"tall.pgm", {13, 997}, HandMadeNetpbm('5'), Grey},
    {"raw.pbm", {61, 38}, HandMadeNetpbm('4'), BlackAndWhite},
    {"plain.pbm", Small, HandMadeNetpbm('1'), BlackAndWhite},
    {"wide.pbm", {997, 13}, HandMadeNetpbm('4'), BlackAndWhite},

    // Strips, a strip of every row (read a row at a time), tiles, planes, and the orientation tag.
    {"strips.tif", Small,
     Converted({"-compress", "LZW", "-define", "tiff:rows-per-strip=5", "tif"})},
    {"one-strip.tif",
     {13, 997},
     Converted({"-compress", "LZW", "-define", "tiff:rows-per-strip=997", "tif"})},
    {"one-strip-bilevel.tif",
     {61, 38},
     Converted({"-monochrome", "-depth", "1", "-compress", "LZW", "-define",
                "tiff:rows-per-strip=38", "tif"}),
     BlackAndWhite},
    {"one-strip-jpeg.tif", Small,
     Converted(
         {"-compress", "JPEG", "-colorspace", "YCbCr", "-define", "tiff:rows-per-strip=38", "tif"}),
     AnyColour, false},
    {"tiled.tif", {61, 37}, Converted({"-define", "tiff:tile-geometry=16x16", "tif"})},
    {"tiled-planes.tif",
     {61, 37},
     Converted({"-interlace", "Plane", "-define", "tiff:tile-geometry=16x16", "tif"})},
    {"tiles-larger.tif", {13, 37}, Converted({"-define", "tiff:tile-geometry=256x256", "tif"})},
    {"planes.tif", Small, Converted({"-interlace", "Plane", "-compress", "Zip", "tif"})},
    {"one-strip-alpha.tif", Small,
     Converted({"-alpha", "on", "-define", "tiff:rows-per-strip=38", "tif"})},
    {"turned-6.tif", Small, Converted({"-orient", "RightTop", "tif"}), AnyColour, true, 6},
    {"turned-7.tif", Small, Converted({"-orient", "RightBottom", "tif"}), AnyColour, true, 7},

    // Rows of pixels, and rows of 4 x 4 blocks, of which only those sampled are read.
    {"uncompressed.dds", {61, 37}, Converted({"-define", "dds:compression=none", "dds"})},
    {"dxt1.dds", {61, 37}, Converted({"-define", "dds:compression=dxt1", "dds"}), AnyColour, false},
    {"dxt5.dds", Small, Converted({"-define", "dds:compression=dxt5", "dds"}), AnyColour, false},

    {"24-bit.bmp", Small, HandMadeBmp({})},
    {"top-down.bmp", Small, HandMadeBmp({.topDown = true})},
    {"odd-24-bit.bmp", {61, 37}, HandMadeBmp({})},
    {"tall.bmp", {13, 997}, HandMadeBmp({})},
    {"32-bit.bmp", Small, HandMadeBmp({.bits = 32})},
    {"8-bit.bmp", Small, HandMadeBmp(PaletteBmp(8)), InPalette(256)},
    {"4-bit.bmp", {61, 37}, HandMadeBmp(PaletteBmp(4)), InPalette(16)},
    {"1-bit.bmp", {61, 37}, HandMadeBmp(PaletteBmp(1)), InPalette(2)},
    {"rgb565.bmp", Small, HandMadeBmp(FieldsBmp(16, Rgb565), Rgb565), InFields(Rgb565)},
    {"odd-fields.bmp", Small, HandMadeBmp(FieldsBmp(16, Odd16), Odd16), InFields(Odd16)},
    {"deep-fields.bmp", Small, HandMadeBmp(FieldsBmp(32, Deep32), Deep32), InFields(Deep32)},

    {"packed.psd", Small, HandMadePsd({})},
    {"raw.psd", {61, 37}, HandMadePsd({.compression = 0})},
    {"tall-packed.psd", {13, 997}, HandMadePsd({})},
    {"large.psd", Small, HandMadePsd({.large = true})},
    {"grey.psd", Small, HandMadePsd({.mode = 1}), Grey},
    {"indexed.psd", Small, HandMadePsd({.mode = 2}), InPalette(256)},
    {"bitmap.psd", {61, 37}, HandMadePsd({.mode = 0}), BlackAndWhite},
    {"raw-bitmap.psd", {61, 37}, HandMadePsd({.mode = 0, .compression = 0}), BlackAndWhite},
};

// What the reader is asked for, and what it must give.
enum class Gives
{
    Stretched,
    Cropped,
    StretchedAndCropped,
    Whole
};

struct Target
{
    const char* name;
    std::function<std::optional<QSize>(QSize upright)> size;
    std::function<QRect(QSize upright)> crop;
    Gives gives;
};

const Target Targets[] = {
    {"halved", [](QSize s) { return s / 2; }, {}, Gives::Stretched},
    {"reduced unevenly",
     [](QSize s) { return QSize(s.width() * 3 / 7 + 1, s.height() * 2 / 9 + 1); },
     {},
     Gives::Stretched},
    {"enlarged",
     [](QSize s) { return QSize(2 * s.width() + 1, s.height() * 3 / 2); },
     {},
     Gives::Stretched},
    {"one pixel", [](QSize) { return QSize(1, 1); }, {}, Gives::Stretched},
    {"a row", [](QSize s) { return QSize(s.width() + 3, 1); }, {}, Gives::Stretched},
    // A long strip's square: only the part of the stretch is gathered.
    {"enlarged, cropped", [](QSize s) { return QSize(3 * s.width() + 1, 2 * s.height()); },
     [](QSize s) { return QRect(s.width() / 3, s.height() / 4, s.width() / 2, s.height() / 3); },
     Gives::StretchedAndCropped},
    {"reduced, cropped past the edges",
     [](QSize s) { return QSize(s.width() * 3 / 7 + 1, s.height() * 2 / 9 + 1); },
     [](QSize s) { return QRect(-3, s.height() - 2, s.width() + 4, 6); },
     Gives::StretchedAndCropped},
    {"cropped",
     {},
     [](QSize s) { return QRect(s.width() / 5, s.height() / 3, s.width() / 2, 7); },
     Gives::Cropped},
    {"cropped past the edges",
     {},
     [](QSize s) { return QRect(-2, s.height() / 2, s.width() + 5, s.height()); },
     Gives::Cropped},
    // Sizes that the stretch cannot make: the crop, or else the whole picture.
    {"too large, cropped", [](QSize) { return QSize(100'000'001, 1); },
     [](QSize s) { return QRect(1, 2, s.width() / 2, s.height() / 2); }, Gives::Cropped},
    {"too large", [](QSize) { return QSize(10'000, 10'001); }, {}, Gives::Whole},
    {"overflowing int", [](QSize) { return QSize(65'536, 65'536); }, {}, Gives::Whole},
    {"no width", [](QSize s) { return QSize(0, s.height()); }, {}, Gives::Whole},
    {"no height, cropped", [](QSize s) { return QSize(s.width(), 0); },
     [](QSize s) { return QRect(0, 0, s.width(), 1); }, Gives::Cropped},
    {"negative", [](QSize) { return QSize(-4, -4); }, {}, Gives::Whole},
    {"no size", [](QSize) { return std::nullopt; }, {}, Gives::Whole},
    {"crop outside", {}, [](QSize s) { return QRect(s.width(), 0, 5, 5); }, Gives::Whole},
};

class PictureTargetTest : public testing::TestWithParam<TargetCase>
{
protected:
    QTemporaryDir Folder;
};

TEST_P(PictureTargetTest, GivesWhatAWholeDecodeAndTheStretchOrCropGive)
{
    const TargetCase& c = GetParam();
    const QImage upright = Noise(c.upright, c.colours);
    const QString path = Folder.filePath(c.name);
    WriteFile(path, c.write(StoredForOrientation(upright, c.orientation), c.exif, Folder));
    ASSERT_FALSE(HasFatalFailure());

    const DecodedPicture whole = DecodePicture(path);
    ASSERT_FALSE(whole.stretched);
    ASSERT_FALSE(whole.cropped);
    ASSERT_EQ(whole.image.size(), c.upright);
    if (c.exact) {
        EXPECT_EQ(Rgb(whole.image), upright);
    }

    for (const Target& t : Targets) {
        SCOPED_TRACE(t.name);
        PictureTarget target;
        if (t.size)
            target.size = [&](int width, int height) { return t.size({width, height}); };
        target.crop = t.crop;
        const DecodedPicture read = DecodePicture(path, target);
        const bool stretched = t.gives == Gives::Stretched || t.gives == Gives::StretchedAndCropped;
        const bool cropped = t.gives == Gives::Cropped || t.gives == Gives::StretchedAndCropped;
        EXPECT_EQ(read.stretched, stretched);
        EXPECT_EQ(read.cropped, cropped);
        QImage expected = stretched ? Stretched(whole.image, *t.size(c.upright)) : Rgb(whole.image);
        if (cropped)
            expected = Part(expected, t.crop(expected.size()));
        EXPECT_EQ(read.size, expected.size());
        EXPECT_EQ(Rgb(read.image), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PictureTargetTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TargetCase>& info) {
                             return TestNameOf(info.param.name);
                         });

// The line of the sizes that the stretch makes, and of the products that overflow an int.
TEST(CanStretchTo, TakesSizesUpToAHundredMegapixels)
{
    const struct
    {
        QSize size;
        bool can;
    } cases[] = {{{10'000, 10'000}, true},  {{10'000, 10'001}, false}, {{100'000'000, 1}, true},
                 {{1, 100'000'001}, false}, {{65'536, 65'536}, false}, {{1, 1}, true},
                 {{0, 1}, false},           {{1, 0}, false},           {{-1, -1}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(PictureLimits::CanStretchTo(c.size), c.can)
            << c.size.width() << " x " << c.size.height();
}

} // namespace
} // namespace tavolux::test
