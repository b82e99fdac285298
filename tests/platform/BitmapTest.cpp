/*
 * Resizes, assigns, converts and draws on bitmaps, then reads single pixels, the format and the
 * number of change signals to see what each step did. Many pictures come from Gradient, whose
 * colours encode the position, so a shifted or lost pixel shows up as a wrong number. The last two
 * tests do the same work on two bitmaps, one with separate resize and draw calls and one with
 * SetSizeAndDraw, and expect the same picture from both.
 */
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

using namespace tavolux;

namespace {

// Every pixel different, so a test sees where each one ended up.
QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // qRgb keeps the low eight bits of each part, so the pixels differ only up to 64 columns and
    // 64 rows: x = 64 gives 256, which wraps to 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, 100));
    return image;
}

} // namespace

TEST(Bitmap, NewBitmapIsEmpty)
{
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_TRUE(bitmap.Image().isNull());
}

TEST(Bitmap, GrowsOneSideAtATimeAndKeepsTopLeftPixels)
{
    TBitmap bitmap;
    int changes = 0;
    QObject::connect(&bitmap, &TBitmap::OnChange, [&](QObject* sender) {
        EXPECT_EQ(sender, &bitmap);
        ++changes;
    });

    // A bitmap of 10 by 0 has no pixels and still counts as empty, but it must remember the width
    // until the height arrives.
    bitmap.SetWidth(10);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 10);
    bitmap.SetHeight(8);
    EXPECT_FALSE(bitmap.Empty());
    EXPECT_EQ(changes, 2);

    // Assign, the wider width and the smaller height announce one change each, which takes the
    // count from 2 to 5.
    bitmap.Assign(Gradient(10, 8));
    bitmap.SetWidth(12);
    EXPECT_EQ(bitmap.Image().size(), QSize(12, 8));
    // (9, 7) was the last pixel of the gradient: 9 * 4 = 36 and 7 * 4 = 28. Column 11 is new and
    // must be white.
    EXPECT_EQ(bitmap.Image().pixel(9, 7), qRgb(36, 28, 100));
    EXPECT_EQ(bitmap.Image().pixel(11, 7), qRgb(255, 255, 255));
    bitmap.SetHeight(3);
    EXPECT_EQ(bitmap.Image().size(), QSize(12, 3));
    EXPECT_EQ(bitmap.Image().pixel(5, 2), qRgb(20, 8, 100));
    EXPECT_EQ(changes, 5);
}

TEST(Bitmap, AssignCopiesAndLaterChangesOfTheSourceStayThere)
{
    auto source = std::make_unique<TBitmap>();
    source->Assign(Gradient(6, 5));
    source->SetPixelFormat24();
    TBitmap copy;
    int changes = 0;
    QObject::connect(&copy, &TBitmap::OnChange, [&] { ++changes; });

    copy.Assign(source.get());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(copy.Image().format(), QImage::Format_RGB888);

    // The source is painted over and then destroyed, so a copy that still shared its pixels would
    // show red or read freed memory instead of (3 * 4, 2 * 4, 100).
    source->Canvas().SetBrushColor(Qt::red);
    source->Canvas().FillRect(QRect(0, 0, 6, 5));
    source.reset();
    EXPECT_EQ(copy.Image().pixel(3, 2), qRgb(12, 8, 100));

    copy.Assign(static_cast<const TBitmap*>(nullptr));
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(changes, 2);
}

TEST(Bitmap, PixelFormat24KeepsSizeAndPixels)
{
    TBitmap bitmap;
    bitmap.Assign(Gradient(7, 3));
    bitmap.SetPixelFormat24();
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB888);
    EXPECT_EQ(bitmap.Image().size(), QSize(7, 3));
    EXPECT_EQ(bitmap.Image().pixel(6, 2), qRgb(24, 8, 100));
    // The format stays when the bitmap is resized later.
    bitmap.SetWidth(9);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB888);
}

TEST(Bitmap, DrawingOnItsCanvasAnnouncesTheChange)
{
    TBitmap bitmap;
    // Sized before the handler is connected, so the count holds the drawing alone; setting the
    // brush colour must not add to it.
    bitmap.SetSize(4, 4);
    int changes = 0;
    QObject::connect(&bitmap, &TBitmap::OnChange, [&] { ++changes; });
    bitmap.Canvas().SetBrushColor(Qt::blue);
    bitmap.Canvas().FillRect(QRect(1, 1, 2, 2));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bitmap.Image().pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(bitmap.Image().pixel(0, 0), qRgb(255, 255, 255));
}

TEST(Bitmap, PaletteImagesBecomeDrawable)
{
    QImage indexed(3, 3, QImage::Format_Indexed8);
    // QPainter can't paint on an indexed image, so the bitmap has to convert it. The pixel that
    // isn't drawn on must keep the colour its index stood for.
    indexed.setColorTable({qRgb(1, 2, 3)});
    indexed.fill(0);
    TBitmap bitmap;
    bitmap.Assign(indexed);
    bitmap.Canvas().SetBrushColor(Qt::green);
    bitmap.Canvas().FillRect(QRect(0, 0, 1, 1));
    EXPECT_EQ(bitmap.Image().pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(bitmap.Image().pixel(2, 2), qRgb(1, 2, 3));
}

TEST(Bitmap, SetSizeAndDrawGivesWhatResizingAndDrawingGive)
{
    QImage translucent = Gradient(6, 4).convertToFormat(QImage::Format_ARGB32);
    // A fully transparent pixel and a half transparent one, where the result depends on what the
    // bitmap held before.
    translucent.setPixel(1, 1, qRgba(255, 0, 0, 0));
    translucent.setPixel(2, 1, qRgba(0, 0, 255, 128));
    QImage indexed(6, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    indexed.fill(0);
    // For an indexed image setPixel takes an index into the colour table, here 1 for (200, 100,
    // 50).
    indexed.setPixel(5, 3, 1);
    const struct
    {
        const char* name;
        QImage picture;
        QSize size;
    } cases[] = {
        {"opaque, 24 bits", Gradient(6, 4).convertToFormat(QImage::Format_RGB888), {6, 4}},
        {"opaque, 32 bits", Gradient(6, 4), {6, 4}},
        {"translucent", translucent, {6, 4}},
        {"palette", indexed, {6, 4}},
        {"no width", QImage(), {0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier content, which only the translucent pixels let through.
        TBitmap expected;
        expected.Assign(Gradient(3, 3).mirrored());
        expected.SetPixelFormat24();
        TBitmap actual;
        actual.Assign(&expected);

        expected.SetWidth(c.size.width());
        expected.SetHeight(c.size.height());
        expected.Canvas().Draw(0, 0, c.picture);
        actual.SetSizeAndDraw(c.size, c.picture);

        EXPECT_EQ(actual.Width(), expected.Width());
        EXPECT_EQ(actual.Height(), expected.Height());
        // Both are brought to one format first, so the comparison is about the pixels and not
        // about the format each way of drawing leaves behind.
        EXPECT_EQ(actual.Image().convertToFormat(QImage::Format_RGB32),
                  expected.Image().convertToFormat(QImage::Format_RGB32));
        // Pixels that the bitmap makes itself keep its own format.
        actual.SetSize(8, 8);
        EXPECT_EQ(actual.Image().format(), QImage::Format_RGB888);
    }
}

TEST(Bitmap, SetSizeAndDrawKeepsToTheClipBox)
{
    TBitmap expected;
    expected.SetSize(6, 4);
    expected.Canvas().IntersectClipRect(QRect(0, 0, 3, 4));
    TBitmap actual;
    actual.SetSize(6, 4);
    actual.Canvas().IntersectClipRect(QRect(0, 0, 3, 4));

    expected.SetWidth(6);
    expected.SetHeight(4);
    expected.Canvas().Draw(0, 0, Gradient(6, 4));
    actual.SetSizeAndDraw({6, 4}, Gradient(6, 4));
    // The gradient has (20, 0, 100) here, but column 5 lies to the right of the clip box, which
    // ends at column 2, so the white must stay.
    EXPECT_EQ(actual.Image().pixel(5, 0), qRgb(255, 255, 255));
    EXPECT_EQ(actual.Image().convertToFormat(QImage::Format_RGB32),
              expected.Image().convertToFormat(QImage::Format_RGB32));
}
