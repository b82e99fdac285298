#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/imaging/HostileWriters.h"

#include <QDataStream>
#include <QFile>
#include <QFloat16>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <tiffio.h>

namespace tavolux::test {
namespace {

// Pictures as other programs write them, each made at test time in a folder of its own.
class Files
{
public:
    QString Path(const QString& name) const { return FDir.filePath(name); }

    // ImageMagick's convert with the given arguments, writing `name` last, with the given coder
    // when the name's extension is not the coder's.
    QString Convert(const QString& name, const QStringList& arguments,
                    const QString& coder = {}) const
    {
        const QString output = coder.isEmpty() ? Path(name) : coder + ':' + Path(name);
        RunTool(QStringLiteral(MAGICK_CONVERT), QStringList(arguments) << output);
        return Path(name);
    }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        WriteFile(Path(name), bytes);
        return Path(name);
    }

    // libtiff's tiffset: sets (or with an empty value unsets) one tag of a TIFF file; a tag of
    // several values takes their count and the values, separated by spaces.
    QString SetTag(const QString& path, const QString& tag, const QString& value) const
    {
        RunTool("tiffset", value.isEmpty()
                               ? QStringList{"-u", tag, path}
                               : QStringList{"-s", tag} + value.split(' ') + QStringList{path});
        return path;
    }

private:
    QTemporaryDir FDir;
};

// A 4 x 2 TGA of 8 grey and 8 alpha bits a pixel: the left half grey 200, the right half grey 50,
// the lower row half transparent. The rows are stored bottom-up, as in most TGA files.
QByteArray GreyAlphaTga(bool rle)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8(0) << quint8(0) << quint8(rle ? 11 : 3) << quint16(0) << quint16(0) << quint8(0)
        << quint16(0) << quint16(0) << quint16(4) << quint16(2) << quint8(16) << quint8(8);
    for (const quint8 alpha : {quint8(128), quint8(255)}) {
        if (rle)
            out << quint8(0x81) << quint8(200) << alpha << quint8(0x01) << quint8(50) << alpha
                << quint8(50) << alpha;
        else
            for (const quint8 grey : {200, 200, 50, 50})
                out << grey << alpha;
    }
    return bytes;
}

// An 8 x 8 CMYK JPEG of red without Adobe's APP14 marker, its inks stored inverted as in every
// CMYK JPEG, written by libjpeg as some programs write them (ImageMagick always adds the marker).
QString CmykJpegWithoutAdobeMarker(const Files& f)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    info.write_Adobe_marker = FALSE;
    jpeg_start_compress(&info, TRUE);
    // Red: no cyan, full magenta and yellow, no black; stored as 255 less the ink.
    std::array<JSAMPLE, 8 * 4> row{};
    for (size_t x = 0; x < 8; ++x)
        std::copy_n(std::array<JSAMPLE, 4>{255, 0, 0, 255}.begin(), 4, row.begin() + 4 * x);
    JSAMPROW rows[1] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return f.Write("cmyk-without-marker.jpg", bytes);
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// A BC1 colour block: red ends (RGB 565 F800) and blue (001F), the bottom row blue.
const char* const RedBlueBc1 = "00f81f0000000055";
// A BC4 channel block: both ends 200, every index 0.
const char* const Channel200 = "c8c8000000000000";

// A grey row of floating-point samples, one for each shade of FloatGreys.
template <typename Float> QByteArray FloatGreyTiff(int bits)
{
    const Float values[] = {Float(-0.5), Float(0),   Float(0.25),        Float(0.5),
                            Float(1),    Float(2.5), Float(std::nan(""))};
    return GreyTiffRow(QByteArray(reinterpret_cast<const char*>(values), sizeof values), bits, 3);
}

// A picture of 32-bit floating-point RGB samples, red on the left and lime on the right, as
// ImageMagick writes it (deflated, with the floating-point predictor), then copied by libtiff's
// tiffcp with the given compression and predictor.
QString FloatRgbTiff(const Files& f, const QString& name, const QString& compression)
{
    const QString written = f.Convert(
        "written-" + name, {"-size", "4x2", "xc:red", "xc:lime", "+append", "-define",
                            "quantum:format=floating-point", "-depth", "32", "-compress", "zip"});
    RunTool("tiffcp", {"-c", compression, written, f.Path(name)});
    return f.Path(name);
}

// CIE XYZ of sRGB's red, green, blue and white (D65), stored by libtiff's own LogLuv encoder.
QString LogLuvTiff(const Files& f)
{
    const float xyz[] = {0.4124f, 0.2126f, 0.0193f, 0.3576f, 0.7152f, 0.1192f,
                         0.1805f, 0.0722f, 0.9505f, 0.9505f, 1.0f,    1.089f};
    const QString path = f.Path("logluv.tif");
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    EXPECT_NE(tiff, nullptr);
    if (!tiff)
        return path;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 4);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_LOGLUV);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_SGILOG);
    TIFFSetField(tiff, TIFFTAG_SGILOGDATAFMT, SGILOGDATAFMT_FLOAT);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1);
    EXPECT_EQ(TIFFWriteScanline(tiff, const_cast<float*>(xyz), 0, 0), 1);
    TIFFClose(tiff);
    return path;
}

// A device-independent bitmap without the 14-byte file header, as the clipboard holds them: a BMP
// that ImageMagick writes with the given coder and arguments, its file header cut off.
std::function<QString(const Files&)> Headerless(const QString& name, const QString& coder,
                                                const QStringList& arguments)
{
    return [=](const Files& f) {
        const QString bmp = f.Convert(
            "with-header-" + name,
            QStringList{"-size", "4x2", "xc:red", "xc:blue", "+append"} + arguments, coder);
        return f.Write(name, ReadFile(bmp).mid(14));
    };
}

const std::vector<std::pair<QPoint, QColor>> RedBlue{
    {{0, 0}, Qt::red}, {{3, 1}, Qt::red}, {{4, 0}, Qt::blue}, {{7, 1}, Qt::blue}};

// A red icon of one image of the given side (ImageMagick stores 256 x 256 as a PNG, smaller ones
// as bitmaps) whose directory entry claims another side.
std::function<QString(const Files&)> IconWithDirectorySide(const QString& name, int side,
                                                           int directorySide)
{
    return [=](const Files& f) {
        const QString size = QStringLiteral("%1x%1").arg(side);
        QByteArray icon = ReadFile(f.Convert("written-" + name, {"-size", size, "xc:red"}, "ICO"));
        icon[6] = char(directorySide);
        icon[7] = char(directorySide);
        return f.Write(name, icon);
    };
}

const std::vector<std::pair<QPoint, QColor>> FloatGreys{
    {{0, 0}, Qt::black},          {{1, 0}, Qt::black},
    {{2, 0}, QColor(64, 64, 64)}, {{3, 0}, QColor(128, 128, 128)},
    {{4, 0}, Qt::white},          {{5, 0}, Qt::white},
    {{6, 0}, Qt::black}};
const std::vector<std::pair<QPoint, QColor>> FloatReds{
    {{0, 0}, Qt::red}, {{3, 1}, Qt::red}, {{4, 0}, Qt::green}, {{7, 1}, Qt::green}};
// libtiff's own conversion of LogLuv to RGB has its own gamma: the colours are near, not equal.
const std::vector<std::pair<QPoint, QColor>> LogLuvColours{
    {{0, 0}, Qt::red}, {{1, 0}, Qt::green}, {{2, 0}, Qt::blue}, {{3, 0}, Qt::white}};

struct ColourCase
{
    const char* name;
    std::function<QString(const Files&)> make;
    QSize size;
    std::vector<std::pair<QPoint, QColor>> pixels;
    int tolerance = 0;
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

class RealFileColours : public testing::TestWithParam<ColourCase>
{
};

TEST_P(RealFileColours, ShowTheColoursOtherReadersShow)
{
    const ColourCase& c = GetParam();
    const Files files;
    const QString path = c.make(files);
    ASSERT_FALSE(HasFatalFailure());
    const QImage picture = Loaded(path);
    ASSERT_EQ(picture.size(), c.size);
    for (const auto& [point, wanted] : c.pixels) {
        const QColor actual = picture.pixelColor(point);
        EXPECT_NEAR(actual.red(), wanted.red(), c.tolerance) << point.x() << "," << point.y();
        EXPECT_NEAR(actual.green(), wanted.green(), c.tolerance) << point.x() << "," << point.y();
        EXPECT_NEAR(actual.blue(), wanted.blue(), c.tolerance) << point.x() << "," << point.y();
    }
}

const QColor Grey200(200, 200, 200);
const QColor Grey50(50, 50, 50);

const ColourCase ColourCases[] = {
    {"grey-alpha.tga",
     [](const Files& f) { return f.Write("grey-alpha.tga", GreyAlphaTga(false)); },
     {4, 2},
     {{{0, 0}, Grey200}, {{3, 0}, Grey50}, {{0, 1}, Grey200}, {{3, 1}, Grey50}}},
    {"grey-alpha-rle.tga",
     [](const Files& f) { return f.Write("grey-alpha-rle.tga", GreyAlphaTga(true)); },
     {4, 2},
     {{{0, 0}, Grey200}, {{3, 0}, Grey50}, {{0, 1}, Grey200}, {{3, 1}, Grey50}}},
    // Fully transparent, but every pixel stores white.
    {"unassociated-alpha.tif",
     [](const Files& f) {
         return f.Convert("unassociated-alpha.tif",
                          {"-size", "8x8", "xc:white", "-alpha", "set", "-channel", "A",
                           "-evaluate", "set", "0", "+channel", "-type", "TrueColorAlpha", "-depth",
                           "8", "-define", "tiff:alpha=unassociated"});
     },
     {8, 8},
     {{{0, 0}, Qt::white}, {{7, 7}, Qt::white}}},
    // Without a white point tag, as most CIE L*a*b* files come.
    {"lab.tif",
     [](const Files& f) {
         const QString path = f.Convert(
             "lab.tif", {"-size", "8x8", "xc:white", "-colorspace", "Lab", "-depth", "16"});
         return f.SetTag(path, "WhitePoint", {});
     },
     {8, 8},
     {{{0, 0}, Qt::white}, {{7, 7}, Qt::white}},
     1},
    {"12-bit.tif",
     [](const Files& f) {
         return f.Convert("12-bit.tif", {"-size", "8x8", "xc:rgb(200,100,50)", "-depth", "12"});
     },
     {8, 8},
     {{{0, 0}, QColor(200, 100, 50)}, {{7, 7}, QColor(200, 100, 50)}},
     1},
    {"12-bit-grey.tif",
     [](const Files& f) {
         return f.Convert("12-bit-grey.tif", {"-size", "8x8", "xc:rgb(200,200,200)", "-depth", "12",
                                              "-type", "Grayscale"});
     },
     {8, 8},
     {{{0, 0}, Grey200}, {{7, 7}, Grey200}},
     1},
    // One 64 x 64 tile holds the whole 10 x 6 picture.
    {"large-tile.tif",
     [](const Files& f) {
         const QString strips = f.Convert(
             "strips.tif", {"-size", "5x6", "xc:red", "-size", "5x6", "xc:blue", "+append"});
         RunTool("tiffcp", {"-t", "-w", "64", "-l", "64", strips, f.Path("large-tile.tif")});
         return f.Path("large-tile.tif");
     },
     {10, 6},
     {{{0, 0}, Qt::red}, {{4, 5}, Qt::red}, {{5, 0}, Qt::blue}, {{9, 5}, Qt::blue}}},
    {"separate-planes.tif",
     [](const Files& f) {
         return f.Convert("separate-planes.tif",
                          {"-size", "6x4", "xc:rgb(10,20,30)", "-interlace", "Plane"});
     },
     {6, 4},
     {{{0, 0}, QColor(10, 20, 30)}, {{5, 3}, QColor(10, 20, 30)}}},
    // Floating-point samples from 0 to 1 are shown from black to white; those beyond are
    // clamped, and a NaN is black.
    {"float32.tif",
     [](const Files& f) { return f.Write("float32.tif", FloatGreyTiff<float>(32)); },
     {7, 1},
     FloatGreys,
     1},
    {"float64.tif",
     [](const Files& f) { return f.Write("float64.tif", FloatGreyTiff<double>(64)); },
     {7, 1},
     FloatGreys,
     1},
    {"float16.tif",
     [](const Files& f) { return f.Write("float16.tif", FloatGreyTiff<qfloat16>(16)); },
     {7, 1},
     FloatGreys,
     1},
    // With each predictor, and without one.
    {"float-predictor.tif",
     [](const Files& f) { return FloatRgbTiff(f, "float-predictor.tif", "zip:3"); },
     {8, 2},
     FloatReds,
     1},
    {"float-plain.tif",
     [](const Files& f) { return FloatRgbTiff(f, "float-plain.tif", "none"); },
     {8, 2},
     FloatReds,
     1},
    {"float-horizontal.tif",
     [](const Files& f) { return FloatRgbTiff(f, "float-horizontal.tif", "zip:2"); },
     {8, 2},
     FloatReds,
     1},
    // Signed samples from the most negative (black) to the most positive (white).
    {"signed8.tif",
     [](const Files& f) { return f.Write("signed8.tif", GreyTiffRow(Hex("80ff007f"), 8, 2)); },
     {4, 1},
     {{{0, 0}, Qt::black},
      {{1, 0}, QColor(127, 127, 127)},
      {{2, 0}, QColor(128, 128, 128)},
      {{3, 0}, Qt::white}}},
    {"signed16.tif",
     [](const Files& f) {
         return f.Write("signed16.tif", GreyTiffRow(Hex("00800000ff7f"), 16, 2));
     },
     {3, 1},
     {{{0, 0}, Qt::black}, {{1, 0}, QColor(128, 128, 128)}, {{2, 0}, Qt::white}},
     1},
    {"unsigned32.tif",
     [](const Files& f) {
         return f.Write("unsigned32.tif", GreyTiffRow(Hex("00000000ffffff7fffffffff"), 32, 1));
     },
     {3, 1},
     {{{0, 0}, Qt::black}, {{1, 0}, QColor(128, 128, 128)}, {{2, 0}, Qt::white}},
     1},
    {"signed32.tif",
     [](const Files& f) {
         return f.Write("signed32.tif", GreyTiffRow(Hex("00000080ffffffffffffff7f"), 32, 2));
     },
     {3, 1},
     {{{0, 0}, Qt::black}, {{1, 0}, QColor(128, 128, 128)}, {{2, 0}, Qt::white}},
     1},
    {"logluv.tif", &LogLuvTiff, {4, 1}, LogLuvColours, 25},
    {"rgb.dib", Headerless("rgb.dib", "BMP3", {"-type", "TrueColor"}), {8, 2}, RedBlue},
    {"palette.dib", Headerless("palette.dib", "BMP3", {"-type", "Palette"}), {8, 2}, RedBlue},
    {"rle8.dib",
     Headerless("rle8.dib", "BMP3", {"-type", "Palette", "-compress", "RLE"}),
     {8, 2},
     RedBlue},
    // A 40-byte header, its three masks (R5 G6 B5) and a row of red and blue.
    {"bit-fields.dib",
     [](const Files& f) {
         return f.Write(
             "bit-fields.dib",
             Hex("28000000020000000100000001001000030000000400000000000000000000000000000000000000"
                 "00f80000e00700001f000000"
                 "00f81f00"));
     },
     {2, 1},
     {{{0, 0}, Qt::red}, {{1, 0}, Qt::blue}}},
    {"v5-bit-fields.dib",
     Headerless("v5-bit-fields.dib", "BMP", {"-define", "bmp:subtype=RGB565"}),
     {8, 2},
     RedBlue},
    {"os2.dib", Headerless("os2.dib", "BMP2", {"-type", "Palette"}), {8, 2}, RedBlue},
    {"v5.dib", Headerless("v5.dib", "BMP", {"-type", "TrueColor"}), {8, 2}, RedBlue},
    {"cmyk-without-marker.jpg",
     &CmykJpegWithoutAdobeMarker,
     {8, 8},
     {{{0, 0}, Qt::red}, {{7, 7}, Qt::red}},
     8},
    {"rgba.dds",
     [](const Files& f) {
         return f.Write("rgba.dds", Dx10Dds(28, {2, 1}, Hex("ff000080ffffff00")));
     },
     {2, 1},
     {{{0, 0}, Qt::red}, {{1, 0}, Qt::white}}},
    {"bgrx.dds",
     [](const Files& f) {
         return f.Write("bgrx.dds", Dx10Dds(88, {2, 1}, Hex("ff000000ffffff00")));
     },
     {2, 1},
     {{{0, 0}, Qt::blue}, {{1, 0}, Qt::white}}},
    {"bc1.dds",
     [](const Files& f) {
         return f.Write("bc1.dds", Dx10Dds(71, {4, 4}, Hex(RedBlueBc1)));
     },
     {4, 4},
     {{{0, 0}, Qt::red}, {{3, 2}, Qt::red}, {{0, 3}, Qt::blue}}},
    // 6 x 6 pixels take 2 x 2 blocks; the picture keeps 6 x 6 of them.
    {"bc3.dds",
     [](const Files& f) {
         const QByteArray block = Hex("ffff000000000000") + Hex(RedBlueBc1);
         return f.Write("bc3.dds", Dx10Dds(77, {6, 6}, block.repeated(4)));
     },
     {6, 6},
     {{{0, 0}, Qt::red}, {{5, 0}, Qt::red}, {{0, 3}, Qt::blue}, {{5, 5}, Qt::red}}},
    {"bc4.dds",
     [](const Files& f) {
         return f.Write("bc4.dds", Dx10Dds(80, {4, 4}, Hex(Channel200)));
     },
     {4, 4},
     {{{0, 0}, QColor(200, 0, 0)}, {{3, 3}, QColor(200, 0, 0)}}},
    {"bc5.dds",
     [](const Files& f) {
         return f.Write("bc5.dds", Dx10Dds(83, {4, 4}, Hex(Channel200) + Hex("6464000000000000")));
     },
     {4, 4},
     {{{0, 0}, QColor(200, 100, 0)}, {{3, 3}, QColor(200, 100, 0)}}},
    // The directory says another size than its image: the image's own header decides.
    {"directory-smaller.ico",
     IconWithDirectorySide("directory-smaller.ico", 32, 16),
     {32, 32},
     {{{0, 0}, Qt::red}, {{31, 31}, Qt::red}}},
    {"directory-larger.ico",
     IconWithDirectorySide("directory-larger.ico", 32, 64),
     {32, 32},
     {{{0, 0}, Qt::red}, {{31, 31}, Qt::red}}},
    {"png-directory-smaller.ico",
     IconWithDirectorySide("png-directory-smaller.ico", 256, 48),
     {256, 256},
     {{{0, 0}, Qt::red}, {{255, 255}, Qt::red}}},
    // The 16 x 16 entry comes first, the 128 x 96 one last.
    {"several-sizes.ico",
     [](const Files& f) {
         return f.Convert("several-sizes.ico", {"-size", "16x16", "xc:black", "(", "-size", "64x48",
                                                "xc:blue", ")", "(", "-size", "64x96", "xc:red",
                                                "-size", "64x96", "xc:lime", "+append", ")"});
     },
     {128, 96},
     {{{0, 0}, Qt::red}, {{127, 95}, Qt::green}}},
};

INSTANTIATE_TEST_SUITE_P(Files, RealFileColours, testing::ValuesIn(ColourCases),
                         [](const testing::TestParamInfo<ColourCase>& info) {
                             return QString::fromLatin1(info.param.name)
                                 .replace('.', '_')
                                 .replace('-', '_')
                                 .toStdString();
                         });

// Quadrants red, green / blue, yellow as stored; each orientation tag says how to turn them.
TEST(RealFileOrientation, EveryTiffOrientationIsTurnedUpright)
{
    const Files files;
    const QString base =
        files.Convert("base.ppm", {"-size", "32x24", "xc:red", "xc:lime", "+append", "(", "-size",
                                   "32x24", "xc:blue", "xc:yellow", "+append", ")", "-append"});
    ASSERT_FALSE(HasFatalFailure());
    const QColor r(Qt::red), g(Qt::green), b(Qt::blue), y(Qt::yellow);
    // Top left, top right, bottom left, bottom right of the upright picture.
    const std::array<std::array<QColor, 4>, 8> upright{{
        {r, g, b, y},
        {g, r, y, b},
        {y, b, g, r},
        {b, y, r, g},
        {r, b, g, y},
        {b, r, y, g},
        {y, g, b, r},
        {g, y, r, b},
    }};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString name = QStringLiteral("orientation-%1.tif").arg(orientation);
        const QString path = files.Convert(name, {base});
        files.SetTag(path, "Orientation", QString::number(orientation));
        ASSERT_FALSE(HasFatalFailure());
        const QImage picture = LoadPicture(path);
        const QSize size = orientation <= 4 ? QSize(64, 48) : QSize(48, 64);
        ASSERT_EQ(picture.size(), size) << orientation;
        const int w = size.width();
        const int h = size.height();
        const std::array<QPoint, 4> corners{QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2),
                                            QPoint(w - 2, h - 2)};
        for (size_t c = 0; c < 4; ++c)
            EXPECT_EQ(picture.pixelColor(corners[c]), upright[size_t(orientation - 1)][c])
                << "orientation " << orientation << ", corner " << c;
    }
}

struct RefusalCase
{
    const char* name;
    std::function<QString(const Files&)> make;
    const char* reason; // after "Cannot read NAME: "
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RealFileRefusals : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(RealFileRefusals, SayWhyInPlainWords)
{
    const RefusalCase& c = GetParam();
    const Files files;
    const QString path = c.make(files);
    ASSERT_FALSE(HasFatalFailure());
    try {
        LoadPicture(path);
        ADD_FAILURE() << c.name << " was loaded";
    } catch (const PictureError& error) {
        EXPECT_EQ(error.what(),
                  QStringLiteral("Cannot read %1: %2").arg(c.name, c.reason).toStdString());
    }
}

// The first part of a picture that ImageMagick writes from a plasma pattern.
std::function<QString(const Files&)> Cut(const char* name, const char* coder, double part)
{
    return [=](const Files& f) {
        const QString whole =
            f.Convert(QStringLiteral("whole-") + name,
                      {"-size", "300x200", "plasma:fractal", "-seed", "7"}, coder);
        const QByteArray bytes = ReadFile(whole);
        return f.Write(name, bytes.left(qsizetype(double(bytes.size()) * part)));
    };
}

std::function<QString(const Files&)> Bytes(const char* name, QByteArray bytes)
{
    return [=](const Files& f) { return f.Write(name, bytes); };
}

// A grey and alpha JPEG 2000 codestream that ImageMagick writes, with bytes of its size marker
// replaced: the picture's height at byte 12, the depth of its second channel at byte 45.
std::function<QString(const Files&)> Jpeg2000Patched(const char* name, qsizetype at,
                                                     const QByteArray& bytes)
{
    return [=](const Files& f) {
        const QString whole = f.Convert(QStringLiteral("whole-") + name,
                                        {"-size", "8x8", "xc:gray50", "-alpha", "set", "-channel",
                                         "A", "-fx", "0.5", "-type", "GrayscaleAlpha"},
                                        "J2K");
        return f.Write(name, ReadFile(whole).replace(at, bytes.size(), bytes));
    };
}

const QByteArray Noise = QByteArray("\x13\x57\x9b\xdf\x02\x46\x8a\xce", 8).repeated(64);

const RefusalCase RefusalCases[] = {
    {"noise.tif", Bytes("noise.tif", Noise), "it is not a TIFF picture."},
    {"header-only.tif", Bytes("header-only.tif", QByteArray("II*\0\x08\0\0\0", 8)),
     "the file is damaged or cut short in its header."},
    // ImageMagick writes the directory of tags after the pixels.
    {"cut.tif", Cut("cut.tif", "TIFF", 0.5), "the file is damaged or cut short in its header."},
    {"float24.tif", Bytes("float24.tif", GreyTiffRow(Hex("000000"), 24, 3)),
     "this program does not read 24-bit floating-point TIFF samples."},
    // Sample sizes that TIFF has, though this program does not read them, are named; those no
    // TIFF has are a damaged header.
    {"int24.tif", Bytes("int24.tif", GreyTiffRow(Hex("000000"), 24, 1)),
     "this program does not read 24-bit TIFF samples."},
    {"int64.tif", Bytes("int64.tif", GreyTiffRow(QByteArray(8, '\0'), 64, 1)),
     "this program does not read 64-bit TIFF samples."},
    {"int41.tif", Bytes("int41.tif", GreyTiffRow(QByteArray(6, '\0'), 41, 1)),
     "the file is damaged or cut short in its header."},
    {"int32189.tif", Bytes("int32189.tif", GreyTiffRow(QByteArray(4024, '\0'), 32189, 1)),
     "the file is damaged or cut short in its header."},
    {"float8.tif", Bytes("float8.tif", GreyTiffRow(Hex("00"), 8, 3)),
     "the file is damaged or cut short in its header."},
    // Start of image, a frame header (12-bit samples, 8 x 8, one component) and a scan header.
    {"12-bit.jpg",
     Bytes("12-bit.jpg", Hex("ffd8ffc1000b0c000800080101110000ffda0008010100003f00") +
                             QByteArray(64, '\0') + Hex("ffd9")),
     "this program does not read 12-bit JPEG pictures."},
    // A lossless frame header.
    {"lossless.jpg", Bytes("lossless.jpg", Hex("ffd8ffc3000b08000800080101110000ffd9")),
     "this program does not read lossless or hierarchical JPEG pictures."},
    // The codestream library calls every fault of the file an error of its own.
    {"cut.jp2", Cut("cut.jp2", "JP2", 0.5),
     "the file is damaged or cut short in its picture data."},
    {"zero-height.j2k", Jpeg2000Patched("zero-height.j2k", 12, Hex("00000000")),
     "the file is damaged or cut short in its header."},
    {"mixed-depth.j2k", Jpeg2000Patched("mixed-depth.j2k", 45, Hex("07")),
     "this program does not read JPEG 2000 pictures whose channels differ in size, depth or "
     "sign."},
    {"cut.pcx", Cut("cut.pcx", "PCX", 0.5),
     "the file is damaged or cut short in its picture data."},
    {"noise.pcx", Bytes("noise.pcx", Noise), "it is not a PCX picture."},
    {"noise.gif", Bytes("noise.gif", Noise), "it is not a GIF picture."},
    {"noise.bmp", Bytes("noise.bmp", Noise), "it is not a BMP picture."},
    {"noise.ico", Bytes("noise.ico", Noise), "it is not a Windows icon picture."},
    // Typeless BC6H: whether its values are signed, which changes how they decode, is not said.
    {"bc6h-typeless.dds", Bytes("bc6h-typeless.dds", Dx10Dds(94, {4, 4}, QByteArray(16, '\0'))),
     "this program does not read DDS compressed with BC6H that does not say whether it is "
     "signed."},
    {"cut-bc1.dds", Bytes("cut-bc1.dds", Dx10Dds(71, {8, 8}, Hex(RedBlueBc1))),
     "the file is damaged or cut short in its picture data."},
    // Three of the four 16-byte blocks of an 8 x 8 picture.
    {"cut-bc7.dds", Bytes("cut-bc7.dds", Dx10Dds(98, {8, 8}, QByteArray(48, '\x40'))),
     "the file is damaged or cut short in its picture data."},
};

INSTANTIATE_TEST_SUITE_P(Files, RealFileRefusals, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return QString::fromLatin1(info.param.name)
                                 .replace('.', '_')
                                 .replace('-', '_')
                                 .toStdString();
                         });

// An uncompressed 24-bit TGA of one colour, rows top-down.
QByteArray PlainTga(QSize size, QRgb colour)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8(0) << quint8(0) << quint8(2) << quint16(0) << quint16(0) << quint8(0)
        << quint16(0) << quint16(0) << quint16(size.width()) << quint16(size.height()) << quint8(24)
        << quint8(0x20);
    const char pixel[3] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour))};
    bytes += QByteArray(pixel, 3).repeated(qsizetype(size.width()) * size.height());
    return bytes;
}

// ImageMagick's system policy refuses pictures wider than 16,000 pixels or of more than 128 MB
// of pixel cache; the program's own limit of 100 megapixels decides instead.
TEST(RealFileSize, TgaWithinTheProgramsLimitLoads)
{
    const Files files;
    const QRgb colour = qRgb(0x10, 0x20, 0x30);
    for (const QSize size : {QSize(20'000, 100), QSize(7'746, 7'746)}) {
        const QString path = files.Write("large.tga", PlainTga(size, colour));
        ASSERT_FALSE(HasFatalFailure());
        const QImage picture = Loaded(path);
        ASSERT_EQ(picture.size(), size);
        EXPECT_EQ(picture.pixel(size.width() - 1, size.height() - 1), colour);
    }
}

} // namespace
} // namespace tavolux::test
