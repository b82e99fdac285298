/*
 * Draws into small images through a canvas and checks block copies, stretching, clipping, bevel
 * frames and text. Many tests start from a white image and measure the result with Ink, so pixels
 * drawn outside the expected place fail too. Source supplies bitmaps whose colours encode the
 * position, so a copied pixel tells where it came from. A canvas refers to the image it was given,
 * which is why the tests can read or replace that image while the canvas is alive.
 */
#include "platform/Canvas.h"
#include "platform/Bitmap.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace tavolux;

namespace {

constexpr QRgb Paper = qRgb(255, 255, 255);

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// The bounding box of every pixel that is not paper.
QRect Ink(const QImage& image)
{
    // Joining a null rectangle with another gives the other one, so the box starts at the first
    // inked pixel. An image without ink returns a null box, which the tests read as nothing drawn.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Paper)
                box |= QRect(x, y, 1, 1);
    return box;
}

QFont TestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, not points, keeps the glyphs independent of the screen's resolution.
    font.setPixelSize(12);
    return font;
}

// A bitmap whose pixel (x, y) is (10 + x, 20 + y, 30). The fixed blue of 30 means that no pixel
// can be mistaken for white paper.
struct Source
{
    TBitmap Bitmap;
    Source(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(10 + x, 20 + y, 30));
        Bitmap.Assign(image);
    }
};

} // namespace

// The size of a block to copy, and whether it must arrive and be announced as a change.
struct BlockCase
{
    int Width;
    int Height;
    bool Copies;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same one as BlockCase to be used in failure messages.
void PrintTo(const BlockCase& block, std::ostream* out)
{
    *out << block.Width << "x" << block.Height;
}

class CanvasBitBlt : public testing::TestWithParam<BlockCase>
{
};

TEST_P(CanvasBitBlt, CopiesOnlyBlocksWithAPositiveSize)
{
    const BlockCase block = GetParam();
    Source source(8, 8);
    QImage image = Blank(10, 10);
    int changes = 0;
    TCanvas canvas(image, [&] { ++changes; });

    canvas.BitBlt(2, 3, block.Width, block.Height, source.Bitmap.Canvas(), 1, 1);

    if (block.Copies) {
        EXPECT_EQ(Ink(image), QRect(2, 3, block.Width, block.Height));
        // The block starts at (1, 1) in the source, so its first pixel is (10 + 1, 20 + 1, 30).
        EXPECT_EQ(image.pixel(2, 3), qRgb(11, 21, 30));
        // The last pixel comes from (1 + Width - 1, 1 + Height - 1), which is (Width, Height). For
        // 3 by 2, pixel (4, 4) of the image must be (13, 22, 30).
        EXPECT_EQ(image.pixel(2 + block.Width - 1, 3 + block.Height - 1),
                  qRgb(10 + block.Width, 20 + block.Height, 30));
        EXPECT_EQ(changes, 1);
    } else {
        EXPECT_TRUE(Ink(image).isNull());
        EXPECT_EQ(changes, 0);
    }
}

// The block of -3 by -3 has a positive area, so a check of the area alone would let it through;
// each side has to be positive.
INSTANTIATE_TEST_SUITE_P(Blocks, CanvasBitBlt,
                         testing::Values(BlockCase{3, 2, true}, BlockCase{1, 1, true},
                                         BlockCase{0, 2, false}, BlockCase{3, 0, false},
                                         BlockCase{-1, 2, false}, BlockCase{2, -5, false},
                                         BlockCase{-3, -3, false}));

TEST(Canvas, BitBltWithinTheSameImage)
{
    Source source(6, 1);
    TCanvas& canvas = source.Bitmap.Canvas();
    // Source and target overlap in columns 2 and 3. Copying pixel by pixel from the left would
    // overwrite them before they are read, and column 5 would get red 11 instead of the 13 that
    // column 3 held at first.
    canvas.BitBlt(2, 0, 4, 1, canvas, 0, 0);
    const QImage& image = source.Bitmap.Image();
    EXPECT_EQ(image.pixel(2, 0), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(5, 0), qRgb(13, 20, 30));
}

TEST(Canvas, ClipNarrowsAndIsRestoredAsItWas)
{
    QImage image = Blank(20, 20);
    TCanvas canvas(image, {});
    EXPECT_EQ(canvas.ClipBox(), QRect(0, 0, 20, 20));

    // Saved before any clipping, so this state means no clip at all rather than a clip of 20 by
    // 20; the end of the test depends on the difference.
    const TCanvas::TClipState unclipped = canvas.SaveClip();
    canvas.IntersectClipRect(QRect(5, 5, 10, 10));
    const TCanvas::TClipState narrowed = canvas.SaveClip();
    canvas.IntersectClipRect(QRect(-5, 8, 12, 30));
    // Columns 5 to 14 meet columns -5 to 6 in 5 and 6, and rows 5 to 14 meet rows 8 to 37 in 8 to
    // 14, which leaves 2 by 7 pixels.
    EXPECT_EQ(canvas.ClipBox(), QRect(5, 8, 2, 7));
    canvas.SetBrushColor(Qt::black);
    canvas.FillRect(QRect(0, 0, 20, 20));
    EXPECT_EQ(Ink(image), QRect(5, 8, 2, 7));

    canvas.RestoreClip(narrowed);
    EXPECT_EQ(canvas.ClipBox(), QRect(5, 5, 10, 10));

    // Without clipping again, the canvas reaches all of a target that has grown since.
    canvas.RestoreClip(unclipped);
    EXPECT_FALSE(canvas.Clipped());
    // The canvas keeps its reference to this variable, so a new image assigned to it becomes the
    // target at once.
    image = Blank(30, 30);
    EXPECT_EQ(canvas.ClipBox(), QRect(0, 0, 30, 30));
    canvas.FillRect(QRect(0, 0, 30, 30));
    EXPECT_EQ(Ink(image), QRect(0, 0, 30, 30));
}

TEST(Canvas, Frame3DDrawsNestedRingsAndShrinksTheRectangle)
{
    QImage image = Blank(8, 7);
    TCanvas canvas(image, {});
    const QRgb light = qRgb(200, 0, 0);
    const QRgb dark = qRgb(0, 0, 200);
    QRect rect(1, 1, 6, 5);

    canvas.Frame3D(rect, QColor(light), QColor(dark), 2);

    // Each of the two rings takes one pixel from every side: the width goes from 6 to 2, the
    // height from 5 to 1, and the corner from (1, 1) to (3, 3).
    EXPECT_EQ(rect, QRect(3, 3, 2, 1));
    // L is the light colour, D the dark one and a dot untouched paper. In both rings the dark
    // sides own the two shared corners, top right and bottom left.
    const char* expected[] = {
        "........", //
        ".LLLLLD.", //
        ".LLLLDD.", //
        ".LL..DD.", //
        ".LDDDDD.", //
        ".DDDDDD.", //
        "........", //
    };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 8; ++x) {
            const QRgb want = expected[y][x] == 'L' ? light : expected[y][x] == 'D' ? dark : Paper;
            EXPECT_EQ(image.pixel(x, y), want) << "at " << x << ", " << y;
        }

    // A width of zero must draw nothing and leave the rectangle as it was.
    QRect unchanged(1, 1, 6, 5);
    canvas.Frame3D(unchanged, Qt::black, Qt::black, 0);
    EXPECT_EQ(unchanged, QRect(1, 1, 6, 5));
    EXPECT_EQ(image.pixel(3, 3), Paper);
}

class CanvasTextAlignment : public testing::TestWithParam<unsigned>
{
};

TEST_P(CanvasTextAlignment, PlacesTheLineInTheRectangle)
{
    QImage image = Blank(120, 20);
    TCanvas canvas(image, {});
    canvas.SetFont(TestFont());
    // A clear brush leaves the ground behind the text alone, so Ink measures just the glyphs.
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    const QString text = QStringLiteral("HH");
    const int width = canvas.TextWidth(text);

    canvas.DrawText(text, QRect(10, 0, 100, 20), GetParam());

    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isNull());
    // The rectangle spans x = 10 up to 110. For a text 18 pixels wide the left edge would be 92
    // when aligned right, 51 when centred and 10 otherwise.
    const int expectedLeft = GetParam() & DT_RIGHT    ? 110 - width
                             : GetParam() & DT_CENTER ? (10 + 110 - width) / 2
                                                      : 10;
    // Glyphs keep a little bearing on each side of their advance.
    EXPECT_GE(ink.left(), expectedLeft);
    EXPECT_LE(ink.left(), expectedLeft + 3);
    EXPECT_LE(ink.right(), expectedLeft + width);
    EXPECT_LT(ink.top(), 12);
}

INSTANTIATE_TEST_SUITE_P(Flags, CanvasTextAlignment,
                         testing::Values(DT_LEFT | DT_EXPANDTABS | DT_VCENTER,
                                         DT_CENTER | DT_EXPANDTABS | DT_VCENTER,
                                         DT_RIGHT | DT_EXPANDTABS | DT_VCENTER));

TEST(Canvas, TabsExpandOnlyWhenAsked)
{
    const QFont font = TestFont();
    // Tab stops lie eight average character widths apart, so the expected place is derived from
    // the font and not written as a fixed number.
    const int tabStop = 8 * QFontMetrics(font).averageCharWidth();
    QImage expanded = Blank(200, 20);
    QImage plain = Blank(200, 20);
    // The braced list needs two pairs of one type, so the zero is written as 0u to match the
    // unsigned flag.
    for (auto [image, flags] : {std::pair{&expanded, DT_EXPANDTABS}, std::pair{&plain, 0u}}) {
        TCanvas canvas(*image, {});
        canvas.SetFont(font);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.DrawText(QStringLiteral("I\tI"), QRect(0, 0, 200, 20), flags);
    }
    // The second I starts at the first tab stop, with nothing drawn between.
    const QRect between(4, 0, tabStop - 4, 20);
    EXPECT_TRUE(Ink(expanded.copy(between)).isNull());
    EXPECT_FALSE(Ink(expanded.copy(QRect(tabStop, 0, 10, 20))).isNull());
    EXPECT_TRUE(Ink(plain.copy(QRect(tabStop, 0, 200 - tabStop, 20))).isNull());
}

TEST(Canvas, VerticalCentringNeedsSingleLine)
{
    const QFont font = TestFont();
    const int lineHeight = QFontMetrics(font).height();
    auto draw = [&](const QString& text, unsigned flags) {
        QImage image = Blank(60, 60);
        TCanvas canvas(image, {});
        canvas.SetFont(font);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.DrawText(text, QRect(0, 0, 60, 60), flags);
        return Ink(image);
    };

    // Without DT_SINGLELINE the centring flag has no effect, so the ink stays within the first
    // line at the top.
    const QRect top = draw(QStringLiteral("H"), DT_VCENTER);
    EXPECT_LT(top.bottom(), lineHeight);
    const QRect centred = draw(QStringLiteral("H"), DT_VCENTER | DT_SINGLELINE);
    // A centred line box runs from (60 - lineHeight) / 2 to (60 + lineHeight) / 2; with a line
    // height of 14 that is 23 to 37.
    EXPECT_GE(centred.top(), (60 - lineHeight) / 2);
    EXPECT_LT(centred.bottom(), (60 + lineHeight) / 2 + 1);
    // Without single-line, line feeds start new lines.
    const QRect twoLines = draw(QStringLiteral("H\nH"), DT_VCENTER);
    EXPECT_GE(twoLines.bottom(), lineHeight);
    EXPECT_LT(twoLines.bottom(), 2 * lineHeight);
}

TEST(Canvas, TextIsClippedToItsRectangleAndASolidBrushFillsBehindIt)
{
    QImage image = Blank(60, 30);
    TCanvas canvas(image, {});
    canvas.SetFont(TestFont());
    canvas.SetBrushColor(qRgb(0, 128, 0));
    // Five rows are too few for a line of this font, so both the text and the brush's fill have to
    // stop at row 4.
    canvas.DrawText(QStringLiteral("HHH"), QRect(0, 0, 60, 5), DT_LEFT);
    const QRect ink = Ink(image);
    EXPECT_EQ(ink.top(), 0);
    EXPECT_EQ(ink.bottom(), 4);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 128, 0));
}

TEST(Canvas, StretchDrawRepeatsPixelsWithoutBlending)
{
    TBitmap bitmap;
    QImage four(2, 2, QImage::Format_RGB32);
    four.setPixel(0, 0, qRgb(255, 0, 0));
    four.setPixel(1, 0, qRgb(0, 255, 0));
    four.setPixel(0, 1, qRgb(0, 0, 255));
    four.setPixel(1, 1, qRgb(0, 0, 0));
    bitmap.Assign(four);
    QImage image = Blank(8, 8);
    TCanvas canvas(image, {});

    canvas.StretchDraw(QRect(1, 1, 6, 6), bitmap);

    // Each source pixel becomes a block of 3 by 3: x = 1 to 3 shows column 0 and x = 4 to 6 column
    // 1. Smooth scaling would mix colours along the seams and fail here.
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x)
            EXPECT_EQ(image.pixel(x, y), four.pixel((x - 1) / 3, (y - 1) / 3)) << x << ", " << y;
    EXPECT_EQ(Ink(image), QRect(1, 1, 6, 6));
}

TEST(Canvas, CopyRectTakesAPartOfAnotherCanvas)
{
    Source source(10, 10);
    QImage image = Blank(10, 10);
    TCanvas canvas(image, {});
    // A part of 2 by 1 is doubled to 4 by 2. Columns 0 and 1 show source column 3 (red 13),
    // columns 2 and 3 show column 4 (red 14), all from source row 4 (green 24).
    canvas.CopyRect(QRect(0, 0, 4, 2), source.Bitmap.Canvas(), QRect(3, 4, 2, 1));
    EXPECT_EQ(Ink(image), QRect(0, 0, 4, 2));
    EXPECT_EQ(image.pixel(0, 1), qRgb(13, 24, 30));
    EXPECT_EQ(image.pixel(3, 0), qRgb(14, 24, 30));
}

TEST(Canvas, DrawKeepsTheTransparencyOfThePicture)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    QImage image = Blank(4, 1);
    TCanvas canvas(image, {});
    canvas.Draw(1, 0, picture);
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 0));
    // The second pixel is black with alpha 0, so the paper must show through; a copy that ignored
    // alpha would leave black.
    EXPECT_EQ(image.pixel(2, 0), Paper);
}
