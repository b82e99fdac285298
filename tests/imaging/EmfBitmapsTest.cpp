#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/support/MetafileWriter.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <numeric>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tavolux::test {
namespace {

constexpr quint32 SrcCopy = 0x00CC0020;
constexpr quint32 SrcPaint = 0x00EE0086;
constexpr quint32 SrcAnd = 0x008800C6;
constexpr quint32 SrcInvert = 0x00660046;
constexpr quint32 NotSrcCopy = 0x00330008;
constexpr quint32 MergeCopy = 0x00C000CA;

// What draws the bitmaps: the program's own rebuild on Linux, GDI on Windows, and in the Windows
// build's tests Wine's GDI, which stands in for Windows' own. Each expectation here holds for all
// of them unless a case says why it cannot.
enum class Drawer
{
    Rebuild,
    WindowsGdi,
    WineGdi,
};

Drawer DrawnBy()
{
#ifdef Q_OS_WIN
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    return system && GetProcAddress(system, "wine_get_version") ? Drawer::WineGdi
                                                                : Drawer::WindowsGdi;
#else
    return Drawer::Rebuild;
#endif
}

const QSize Frame(100, 80);
const QRect Destination(20, 10, 40, 40);

QImage Load(const QByteArray& emf)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("bitmaps.emf");
    WriteFile(path, emf);
    return LoadPicture(path);
}

// A picture of the given size in which each pixel's colour is given by `colour`.
QImage Pixels(QSize size, const std::function<QColor(int x, int y)>& colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, colour(x, y));
    return picture;
}

QImage Solid(QSize size, const QColor& colour)
{
    return Pixels(size, [&](int, int) { return colour; });
}

// The pixels of a picture that are mostly opaque.
QList<QPoint> Inked(const QImage& picture)
{
    QList<QPoint> inked;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).alpha() >= 128)
                inked << QPoint(x, y);
    return inked;
}

// The bitmap with its rows stored from the top down, as a negative height says.
Dib TopDown(Dib dib, int height)
{
    const qsizetype stride = dib.bits.size() / height;
    QByteArray rows;
    for (int row = height - 1; row >= 0; --row)
        rows += dib.bits.mid(row * stride, stride);
    qToLittleEndian<qint32>(-height, dib.info.data() + 8);
    return {dib.info, rows};
}

// A colour within a little of another: scaling blends at most a pixel's edges.
::testing::AssertionResult Near(const QColor& expected, const QColor& actual)
{
    const int off = std::max(
        {std::abs(expected.red() - actual.red()), std::abs(expected.green() - actual.green()),
         std::abs(expected.blue() - actual.blue()), std::abs(expected.alpha() - actual.alpha())});
    if (off <= 8)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << expected.name(QColor::HexArgb).toStdString() << ", got "
           << actual.name(QColor::HexArgb).toStdString();
}

// The four colours of a 2 x 2 bitmap, stretched, each fill a quadrant of the destination.
TEST(EmfBitmaps, StretchDiBitsDrawsItsPixelsAtTheDestination)
{
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::white};
    const QImage bitmap = Pixels({2, 2}, [&](int x, int y) { return colours[y * 2 + x]; });
    const QImage picture = Load(BitmapEmf(
        Frame, Qt::transparent,
        {BitmapRecord({EmrStretchDiBits, Destination, SrcCopy, UncompressedDib(bitmap, 24)})}));
    ASSERT_EQ(picture.size(), Frame);
    for (int i = 0; i < 4; ++i) {
        const QPoint centre = Destination.topLeft() + QPoint(10 + 20 * (i % 2), 10 + 20 * (i / 2));
        EXPECT_TRUE(Near(colours[i], picture.pixelColor(centre))) << "quadrant " << i;
    }
    for (QPoint outside : {QPoint(17, 30), QPoint(62, 30), QPoint(40, 7), QPoint(40, 52)})
        EXPECT_EQ(picture.pixelColor(outside).alpha(), 0) << outside.x() << ", " << outside.y();
}

// Where a bitmap lands is where the converter puts the file's logical units, also under a world
// transform: exactly the destination's pixels, edges included.
TEST(EmfBitmaps, BitmapsCoverExactlyTheirDestination)
{
    struct Case
    {
        QRect destination; // in logical units
        QByteArray before; // records that map them
        QRect landing;     // in the picture's pixels
    };
    const Case cases[] = {
        {{20, 10, 40, 40}, {}, {20, 10, 40, 40}},
        {{0, 0, 100, 80}, {}, {0, 0, 100, 80}},
        {{33, 41, 7, 3}, {}, {33, 41, 7, 3}},
        {{5, 5, 20, 10}, WorldTransformRecord(2, {10, 5}), {20, 15, 40, 20}},
    };
    for (const Case& c : cases) {
        const QByteArray record = BitmapRecord({EmrStretchDiBits, c.destination, SrcCopy,
                                                UncompressedDib(Solid({3, 5}, Qt::blue), 24)});
        const QList<QPoint> inked =
            Inked(Load(BitmapEmf(Frame, Qt::transparent, {c.before + record})));
        ASSERT_FALSE(inked.isEmpty());
        EXPECT_EQ(inked.size(), c.landing.width() * c.landing.height());
        EXPECT_EQ(inked.front(), c.landing.topLeft());
        EXPECT_EQ(inked.back(), c.landing.bottomRight());
    }
}

// A negative extent of the destination mirrors the bitmap, which then covers the pixels from x
// (or y) back to just after x + width (or y + height), as GDI places it.
TEST(EmfBitmaps, NegativeExtentsMirrorTheBitmapInPlace)
{
    const QColor r = Qt::red, g = Qt::green, b = Qt::blue, w = Qt::white;
    const QImage quarters =
        Pixels({8, 4}, [&](int x, int y) { return y < 2 ? (x < 4 ? r : b) : (x < 4 ? g : w); });
    struct Case
    {
        const char* name;
        quint32 type;
        QRect destination;
        QList<QColor> corners; // top left, top right, bottom left, bottom right
    };
    const Case cases[] = {
        {"STRETCHDIBITS, mirrored", EmrStretchDiBits, {37, 20, -8, 4}, {b, r, w, g}},
        {"STRETCHBLT, mirrored", EmrStretchBlt, {37, 20, -8, 4}, {b, r, w, g}},
        {"STRETCHDIBITS, upside down", EmrStretchDiBits, {30, 23, 8, -4}, {g, w, r, b}},
        {"STRETCHBLT, both", EmrStretchBlt, {37, 23, -8, -4}, {w, g, b, r}},
    };
    const QRect landing(30, 20, 8, 4);
    for (const Case& c : cases) {
        const QImage picture = Load(BitmapEmf(
            Frame, Qt::transparent,
            {BitmapRecord({c.type, c.destination, SrcCopy, UncompressedDib(quarters, 24)})}));
        const QList<QPoint> inked = Inked(picture);
        ASSERT_FALSE(inked.isEmpty()) << c.name;
        EXPECT_EQ(inked.size(), landing.width() * landing.height()) << c.name;
        EXPECT_EQ(inked.front(), landing.topLeft()) << c.name;
        EXPECT_EQ(inked.back(), landing.bottomRight()) << c.name;
        const QList<QPoint> corners{landing.topLeft(), landing.topRight(), landing.bottomLeft(),
                                    landing.bottomRight()};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Near(c.corners[i], picture.pixelColor(corners[i])))
                << c.name << ", corner " << i;
    }
}

// Whether a coordinate lies within two pixels of any of the lines.
bool NearAny(int coordinate, std::initializer_list<int> lines)
{
    return std::ranges::any_of(lines, [&](int line) { return std::abs(coordinate - line) < 3; });
}

// Charts map y upwards with the window's origin at the bottom and give their bitmaps a negative
// height to stand upright; the converter maps a record's extents as though they were a point, so
// such a bitmap must not take its size from the converter (that made a letter 2 pixels tall into
// a bar as tall as the picture). A chart's rotated labels come as one-bit bitmaps that paint the
// brush where they are white and keep what is below elsewhere (the raster operation 0xE20746).
TEST(EmfBitmaps, BitmapsUnderAnUpwardMappingLandUprightAtTheirDestination)
{
    constexpr quint32 brushWhereWhite = 0x00E20746;
    const Dib corner =
        PaletteDib({2, 2}, 1, {Qt::black, Qt::white}, [](int x, int y) { return x + y == 0; });
    struct Case
    {
        const char* name;
        QRect destination; // in logical units, y upwards
        QPoint painted;    // the quadrant of the landing that shows the brush
    };
    const Case cases[] = {
        {"negative height, upright", {20, 50, 40, -20}, {0, 0}},
        {"positive height, upside down", {20, 30, 40, 20}, {0, 1}},
    };
    const QRect landing(20, 30, 40, 20);
    for (const Case& c : cases) {
        const QImage picture = Load(BitmapEmf(
            Frame, Qt::yellow,
            {UpwardMappingRecords(Frame) +
             BitmapRecord({EmrStretchBlt, c.destination, brushWhereWhite, corner, Qt::red})}));
        for (int y = 0; y < Frame.height(); y += 2)
            for (int x = 0; x < Frame.width(); x += 2) {
                const QPoint at(x, y);
                const QPoint quadrant((x - landing.left()) / 20, (y - landing.top()) / 10);
                // Wine's GDI puts a mirrored bitmap two pixels off: the pixels near the lines
                // between the quadrants are not checked.
                if (NearAny(x, {20, 40, 60}) || NearAny(y, {30, 40, 50}))
                    continue;
                const bool red = landing.contains(at) && quadrant == c.painted;
                ASSERT_TRUE(Near(red ? Qt::red : Qt::yellow, picture.pixelColor(at)))
                    << c.name << " at " << x << ", " << y;
            }
    }
}

// A bitmap drawn smaller than it is combines the pixels it drops as the file's stretch mode says:
// AND-ed in a device context's own mode, OR-ed, one kept, or averaged. ALPHABLEND keeps one in
// any mode.
TEST(EmfBitmaps, ShrinkingCombinesPixelsInTheStretchMode)
{
    const QImage stripes = Pixels({8, 4}, [](int x, int) { return x % 2 ? Qt::blue : Qt::red; });
    const auto mode = [](qint32 value) {
        QByteArray record(12, '\0');
        qToLittleEndian<qint32>(21, record.data());
        qToLittleEndian<qint32>(12, record.data() + 4);
        qToLittleEndian<qint32>(value, record.data() + 8);
        return record;
    };
    const QColor purple(128, 0, 128);
    struct Case
    {
        const char* name;
        QByteArray before;
        quint32 type;
        quint32 operation;
        QColor expected;
        QColor underWine = {}; // when it differs
    };
    const Case cases[] = {
        {"the device context's own", {}, EmrStretchDiBits, SrcCopy, Qt::black},
        {"BLACKONWHITE", mode(1), EmrStretchBlt, SrcCopy, Qt::black},
        {"WHITEONBLACK", mode(2), EmrStretchDiBits, SrcCopy, Qt::magenta},
        {"COLORONCOLOR", mode(3), EmrStretchDiBits, SrcCopy, Qt::blue},
        // Wine's GDI does not average: it keeps one pixel, as in COLORONCOLOR.
        {"HALFTONE", mode(4), EmrStretchDiBits, SrcCopy, purple, Qt::red},
        {"a mode GDI does not have", mode(3) + mode(7), EmrStretchBlt, SrcCopy, Qt::blue},
        {"ALPHABLEND", {}, EmrAlphaBlend, 0x00FF0000, Qt::blue},
    };
    const QRect to(30, 20, 4, 2);
    for (const Case& c : cases) {
        const QImage picture = Load(BitmapEmf(
            Frame, Qt::yellow,
            {c.before + BitmapRecord({c.type, to, c.operation, UncompressedDib(stripes, 24)})}));
        const QColor& expected =
            DrawnBy() == Drawer::WineGdi && c.underWine.isValid() ? c.underWine : c.expected;
        for (int x = 0; x < to.width(); ++x)
            EXPECT_TRUE(Near(expected, picture.pixelColor(to.left() + x, to.top()))) << c.name;
    }
}

// Each record kind draws a bitmap whose left half is red and right half blue at its destination.
TEST(EmfBitmaps, EveryBitmapRecordDrawsItsBitmap)
{
    const QImage halves = Pixels({8, 4}, [](int x, int) { return x < 4 ? Qt::red : Qt::blue; });
    const Dib dib = UncompressedDib(halves, 24);
    const Dib allForeground =
        PaletteDib({8, 4}, 1, {Qt::black, Qt::white}, [](int, int) { return 1; });
    const QRect same(30, 20, 8, 4);
    struct Case
    {
        const char* name;
        BitmapDraw draw;
    };
    const Case cases[] = {
        {"BITBLT", {EmrBitBlt, same, SrcCopy, dib}},
        {"STRETCHBLT", {EmrStretchBlt, Destination, SrcCopy, dib}},
        {"SETDIBITSTODEVICE", {EmrSetDiBitsToDevice, same, 0, dib}},
        {"STRETCHDIBITS", {EmrStretchDiBits, Destination, SrcCopy, dib}},
        // Constant alpha 255, no alpha of the source's own.
        {"ALPHABLEND", {EmrAlphaBlend, Destination, 0x00FF0000, dib}},
        // SRCCOPY where the mask is white, the destination kept where it is black.
        {"MASKBLT", {EmrMaskBlt, same, 0xAACC0020, dib, {}, allForeground}},
    };
    for (const Case& c : cases) {
        const QImage picture = Load(BitmapEmf(Frame, Qt::white, {BitmapRecord(c.draw)}));
        const QRect& to = c.draw.destination;
        const int quarter = to.width() / 4;
        EXPECT_TRUE(Near(Qt::red, picture.pixelColor(to.left() + quarter, to.center().y())))
            << c.name;
        EXPECT_TRUE(Near(Qt::blue, picture.pixelColor(to.right() - quarter, to.center().y())))
            << c.name;
        EXPECT_TRUE(Near(Qt::white, picture.pixelColor(to.left() - 2, to.center().y()))) << c.name;
    }
}

// MASKBLT applies its foreground operation where the mask is 1 and its background operation
// where it is 0.
TEST(EmfBitmaps, MaskBltKeepsTheDestinationWhereItsMaskIsNought)
{
    const Dib leftHalf =
        PaletteDib({8, 4}, 1, {Qt::black, Qt::white}, [](int x, int) { return x < 4; });
    const QRect same(30, 20, 8, 4);
    const QImage picture =
        Load(BitmapEmf(Frame, Qt::green,
                       {BitmapRecord({EmrMaskBlt,
                                      same,
                                      0xAACC0020,
                                      UncompressedDib(Solid({8, 4}, Qt::red), 24),
                                      {},
                                      leftHalf})}));
    EXPECT_TRUE(Near(Qt::red, picture.pixelColor(31, 22)));
    EXPECT_TRUE(Near(Qt::green, picture.pixelColor(36, 22)));
}

// ALPHABLEND mixes by the source's own premultiplied alpha and by its constant one.
TEST(EmfBitmaps, AlphaBlendMixesByBothAlphas)
{
    struct Case
    {
        const char* name;
        quint32 function; // constant alpha in bits 16-23, AC_SRC_ALPHA in bit 24
        QColor source;
        QColor expected; // over white
    };
    const Case cases[] = {
        {"source alpha", 0x01FF0000, QColor(255, 0, 0, 128), QColor(255, 127, 127)},
        {"constant alpha", 0x00800000, QColor(0, 0, 255), QColor(127, 127, 255)},
        {"both", 0x01800000, QColor(0, 0, 0, 0), QColor(Qt::white)},
    };
    for (const Case& c : cases) {
        const QImage picture =
            Load(BitmapEmf(Frame, Qt::white,
                           {BitmapRecord({EmrAlphaBlend, Destination, c.function,
                                          UncompressedDib(Solid({4, 4}, c.source), 32)})}));
        EXPECT_TRUE(Near(c.expected, picture.pixelColor(Destination.center()))) << c.name;
    }
}

// Raster operations on a solid bitmap over a solid background, where GDI's result does not
// depend on anything else. Over nothing, an operation that mixes the bitmap with what is below has
// no one result: the rebuild shows it as over white paper, while on Windows the picture is drawn
// over black and over white, and a pixel whose two results differ by all of white is transparent,
// one whose results do not differ so shows its colour over black.
TEST(EmfBitmaps, RasterOperationsComposeSourceBrushAndBackground)
{
    struct Case
    {
        const char* name;
        quint32 operation;
        QColor source;
        QColor background;
        QColor expected;
        QColor brush = {};
        QColor byGdi = {}; // when it differs
    };
    const Case cases[] = {
        {"SRCCOPY", SrcCopy, Qt::red, Qt::yellow, Qt::red},
        {"NOTSRCCOPY", NotSrcCopy, Qt::red, Qt::yellow, Qt::cyan},
        {"SRCPAINT of black keeps", SrcPaint, Qt::black, Qt::yellow, Qt::yellow},
        {"SRCPAINT of white paints", SrcPaint, Qt::white, Qt::blue, Qt::white},
        {"SRCAND of white keeps", SrcAnd, Qt::white, Qt::cyan, Qt::cyan},
        {"SRCAND of black paints", SrcAnd, Qt::black, Qt::cyan, Qt::black},
        {"SRCINVERT of black keeps", SrcInvert, Qt::black, Qt::yellow, Qt::yellow},
        {"SRCINVERT over white", SrcInvert, Qt::cyan, Qt::white, Qt::red},
        {"MERGECOPY", MergeCopy, Qt::magenta, Qt::green, Qt::red, Qt::yellow},
        {"MERGECOPY of black", MergeCopy, Qt::black, Qt::green, Qt::black, Qt::yellow},
        {"SRCINVERT over nothing",
         SrcInvert,
         Qt::cyan,
         Qt::transparent,
         Qt::red,
         {},
         Qt::transparent},
        {"SRCPAINT over nothing",
         SrcPaint,
         Qt::red,
         Qt::transparent,
         Qt::white,
         {},
         Qt::transparent},
        {"DSTINVERT over nothing", 0x00550009, Qt::red, Qt::transparent, Qt::black, {}, Qt::white},
    };
    for (const Case& c : cases) {
        const QColor& expected =
            DrawnBy() != Drawer::Rebuild && c.byGdi.isValid() ? c.byGdi : c.expected;
        const QImage picture = Load(
            BitmapEmf(Frame, c.background,
                      {BitmapRecord({EmrStretchDiBits, Destination, c.operation,
                                     UncompressedDib(Solid({4, 4}, c.source), 24), c.brush})}));
        EXPECT_TRUE(Near(expected, picture.pixelColor(Destination.center()))) << c.name;
        EXPECT_TRUE(Near(c.background, picture.pixelColor(Destination.left() - 2, 30))) << c.name;
    }
}

// A chart's bar drawn as a masked pair: the background stays where the mask says so, whether it
// is a colour or nothing at all, and the bar's colours show where it does not.
TEST(EmfBitmaps, MaskedPairsShowTheBarsOverWhatIsBelow)
{
    const QColor k = Qt::black, w = Qt::white, r = Qt::red, g = Qt::green, b = Qt::blue;
    const auto row = [](QList<QColor> colours) {
        return UncompressedDib(Pixels({4, 1}, [=](int x, int) { return colours[x]; }), 24);
    };
    struct Case
    {
        const char* name;
        QList<std::pair<quint32, Dib>> steps;
    };
    const Case cases[] = {
        {"SRCAND then SRCPAINT", {{SrcAnd, row({w, k, k, w})}, {SrcPaint, row({k, r, g, k})}}},
        {"SRCPAINT then SRCAND", {{SrcPaint, row({k, w, w, k})}, {SrcAnd, row({w, r, g, w})}}},
        {"SRCINVERT, SRCAND, SRCINVERT",
         {{SrcInvert, row({b, r, g, b})},
          {SrcAnd, row({w, k, k, w})},
          {SrcInvert, row({b, r, g, b})}}},
    };
    const QRect bar(20, 30, 40, 10);
    for (const Case& c : cases)
        for (const QColor& background : {QColor(Qt::yellow), QColor(Qt::transparent)}) {
            QList<QByteArray> records;
            for (const auto& [operation, dib] : c.steps)
                records << BitmapRecord({EmrStretchDiBits, bar, operation, dib});
            const QImage picture = Load(BitmapEmf(Frame, background, records));
            const QList<QColor> expected{background, r, g, background};
            for (int column = 0; column < 4; ++column)
                EXPECT_TRUE(
                    Near(expected[column], picture.pixelColor(bar.left() + 5 + 10 * column, 35)))
                    << c.name << " over " << background.name(QColor::HexArgb).toStdString()
                    << ", column " << column;
        }
}

// The layouts of a bitmap's pixels, each drawn one to one over yellow: what the runs of a
// run-length bitmap skip keeps the yellow below.
TEST(EmfBitmaps, ReadsEveryLayoutOfPixels)
{
    const QColor y = Qt::yellow, r = Qt::red, g = Qt::green, b = Qt::blue, k = Qt::black;
    const QSize size(4, 2);
    // Rows top to bottom.
    const auto colours = [](QList<QColor> top, QList<QColor> bottom) {
        return [=](int x, int row) { return row == 0 ? top[x] : bottom[x]; };
    };
    const QImage mixed = Pixels(size, colours({r, g, b, k}, {Qt::white, b, g, r}));
    struct Case
    {
        const char* name;
        Dib dib;
        std::function<QColor(int x, int y)> expected;
    };
    const QList<QColor> palette{k, r, g, b};
    const auto index = [](int x, int row) { return (x + row) % 4; };
    const auto ofIndex = [=](int x, int row) { return palette[index(x, row)]; };
    const Case cases[] = {
        {"1 bit", PaletteDib(size, 1, {r, b}, [](int x, int) { return x % 2; }),
         [=](int x, int) { return x % 2 ? b : r; }},
        // Only Windows CE has bitmaps of 2 bits a pixel: the desktop's GDI leaves them undrawn.
        {"2 bits", PaletteDib(size, 2, palette, index), [=](int, int) { return y; }},
        {"4 bits", PaletteDib(size, 4, palette, index), ofIndex},
        {"8 bits", PaletteDib(size, 8, palette, index), ofIndex},
        {"16-bit fields 5-6-5", BitFieldsDib(mixed, 16, {0xF800, 0x07E0, 0x001F}),
         [&](int x, int row) { return mixed.pixelColor(x, row); }},
        {"32-bit fields, blue first", BitFieldsDib(mixed, 32, {0xFF, 0xFF00, 0xFF0000}),
         [&](int x, int row) { return mixed.pixelColor(x, row); }},
        {"24 bits, top-down", TopDown(UncompressedDib(mixed, 24), size.height()),
         [&](int x, int row) { return mixed.pixelColor(x, row); }},
        // The fourth byte of a 32-bit pixel is 0 here: copied, the colours are all there is.
        {"32 bits, alpha 0",
         EncodedDib(size, 32, 0, {}, QByteArray::fromHex("FF000000").repeated(8)),
         [=](int, int) { return b; }},
        // Bottom row: two red, then a move of one right and one up; top row: one blue, then the
        // end of the bitmap.
        {"RLE8",
         EncodedDib(size, 8, 1, palette,
                    QByteArray::fromHex("0201000201010103"
                                        "0001")),
         colours({y, y, y, b}, {r, r, y, y})},
        // Bottom row: four pixels alternating red and green; top row: a literal run of blue,
        // black, green, then the end of the bitmap.
        {"RLE4",
         EncodedDib(size, 4, 2, palette,
                    QByteArray::fromHex("0412000000033020"
                                        "0001")),
         colours({b, k, g, y}, {r, g, r, g})},
    };
    const QRect at(30, 20, size.width(), size.height());
    for (const Case& c : cases) {
        const QImage picture =
            Load(BitmapEmf(Frame, y, {BitmapRecord({EmrStretchDiBits, at, SrcCopy, c.dib})}));
        for (int row = 0; row < size.height(); ++row)
            for (int x = 0; x < size.width(); ++x)
                EXPECT_TRUE(
                    Near(c.expected(x, row), picture.pixelColor(at.topLeft() + QPoint(x, row))))
                    << c.name << " at " << x << ", " << row;
    }
}

// JPEG and PNG payloads are read by the program's own readers. GDI hands them on only to a
// printer that takes them, and draws nothing of them into a bitmap; the rebuild shows them as such
// a printer prints them.
TEST(EmfBitmaps, ReadsJpegAndPngPayloads)
{
    const bool drawn = DrawnBy() == Drawer::Rebuild;
    const QImage halves = Pixels({16, 16}, [](int x, int) { return x < 8 ? Qt::red : Qt::blue; });
    for (const char* format : {"JPG", "PNG"}) {
        QByteArray payload;
        QBuffer buffer(&payload);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(halves.save(&buffer, format, 100));
        const quint32 compression = format == QByteArray("JPG") ? 4 : 5;
        const QImage picture = Load(
            BitmapEmf(Frame, Qt::white,
                      {BitmapRecord({EmrStretchDiBits, Destination, SrcCopy,
                                     EncodedDib(halves.size(), 0, compression, {}, payload)})}));
        EXPECT_TRUE(
            Near(drawn ? Qt::red : Qt::white, picture.pixelColor(Destination.left() + 5, 30)))
            << format;
        EXPECT_TRUE(
            Near(drawn ? Qt::blue : Qt::white, picture.pixelColor(Destination.right() - 5, 30)))
            << format;
    }
}

// A record whose numbers do not fit it is left undrawn, and nothing of the bytes after it is
// taken for its bitmap; the file's other bitmaps are drawn. Windows' GDI checks a record's parts
// against its size; Wine's takes the numbers as they stand and draws what lies past the record, so
// under Wine only the file's good bitmap is checked.
TEST(EmfBitmaps, LeavesOutRecordsWhoseSizesLie)
{
    const QByteArray good = BitmapRecord({EmrStretchDiBits,
                                          {10, 10, 20, 20},
                                          SrcCopy,
                                          UncompressedDib(Solid({4, 4}, Qt::blue), 24)});
    const QByteArray lying = BitmapRecord(
        {EmrStretchDiBits, {50, 10, 20, 20}, SrcCopy, UncompressedDib(Solid({4, 4}, Qt::red), 24)});
    const auto with = [&](qsizetype at, quint32 value) {
        QByteArray record = lying;
        qToLittleEndian<quint32>(value, record.data() + at);
        return record;
    };
    const quint32 size = quint32(lying.size());
    // The record keeps half its rows; the others follow in a comment record, where a reader
    // that goes past the record would find them.
    const qsizetype half = 80 + 40 + 24;
    QByteArray cut = with(4, quint32(half)).left(half);
    const QByteArray rest = lying.mid(half);
    QByteArray comment(8, '\0');
    qToLittleEndian<quint32>(70, comment.data());
    qToLittleEndian<quint32>(quint32(8 + rest.size()), comment.data() + 4);
    struct Case
    {
        const char* name;
        QByteArray records;
    };
    const Case cases[] = {
        {"pixels past the record", cut + comment + rest},
        {"pixel bytes past the record", with(60, size)},
        {"pixels from past the record", with(56, size - 8)},
        {"offset that wraps around", with(56, 0xFFFFFFF0)},
        {"header past the record", with(52, size)},
        {"header longer than its part", with(80, 0x7FFFFFFF)},
        {"wider than its pixels", with(84, 1000)},
        {"no layout a bitmap has", with(94, 7)},
        {"record shorter than its numbers", with(4, 40).left(40)},
    };
    for (const Case& c : cases) {
        const QImage picture = Load(BitmapEmf(Frame, Qt::white, {good, c.records}));
        EXPECT_TRUE(Near(Qt::blue, picture.pixelColor(20, 20))) << c.name;
        if (DrawnBy() != Drawer::WineGdi) {
            EXPECT_TRUE(Near(Qt::white, picture.pixelColor(60, 20))) << c.name;
        }
    }
}

// SETDIBITSTODEVICE may carry a band of a bitmap's rows, counted from its bottom row however the
// rows are stored: a file draws a large bitmap band by band, and the rows of no band keep what is
// below.
TEST(EmfBitmaps, SetDiBitsToDeviceDrawsTheBandsItCarries)
{
    const QColor y = Qt::yellow, r = Qt::red, g = Qt::green, b = Qt::blue, w = Qt::white;
    const QList<QColor> rows{r, g, b, w}; // top to bottom
    const QImage bitmap = Pixels({4, 4}, [&](int, int row) { return rows[row]; });
    const Dib bottomUp = UncompressedDib(bitmap, 24);
    const Dib topDown = TopDown(bottomUp, 4);
    const QRect at(30, 20, 4, 4);
    const auto band = [&](const Dib& dib, int first, int count) {
        const qsizetype stride = dib.bits.size() / 4;
        BitmapDraw draw{EmrSetDiBitsToDevice, at, 0,
                        Dib{dib.info, dib.bits.mid(first * stride, count * stride)}};
        draw.firstScan = first;
        draw.scans = count;
        return BitmapRecord(draw);
    };
    struct Case
    {
        const char* name;
        QList<QByteArray> records;
        QList<QColor> expected; // top to bottom
    };
    const Case cases[] = {
        {"two bands", {band(bottomUp, 0, 2), band(bottomUp, 2, 2)}, {r, g, b, w}},
        {"the lower band", {band(bottomUp, 0, 2)}, {y, y, b, w}},
        {"one row from the top", {band(bottomUp, 3, 1)}, {r, y, y, y}},
        // Its first two rows stored, red and green, are the band of the lowest two rows.
        {"top-down, the lower band", {band(topDown, 0, 2)}, {y, y, r, g}},
    };
    for (const Case& c : cases) {
        const QImage picture = Load(BitmapEmf(Frame, y, c.records));
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(Near(c.expected[row], picture.pixelColor(at.left() + 1, at.top() + row)))
                << c.name << ", row " << row;
    }
}

// The source rectangle of STRETCHDIBITS and SETDIBITSTODEVICE counts its rows from the bitmap's
// bottom row, as GDI counts them for a bitmap stored top-down too.
TEST(EmfBitmaps, SourceRectanglesCountRowsFromTheBottom)
{
    const QColor y = Qt::yellow, r = Qt::red, g = Qt::green, b = Qt::blue, w = Qt::white;
    const QList<QColor> rows{r, g, b, w}; // top to bottom
    const Dib bottomUp =
        UncompressedDib(Pixels({4, 4}, [&](int, int row) { return rows[row]; }), 24);
    const Dib topDown = TopDown(bottomUp, 4);
    const QRect lower(0, 0, 4, 2);
    const QRect upper(0, 2, 4, 2);
    struct Case
    {
        const char* name;
        quint32 type;
        Dib dib;
        QRect source;
        QList<QColor> expected; // top to bottom
    };
    // STRETCHDIBITS stretches the two rows over four; SETDIBITSTODEVICE draws them one to one.
    const Case cases[] = {
        {"STRETCHDIBITS, the lower rows", EmrStretchDiBits, bottomUp, lower, {b, b, w, w}},
        {"STRETCHDIBITS, top-down, the lower rows", EmrStretchDiBits, topDown, lower, {b, b, w, w}},
        {"STRETCHDIBITS, top-down, the upper rows", EmrStretchDiBits, topDown, upper, {r, r, g, g}},
        {"SETDIBITSTODEVICE, the upper rows", EmrSetDiBitsToDevice, bottomUp, upper, {r, g, y, y}},
        {"SETDIBITSTODEVICE, top-down, the lower rows",
         EmrSetDiBitsToDevice,
         topDown,
         lower,
         {b, w, y, y}},
    };
    const QRect at(30, 20, 4, 4);
    for (const Case& c : cases) {
        BitmapDraw draw{c.type, at, SrcCopy, c.dib};
        draw.source = c.source;
        const QImage picture = Load(BitmapEmf(Frame, y, {BitmapRecord(draw)}));
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(Near(c.expected[row], picture.pixelColor(at.left() + 1, at.top() + row)))
                << c.name << ", row " << row;
    }
}

// A bitmap drawn with DIB_PAL_COLORS has a colour table of indices into the logical palette
// selected where it is drawn: the default palette of GDI's 20 static colours, or one that the
// file creates and selects.
TEST(EmfBitmaps, PaletteIndicesTakeTheSelectedPalettesColours)
{
    const QColor r = Qt::red, g = Qt::green, b = Qt::blue, w = Qt::white, c = Qt::cyan,
                 m = Qt::magenta, k = Qt::black;
    // The default palette's entries in their order, and the pixels' indices into them.
    QList<quint16> everyStaticColour(20);
    std::iota(everyStaticColour.begin(), everyStaticColour.end(), 0);
    const QList<int> staticPixels{13, 14, 16, 19};
    const QList<int> inOrder{0, 1, 2, 3};
    const QByteArray ownPalette = SelectedPaletteRecords(1, {c, m, r, k});
    const QByteArray defaultPalette = QByteArray::fromHex("300000000c0000000f000080");
    struct Case
    {
        const char* name;
        QByteArray before;
        quint32 type;
        QList<quint16> table;
        QList<int> pixels;
        QList<QColor> expected;
        QList<QColor> underWine = {}; // when it differs
    };
    const Case cases[] = {
        {"default palette", {}, EmrStretchDiBits, everyStaticColour, staticPixels, {r, g, b, w}},
        {"default palette, BITBLT", {}, EmrBitBlt, everyStaticColour, staticPixels, {r, g, b, w}},
        {"the file's palette", ownPalette, EmrStretchDiBits, {2, 0, 3, 1}, inOrder, {r, c, k, m}},
        {"the file's palette, SETDIBITSTODEVICE",
         ownPalette,
         EmrSetDiBitsToDevice,
         {2, 0, 3, 1},
         inOrder,
         {r, c, k, m}},
        {"the default palette again",
         ownPalette + defaultPalette,
         EmrStretchDiBits,
         everyStaticColour,
         staticPixels,
         {r, g, b, w}},
        // Wine's GDI reads no more of the palette than the table is long, and wraps the indices
        // around that.
        {"a short table",
         {},
         EmrStretchDiBits,
         {13, 14, 16, 19},
         inOrder,
         {r, g, b, w},
         {QColor(128, 0, 0), QColor(0, 128, 0), k, QColor(128, 128, 0)}},
    };
    const QRect at(30, 20, 4, 1);
    for (const Case& test : cases) {
        BitmapDraw draw{
            test.type, at, SrcCopy,
            PaletteIndexDib(at.size(), 8, test.table, [&](int x, int) { return test.pixels[x]; })};
        draw.usage = 1;
        const QList<QColor>& expected = DrawnBy() == Drawer::WineGdi && !test.underWine.isEmpty()
                                            ? test.underWine
                                            : test.expected;
        const QImage picture = Load(BitmapEmf(Frame, Qt::gray, {test.before + BitmapRecord(draw)}));
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(Near(expected[x], picture.pixelColor(at.left() + x, at.top())))
                << test.name << ", pixel " << x;
    }
}

} // namespace
} // namespace tavolux::test
