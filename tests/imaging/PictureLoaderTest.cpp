/*
 * Loads pictures of many formats through the picture loader and compares size, colours and
 * transparency with what was put into the files. The files are made at test time in a temporary
 * folder, by netpbm, by ImageMagick or from bytes built in the tests, so a Fixtures object has to
 * outlive the loading of its files. One parameterised test takes a table of cases, each of which
 * writes its own file and names the colours expected in four quadrants. The separate tests cover
 * transparency, truncated data, metafiles drawn at a target size, very large pictures, EXIF
 * orientation and loading on two threads.
 */
#include "imaging/core/PictureLoader.h"
#include "imaging/core/PictureError.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/imaging/HandMadeFiles.h"
#include "tests/imaging/HostileWriters.h"
#include "tests/support/MetafileWriter.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

namespace tavolux::test {
namespace {

// Both sides divide by four, so the quadrants are 32 x 24 pixels and their centres fall on whole
// pixels.
constexpr QSize PictureSize(64, 48);
// The order is top left, top right, bottom left, bottom right, in this and the other sets of
// quadrants; the sampling loop depends on it.
const Quadrants Colours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                        QColor(255, 255, 0)};
// The grey levels that netpbm's ppmtopgm gives the four colours.
const Quadrants Greys{QColor(76, 76, 76), QColor(150, 150, 150), QColor(29, 29, 29),
                      QColor(226, 226, 226)};
const Quadrants BlackWhite{QColor(Qt::black), QColor(Qt::white), QColor(Qt::white),
                           QColor(Qt::black)};

// Each fixture is made at test time from one netpbm base picture with four coloured quadrants,
// so that flipped rows, mirrored columns and swapped channels all show.
class Fixtures
{
public:
    // The order of the steps matters: the single colours are written first, then joined in pairs
    // to rows, then the rows to the base pictures base.ppm and base.pbm, which the methods and
    // cases read later.
    Fixtures()
    {
        // One quadrant of a single colour, 32 x 24 pixels; two by two they make the 64 x 48 of
        // PictureSize.
        const auto solid = [this](const char* colour, const char* name) {
            RunTool("ppmmake", {colour, "32", "24"}, {}, Path(name));
        };
        solid("rgb:ff/00/00", "r.ppm");
        solid("rgb:00/ff/00", "g.ppm");
        solid("rgb:00/00/ff", "b.ppm");
        solid("rgb:ff/ff/00", "y.ppm");
        RunTool("pnmcat", {"-lr", Path("r.ppm"), Path("g.ppm")}, {}, Path("top.ppm"));
        RunTool("pnmcat", {"-lr", Path("b.ppm"), Path("y.ppm")}, {}, Path("bottom.ppm"));
        RunTool("pnmcat", {"-tb", Path("top.ppm"), Path("bottom.ppm")}, {}, Path("base.ppm"));

        RunTool("pbmmake", {"-black", "32", "24"}, {}, Path("k.pbm"));
        RunTool("pbmmake", {"-white", "32", "24"}, {}, Path("w.pbm"));
        RunTool("pnmcat", {"-lr", Path("k.pbm"), Path("w.pbm")}, {}, Path("top.pbm"));
        RunTool("pnmcat", {"-lr", Path("w.pbm"), Path("k.pbm")}, {}, Path("bottom.pbm"));
        RunTool("pnmcat", {"-tb", Path("top.pbm"), Path("bottom.pbm")}, {}, Path("base.pbm"));
    }

    // Only joins the name to the folder; the file need not exist yet, so this serves for outputs
    // as well as inputs.
    QString Path(const QString& name) const { return FDir.filePath(name); }

    // Converts the base picture with ImageMagick; coder is the output format, e.g. "TGA".
    QString Convert(const QString& name, const QString& coder, QStringList options = {}) const
    {
        // The base picture comes before the options, so they act on a picture already read, and a
        // second picture given in parentheses becomes the second frame.
        QStringList arguments{Path("base.ppm")};
        // The coder in front of the path decides the format whatever the extension says, which
        // lets a .pdd file be written with the PSD coder.
        arguments << options << coder + ':' + Path(name);
        RunTool(QStringLiteral(MAGICK_CONVERT), arguments);
        return Path(name);
    }

    // command is a netpbm program and its options, e.g. "ppmtotga -rle".
    QString Netpbm(const QString& name, const QString& command, const QString& input) const
    {
        // The command is split at each single space, so an option that itself contains a space
        // cannot be passed this way.
        QStringList arguments = command.split(' ');
        const QString program = arguments.takeFirst();
        RunTool(program, arguments, Path(input), Path(name));
        return Path(name);
    }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        WriteFile(Path(name), bytes);
        return Path(name);
    }

private:
    // Removes the folder and its files when the object is destroyed; paths handed out earlier are
    // then dead.
    QTemporaryDir FDir;
};

struct LoadCase
{
    const char* name;
    // Called inside the test, not when the table is built, because the fixtures do not exist
    // before the suite is set up. It writes the file and returns its path.
    std::function<QString(const Fixtures&)> make;
    Quadrants expected = Colours;
    int tolerance = 0; // per channel, for lossy formats
    QSize size = PictureSize;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// otherwise it would dump the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Shares one set of fixtures among all cases, so the base pictures are made once and not for each
// format. The cases write into the same folder, and their file names therefore have to differ.
class LoadPictureTest : public testing::TestWithParam<LoadCase>
{
protected:
    static void SetUpTestSuite() { FFixtures = std::make_unique<Fixtures>(); }
    // Destroys the fixtures at the end of the suite, which removes the folder while the program is
    // still running normally.
    static void TearDownTestSuite() { FFixtures.reset(); }
    static std::unique_ptr<Fixtures> FFixtures;
};

std::unique_ptr<Fixtures> LoadPictureTest::FFixtures;

TEST_P(LoadPictureTest, DecodesFourQuadrants)
{
    const LoadCase& c = GetParam();
    const QString path = c.make(*FFixtures);
    // A fatal failure in a helper only leaves that helper, so the test has to ask for it before it
    // loads a file that may not have been written.
    ASSERT_FALSE(HasFatalFailure());
    const QImage picture = Loaded(path);
    // Ends the test on a wrong size, since the points below are computed from the expected one and
    // could lie outside the picture.
    ASSERT_EQ(picture.size(), c.size);
    const int w = c.size.width();
    const int h = c.size.height();
    // For 64 x 48 the points are (16, 12), (48, 12), (16, 36) and (48, 36). The middle of a
    // quadrant is far from the edges, where lossy compression mixes the colours.
    const std::array<QPoint, 4> centres{QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4),
                                        QPoint(w / 4, 3 * h / 4), QPoint(3 * w / 4, 3 * h / 4)};
    for (int q = 0; q < 4; ++q) {
        const QColor actual = picture.pixelColor(centres[q]);
        const QColor& wanted = c.expected[q];
        EXPECT_NEAR(actual.red(), wanted.red(), c.tolerance) << "quadrant " << q;
        EXPECT_NEAR(actual.green(), wanted.green(), c.tolerance) << "quadrant " << q;
        EXPECT_NEAR(actual.blue(), wanted.blue(), c.tolerance) << "quadrant " << q;
        // Alpha is compared without the tolerance. It holds for icons and metafiles too, because
        // in these cases the quadrants cover the whole picture.
        EXPECT_EQ(actual.alpha(), 255) << "quadrant " << q;
    }
}

LoadCase Converted(const char* name, const char* coder, QStringList options = {}, int tolerance = 0)
{
    // The lambda runs long after this function has returned, so it captures by value. The two
    // character pointers are copied as pointers only and have to point to string literals.
    return {name, [=](const Fixtures& f) { return f.Convert(name, coder, options); }, Colours,
            tolerance};
}

// The name serves as the file's name, so its extension is what the loader sees, while the coder
// decides the contents: quadrants.jpx holds what the JP2 coder writes. Lossless formats keep a
// tolerance of 0.
const LoadCase Cases[] = {
    Converted("quadrants.bmp", "BMP3"),
    Converted("quadrants.dib", "BMP"),
    Converted("quadrants.ico", "ICO"),
    Converted("quadrants.png", "PNG"),
    Converted("quadrants.jpg", "JPEG", {"-quality", "95"}, 8),
    Converted("quadrants.jpeg", "JPEG", {"-quality", "95"}, 8),
    Converted("quadrants.jfif", "JPEG", {"-quality", "95"}, 8),
    Converted("quadrants.jpe", "JPEG", {"-quality", "95"}, 8),
    Converted("quadrants.jif", "JPEG", {"-quality", "95"}, 8),
    Converted("quadrants.gif", "GIF"),
    Converted("quadrants.tif", "TIFF"),
    Converted("quadrants.tiff", "TIFF", {"-compress", "LZW"}),
    Converted("quadrants.xpm", "XPM"),
    Converted("quadrants.mng", "MNG"),
    Converted("quadrants.jng", "JNG", {"-quality", "95"}, 8),
    Converted("quadrants.dds", "DDS", {"-define", "dds:compression=none"}),
    // ImageMagick's own TGA writer stores top-down rows under a bottom-up header; netpbm's is
    // right.
    {"quadrants.tga",
     [](const Fixtures& f) { return f.Netpbm("quadrants.tga", "ppmtotga -norle", "base.ppm"); }},
    {"rle.tga", [](const Fixtures& f) { return f.Netpbm("rle.tga", "ppmtotga", "base.ppm"); }},
    {"colourmapped.tga",
     [](const Fixtures& f) { return f.Netpbm("colourmapped.tga", "ppmtotga -cmap", "base.ppm"); }},
    {"grey.tga",
     [](const Fixtures& f) {
         // Done in two steps, because ppmtotga -mono needs a grey picture as its input. The path
         // returned by the first step is not needed, as the second finds the file by its name.
         f.Netpbm("grey.pgm", "ppmtopgm", "base.ppm");
         return f.Netpbm("grey.tga", "ppmtotga -mono", "grey.pgm");
     },
     Greys, 1},
    Converted("quadrants.psd", "PSD"),
    Converted("quadrants.pdd", "PSD"),
    Converted("quadrants.pcx", "PCX"),
    Converted("quadrants.jp2", "JP2"),
    Converted("quadrants.jpx", "JP2"),
    Converted("quadrants.j2k", "J2K"),
    Converted("quadrants.j2c", "J2C"),
    Converted("quadrants.jpc", "JPC"),
    Converted("cmyk.jpg", "JPEG", {"-colorspace", "CMYK", "-quality", "95"}, 8),
    Converted("progressive.jpg", "JPEG", {"-interlace", "Plane", "-quality", "95"}, 8),
    Converted("palette.png", "PNG8"),
    Converted("deep.png", "PNG48"),
    Converted("interlaced.png", "PNG", {"-interlace", "PNG"}),
    Converted("cmyk.psd", "PSD", {"-colorspace", "CMYK"}, 2),
    Converted("cmyk.tiff", "TIFF", {"-colorspace", "CMYK"}, 2),
    // Only the first frame or page counts; the second is black.
    Converted("frames.gif", "GIF", {"(", "-size", "64x48", "xc:black", ")"}),
    Converted("pages.tiff", "TIFF", {"(", "-size", "64x48", "xc:black", ")"}),
    Converted("frames.mng", "MNG", {"(", "-size", "64x48", "xc:black", ")"}),
    {"quadrants.ppm", [](const Fixtures& f) { return f.Path("base.ppm"); }},
    {"quadrants.pgm",
     [](const Fixtures& f) { return f.Netpbm("quadrants.pgm", "ppmtopgm", "base.ppm"); }, Greys, 1},
    {"quadrants.pbm", [](const Fixtures& f) { return f.Path("base.pbm"); }, BlackWhite},
    {"quadrants.pam",
     [](const Fixtures& f) { return f.Netpbm("quadrants.pam", "pamtopam", "base.ppm"); }},
    {"quadrants.pfm",
     [](const Fixtures& f) { return f.Netpbm("quadrants.pfm", "pamtopfm", "base.ppm"); }},
    {"quadrants.wmf",
     [](const Fixtures& f) { return f.Write("quadrants.wmf", QuadrantWmf(PictureSize, Colours)); }},
    {"inches.wmf",
     [](const Fixtures& f) {
         // The frame is ten times as large in each direction, 640 x 480, yet the case keeps the
         // default size: with the last argument at 960 the picture has to come out as 64 x 48.
         return f.Write("inches.wmf", QuadrantWmf(PictureSize * 10, Colours, 960));
     }},
    {"quadrants.emf",
     [](const Fixtures& f) {
         // The first size is the area that the rectangles cover and the second is the frame; being
         // equal, they leave no transparent border.
         return f.Write("quadrants.emf", QuadrantEmf(PictureSize, PictureSize, Colours));
     }},
    // What follows the end-of-file record is not records: a real chart's file has 11 KB of its
    // program's memory there.
    {"trailing.emf",
     [](const Fixtures& f) {
         // A reader that went on past the end-of-file record would take these eight bytes for the
         // type and size of another record. None of them is zero, so the byte array takes the
         // literal whole.
         return f.Write("trailing.emf", QuadrantEmf(PictureSize, PictureSize, Colours) +
                                            QByteArray("\x80\x67\x2e\x07\xff\xff\xff\x7f"));
     }},
    {"UPPER.PNG",
     [](const Fixtures& f) {
         // The copy has the same contents under a name in capitals, and its path is the one
         // returned, so only the case of the extension is new to the loader.
         QFile::copy(f.Convert("upper.png", "PNG"), f.Path("UPPER.PNG"));
         return f.Path("UPPER.PNG");
     }},
    {"Mixed.Jpg",
     [](const Fixtures& f) {
         QFile::copy(f.Convert("mixed.jpg", "JPEG", {"-quality", "95"}), f.Path("Mixed.Jpg"));
         return f.Path("Mixed.Jpg");
     },
     Colours, 8},
    {"UPPER.TGA", [](const Fixtures& f) { return f.Netpbm("UPPER.TGA", "ppmtotga", "base.ppm"); }},
    {"UPPER.EMF",
     [](const Fixtures& f) {
         return f.Write("UPPER.EMF", QuadrantEmf(PictureSize, PictureSize, Colours));
     }},
};

TEST(LoadPictureTransparency, PackPicturesAreOpaqueWithTheirStoredColours)
{
    // The shared fixtures belong to the parameterised suite alone, so this test makes its own, as
    // do the others that need them.
    Fixtures fixtures;
    // Alpha 0 everywhere, but each pixel still stores its quadrant's colour.
    const QString png = fixtures.Convert("clear.png", "PNG",
                                         {"-alpha", "set", "-channel", "A", "-evaluate", "set", "0",
                                          "+channel", "-define", "png:color-type=6"});
    const QImage picture = Loaded(png);
    EXPECT_FALSE(picture.hasAlphaChannel());
    // qRgb sets alpha to 255, so this checks the opaque alpha along with the stored colour.
    EXPECT_EQ(picture.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(50, 40), qRgb(255, 255, 0));
}

TEST(LoadPictureTransparency, IconsAndMetafilesKeepTheirTransparency)
{
    Fixtures fixtures;
    const QImage icon = Loaded(fixtures.Convert(
        "half.ico", "ICO", {"-alpha", "set", "-channel", "A", "-evaluate", "set", "50%"}));
    ASSERT_FALSE(icon.isNull());
    // Half of 255 is 127.5, which may be rounded either way, hence the margin of 1.
    EXPECT_NEAR(qAlpha(icon.pixel(10, 10)), 128, 1);

    // The rectangles cover only the top-left quarter of the frame.
    const QImage emf =
        Loaded(fixtures.Write("corner.emf", QuadrantEmf(PictureSize / 2, PictureSize, Colours)));
    // The rectangles take up 32 x 24 pixels but the picture has the size of the frame, so (5, 5)
    // is drawn and (50, 40) lies in the part left transparent.
    ASSERT_EQ(emf.size(), PictureSize);
    EXPECT_EQ(emf.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(qAlpha(emf.pixel(50, 40)), 0);

    // Only the top-left and bottom-right quadrants are drawn.
    const Quadrants diagonal{Colours[0], Qt::transparent, Qt::transparent, Colours[3]};
    // Unlike the enhanced metafile above, the undrawn parts lie between drawn ones here, so a
    // loader that only looked at the outer bounds of the drawing would fail.
    const QImage wmf = Loaded(fixtures.Write("diagonal.wmf", QuadrantWmf(PictureSize, diagonal)));
    ASSERT_EQ(wmf.size(), PictureSize);
    EXPECT_EQ(wmf.pixelColor(16, 12), QColor(255, 0, 0));
    EXPECT_EQ(qAlpha(wmf.pixel(48, 12)), 0);
    EXPECT_EQ(qAlpha(wmf.pixel(16, 36)), 0);
    EXPECT_EQ(wmf.pixelColor(48, 36), QColor(255, 255, 0));
}

TEST(LoadPicture, KeepsTheFirstPartOfATruncatedJpeg)
{
    Fixtures fixtures;
    // Scaled to 640 x 480, so that the compressed data is long enough for a cut to fall well
    // inside the rows.
    const QString whole =
        fixtures.Convert("whole.jpg", "JPEG", {"-scale", "1000%", "-quality", "95"});
    const QByteArray bytes = ReadFile(whole);
    // Multiplies before it divides, to lose less to integer division: 1005 bytes give 603, while
    // dividing first would give 600.
    const QString truncated = fixtures.Write("truncated.jpg", bytes.left(bytes.size() * 6 / 10));
    const QImage picture = Loaded(truncated);
    // The picture keeps its full size although the data ends early; the two points checked lie in
    // row 60 of 480, far above the cut.
    ASSERT_EQ(picture.size(), PictureSize * 10);
    EXPECT_NEAR(picture.pixelColor(160, 60).red(), 255, 2);
    EXPECT_NEAR(picture.pixelColor(480, 60).green(), 255, 2);
}

// Also one whose own size is over the bound of pictures held whole (a chart of 12047 x 15591
// device pixels): it is never drawn at that size.
TEST(LoadPicture, DrawsAnEnhancedMetafileStraightAtTheTargetSize)
{
    Fixtures fixtures;
    // The second frame has about 188 million pixels, so the load can only succeed if the target
    // size is applied before the drawing and not after it.
    for (const QSize frame : {PictureSize, QSize(12'047, 15'591)}) {
        const QString path = fixtures.Write("stretched.emf", QuadrantEmf(frame, frame, Colours));
        // Declared outside, since the macro puts its statement into a block of its own and the
        // result is needed after it.
        DecodedPicture picture;
        ASSERT_NO_THROW(picture = DecodePicture(
                            path, {[](int, int) { return std::optional<QSize>(QSize(400, 100)); }}))
            << frame.width();
        EXPECT_TRUE(picture.stretched);
        ASSERT_EQ(picture.image.size(), QSize(400, 100));
        EXPECT_EQ(picture.size, QSize(400, 100));
        // Each point lies 5 pixels inside a corner. The target's proportions differ from the
        // frame's, so width and height have to be scaled separately to fill it.
        EXPECT_EQ(picture.image.pixelColor(5, 5), QColor(255, 0, 0));
        EXPECT_EQ(picture.image.pixelColor(395, 5), QColor(0, 255, 0));
        EXPECT_EQ(picture.image.pixelColor(5, 95), QColor(0, 0, 255));
        EXPECT_EQ(picture.image.pixelColor(395, 95), QColor(255, 255, 0));
    }
}

// A long strip's square is drawn alone: the part of the stretched drawing that the crop asks for.
TEST(LoadPicture, DrawsJustTheCropOfAnEnhancedMetafilesStretch)
{
    Fixtures fixtures;
    const QString path =
        fixtures.Write("cropped.emf", QuadrantEmf(PictureSize, PictureSize, Colours));
    const auto stretch = [](int, int) { return std::optional<QSize>(QSize(400, 100)); };
    // Spans x 150 to 249 and y 0 to 99 of the 400 x 100 drawing. The quadrants meet at (200, 50),
    // inside the square, so a shift of the crop by a single pixel shows.
    const QRect square(150, 0, 100, 100);
    DecodedPicture whole;
    DecodedPicture part;
    ASSERT_NO_THROW(whole = DecodePicture(path, {stretch}));
    ASSERT_NO_THROW(part = DecodePicture(path, {stretch, false, [&](QSize) { return square; }}));
    EXPECT_TRUE(part.stretched);
    EXPECT_TRUE(part.cropped);
    // The reported size is that of the crop, not that of the stretched picture from which it is
    // taken.
    EXPECT_EQ(part.size, square.size());
    EXPECT_EQ(part.image, whole.image.copy(square));
}

// The drawing's work is that of the size it is drawn at: 501 rectangles over the whole picture
// are too much at 2000 x 2000 pixels (HostileFilesTest), not at the board's size.
TEST(LoadPicture, ChargesAMetafilesDrawingAtTheSizeItIsDrawnAt)
{
    Fixtures fixtures;
    // At its own size the drawing would fill 501 x 2000 x 2000, about 2 billion pixels; at 280 x
    // 280 it fills about 39 million.
    const QString path = fixtures.Write("501-rectangles.emf", RectanglesEmf(2000, 501));
    DecodedPicture picture;
    ASSERT_NO_THROW(picture = DecodePicture(
                        path, {[](int, int) { return std::optional<QSize>(QSize(280, 280)); }}));
    EXPECT_EQ(picture.image.size(), QSize(280, 280));
}

TEST(LoadPicture, EmptyEnhancedMetafileFrameGivesANullPicture)
{
    Fixtures fixtures;
    // The frame has a width of 0 although the rectangles have a size. The result is a null picture
    // and no exception.
    EXPECT_TRUE(
        Loaded(fixtures.Write("empty-frame.emf", QuadrantEmf(PictureSize, QSize(0, 48), Colours)))
            .isNull());
}

TEST(LoadPicture, LoadsAPictureOfAHundredMegapixels)
{
    // Qt's readers refuse pictures over 128 MB unless the program raises their limit.
    const QTemporaryDir dir;
    // At 4 bytes a pixel the decoded picture takes 400 MB, well over the limit of Qt's readers.
    const QString path = dir.filePath("large.ppm");
    RunTool("ppmmake", {"rgb:10/20/30", "10000", "10000"}, {}, path);
    ASSERT_FALSE(HasFatalFailure());
    const QImage picture = Loaded(path);
    ASSERT_EQ(picture.size(), QSize(10'000, 10'000));
    // The last pixel of the last row shows that the picture was read to its end and not only
    // allocated.
    EXPECT_EQ(picture.pixel(9'999, 9'999), qRgb(0x10, 0x20, 0x30));
}

// A phone writes the orientation of a PNG into its eXIf chunk. Quadrants red, green / blue,
// yellow as stored; orientation 6 asks for a quarter turn to the right.
TEST(LoadPicture, TurnsAPngUprightByItsExifOrientation)
{
    QImage stored(8, 4, QImage::Format_RGB32);
    const Quadrants& c = Colours;
    // Row and column halves give the index of the quadrant: (5, 1) gives 0 + 1, green, and (0, 3)
    // gives 2 + 0, blue.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            stored.setPixelColor(x, y, c[size_t((y >= 2) * 2 + (x >= 4))]);
    const QTemporaryDir dir;
    const QString path = dir.filePath("turned.png");
    WriteFile(path, RgbPng(stored, Exif(6)));
    // Doubles whatever size it is given. The expected 8 x 16 therefore also shows that the loader
    // passes the upright 4 x 8; from the stored 8 x 4 it would become 16 x 8.
    const auto twice = [](int width, int height) {
        return std::optional<QSize>(QSize(width, height) * 2);
    };
    for (const auto& [picture, size] :
         {std::pair{Loaded(path), QSize(4, 8)},
          std::pair{DecodePicture(path, {twice}).image, QSize(8, 16)}}) {
        ASSERT_EQ(picture.size(), size);
        const int w = size.width();
        const int h = size.height();
        // A quarter turn to the right moves the stored bottom left corner to the top left, the top
        // left to the top right, the bottom right to the bottom left and the top right to the
        // bottom right.
        EXPECT_EQ(picture.pixelColor(0, 0), c[2]);
        EXPECT_EQ(picture.pixelColor(w - 1, 0), c[0]);
        EXPECT_EQ(picture.pixelColor(0, h - 1), c[3]);
        EXPECT_EQ(picture.pixelColor(w - 1, h - 1), c[1]);
    }
}

// The program's own limits decide what it loads: libpng's default takes no row of over a million
// pixels, which the same strip in another format passes.
TEST(LoadPicture, LoadsAPngStripOverAMillionPixelsLongLikeThePpmOfIt)
{
    constexpr int Length = 1'000'001;
    QImage strip(Length, 1, QImage::Format_RGB888);
    // Writes the column number into the colour, low byte in red: 70,000 gives (112, 17, 1). No two
    // pixels are alike, so a shifted or repeated part of the row shows.
    for (int x = 0; x < Length; ++x)
        strip.setPixel(x, 0, qRgb(x & 255, (x >> 8) & 255, x >> 16));
    const QTemporaryDir dir;
    WriteFile(dir.filePath("strip.png"), RgbPng(strip));
    // The width in the header has to match Length. The data is 3 bytes a pixel without the padding
    // that QImage adds at the end of a row, which is enough here because there is only one row.
    WriteFile(dir.filePath("strip.ppm"),
              QByteArray("P6\n1000001 1\n255\n") +
                  QByteArray(reinterpret_cast<const char*>(strip.constBits()), 3 * Length));
    for (const char* name : {"strip.ppm", "strip.png"}) {
        SCOPED_TRACE(name);
        const QImage picture = Loaded(dir.filePath(name));
        ASSERT_EQ(picture.size(), QSize(Length, 1));
        // 70,000 lies past 65,535, so a column number cut to 16 bits would show, and the last
        // column shows that the row is complete.
        for (const int x : {0, 70'000, Length - 1})
            EXPECT_EQ(picture.pixel(x, 0), strip.pixel(x, 0)) << x;
    }
}

// Files are read on several threads at once: the open dialog's previews and a load. Qt's readers
// are kept quiet on each, and the program's other messages still reach the handler that was
// installed before.
TEST(LoadPicture, ReadsWithQtsReadersOnTwoThreadsAtOnceKeepingOtherMessages)
{
    // Static because a message handler is a plain function pointer, and a lambda that captures
    // cannot become one.
    static QMutex guard;
    static QStringList received;
    // The list outlives the test, so messages of an earlier run in the same process have to go.
    received.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            // Qt calls the handler on the thread that sends the message, so two threads may append
            // at once.
            const QMutexLocker lock(&guard);
            received << message;
        });
    const QTemporaryDir dir;
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(dir.filePath("small.xpm"), "XPM"));
    constexpr int Loads = 300;
    // Holds each thread until both have arrived, so that their loads overlap from the first one
    // on.
    std::latch start(2);
    const auto loads = [&] {
        start.arrive_and_wait();
        for (int i = 0; i < Loads; ++i)
            EXPECT_EQ(LoadPicture(dir.filePath("small.xpm")).pixel(8, 8), qRgb(255, 0, 0));
    };
    std::thread first(loads);
    std::thread second(loads);
    // Both threads have to end before the handler is put back and before the list is read without
    // the lock.
    first.join();
    second.join();
    // Sent after all 600 loads: it arrives only if they have left the test's handler in effect.
    qWarning("a message of the program's own");
    qInstallMessageHandler(before);
    // Exactly one entry: nothing from the readers got through, and the program's own message did.
    EXPECT_EQ(received, QStringList{"a message of the program's own"});
}

INSTANTIATE_TEST_SUITE_P(
    EveryExtension, LoadPictureTest, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<LoadCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so quadrants.bmp
        // becomes quadrants_bmp. The names also have to stay distinct after the replacement.
        return QString::fromLatin1(info.param.name).replace('.', '_').toStdString();
    });

} // namespace
} // namespace tavolux::test
