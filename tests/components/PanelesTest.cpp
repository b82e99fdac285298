/*
 * Checks what a TPaneles tile draws and when it repaints. Most drawing tests paint a 70 x 70 tile
 * into an image through Render or a recording canvas, then compare single pixels or the whole area
 * with the gradient or fill expected there. TileBitmap is also called on its own to check its
 * blocks and its handling of the clipping. The last tests follow the link between a tile and a
 * TBitmapHolder: when it is registered, whether a change leads to a repaint, and what remains when
 * either side is destroyed first.
 */
#include "components/Paneles.h"
#include "components/BitmapHolder.h"
#include "tests/components/RecordingCanvas.h"
#include "tests/components/TestPictures.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolux;

namespace {

// Images are filled with this before painting, so a pixel that still has it was not drawn on.
constexpr QRgb Paper = qRgb(1, 2, 3);
// The tile's Color, expected wherever no picture, bevel or caption covers it.
constexpr QRgb Fill = qRgb(10, 200, 30);

// Erase and Paint each run one half of PaintTo alone; Repaint goes through the widget's own
// painting.
enum class Phase
{
    Erase,
    Paint,
    Repaint
};

void PrintTo(Phase phase, std::ostream* out)
{
    *out << (phase == Phase::Erase ? "Erase" : phase == Phase::Paint ? "Paint" : "Repaint");
}

// The tile rendered by one painting phase into a paper image of the given size, or by the
// widget's own repaint (both phases through paintEvent).
QImage Render(TPaneles& tile, Phase phase, QSize size = {})
{
    // The size argument plays no part here, since grab covers the widget's own area. The
    // conversion gives the same pixel format as the other branch, so that results can be compared
    // directly.
    if (phase == Phase::Repaint)
        return tile.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A default QSize is -1 x -1 and so not valid, which selects the tile's own size. A larger
    // size leaves room to see drawing outside the tile.
    QImage image(size.isValid() ? size : tile.size(), QImage::Format_RGB32);
    image.fill(Paper);
    TCanvas canvas(image, {});
    // Exactly one of the two flags is true here, so whatever the image shows came from that phase
    // alone.
    tile.PaintTo(canvas, phase == Phase::Erase, phase == Phase::Paint);
    return image;
}

// A 70 x 70 tile like the board's: no bevel, no caption.
std::unique_ptr<TPaneles> BoardTile()
{
    auto tile = std::make_unique<TPaneles>();
    tile->resize(70, 70);
    tile->setBevelOuter(TPanel::bvNone);
    tile->setColor(QColor(Fill));
    return tile;
}

// Where the picture of the given size and tint lies over the whole client area.
::testing::AssertionResult ShowsTiled(const QImage& image, QSize picture, int blue)
{
    // Only the 70 x 70 client area is compared, so the image must be at least that large and
    // anything beyond it is ignored. For a picture 30 wide, x = 65 must show column 65 % 30 = 5.
    // The result names the first pixel that differs.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x)
            if (image.pixel(x, y) != GradientPixel(x % picture.width(), y % picture.height(), blue))
                return ::testing::AssertionFailure() << "differs at " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowsFill(const QImage& image)
{
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x)
            if (image.pixel(x, y) != Fill)
                return ::testing::AssertionFailure() << "not filled at " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

// Counts the tile's repaints that an action brings about, once the widget is on screen.
class PaintCounter : public QObject
{
public:
    // The widget is held by reference and must outlive the counter. Showing it first matters,
    // because a hidden widget gets no paint events from an update.
    explicit PaintCounter(QWidget& widget) : FWidget(widget)
    {
        widget.show();
        // A constructor cannot use the ASSERT macros, which return from the function, so the
        // failure is recorded and the test goes on.
        if (!QTest::qWaitForWindowExposed(&widget))
            ADD_FAILURE() << "the tile's window was never shown";
        // The paints caused by showing the window are let through before the filter is installed.
        Settle();
        widget.installEventFilter(this);
    }

    int After(const std::function<void()>& action)
    {
        // Updates still pending from earlier steps are run off before the count is cleared, so
        // that they are not charged to this action. The second wait gives the action's own update
        // time to arrive. Qt may merge several updates into one paint, so tests check for zero or
        // more than zero, not for an exact number.
        Settle();
        Count = 0;
        action();
        Settle();
        return Count;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &FWidget && event->type() == QEvent::Paint)
            ++Count;
        // Returning false lets the event go on to the widget, which still paints itself.
        return false;
    }

private:
    // Windows delivers a widget's update on a timer of about one frame, so the events are run
    // for a few frames rather than just once.
    static void Settle()
    {
        // A local event loop blocks for about 50 ms while events keep being delivered; the timer
        // ends it even if nothing else happens.
        QEventLoop frames;
        QTimer::singleShot(50, &frames, &QEventLoop::quit);
        frames.exec();
    }

    QWidget& FWidget;
    int Count = 0;
};

} // namespace

// Runs each test body once per phase. Since Erase and Paint are also tried alone, either one must
// produce the complete picture, bevels and border without help from the other.
class TilePhases : public testing::TestWithParam<Phase>
{
};

TEST_P(TilePhases, SmallBitmapRepeatsFromTheTopLeftCornerInsideTheClientAreaOnly)
{
    auto tile = BoardTile();
    // The temporary gradient is destroyed at the end of this statement, so the tile has to have
    // copied it by then.
    tile->setBitmap(Gradient(30, 20, 5).get());

    // The image is larger than the tile on purpose. Columns start at 0, 30 and 60, and the last
    // would reach x = 90 if it were not cut at 70; rows start at 0, 20, 40 and 60, and the last
    // would reach 80.
    const QImage image = Render(*tile, GetParam(), QSize(100, 90));

    EXPECT_TRUE(ShowsTiled(image, QSize(30, 20), 5));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x >= 70 || y >= 70) {
                ASSERT_EQ(image.pixel(x, y), Paper) << "at " << x << ", " << y;
            }
}

TEST_P(TilePhases, OwnBitmapIsACopyOfTheCallers)
{
    auto tile = BoardTile();
    auto picture = Gradient(70, 70, 5);
    tile->setBitmap(picture.get());
    picture->Canvas().SetBrushColor(Qt::red);
    picture->Canvas().FillRect(QRect(0, 0, 70, 70));
    picture.reset();

    EXPECT_TRUE(ShowsTiled(Render(*tile, GetParam()), QSize(70, 70), 5));

    // Null takes the tile's own picture away. With no holder set either, only Color is left.
    tile->setBitmap(nullptr);
    EXPECT_TRUE(ShowsFill(Render(*tile, GetParam())));
}

TEST_P(TilePhases, OwnBitmapComesBeforeTheHoldersAndTheHoldersBeforeColor)
{
    auto tile = BoardTile();
    TBitmapHolder holder;
    EXPECT_TRUE(ShowsFill(Render(*tile, GetParam())));

    // A holder whose bitmap is empty does not count as a picture, so Color still shows.
    tile->setBitmapHolder(&holder);
    EXPECT_TRUE(ShowsFill(Render(*tile, GetParam())));

    // The two pictures differ in size and tint, so the pixels tell which one was drawn.
    holder.setBitmap(Gradient(35, 70, 8).get());
    EXPECT_TRUE(ShowsTiled(Render(*tile, GetParam()), QSize(35, 70), 8));

    tile->setBitmap(Gradient(70, 35, 5).get());
    EXPECT_TRUE(ShowsTiled(Render(*tile, GetParam()), QSize(70, 35), 5));
}

TEST_P(TilePhases, BevelsAndBorderFrameThePicture)
{
    auto tile = BoardTile();
    tile->setBitmap(Gradient(70, 70, 5).get());
    tile->setBevelOuter(TPanel::bvRaised);
    tile->setBevelWidth(2);
    tile->setBorderWidth(3);

    const QImage image = Render(*tile, GetParam());

    // The colours come from the tile's palette and not from constants, so the test holds under any
    // desktop theme.
    const QRgb light = tile->palette().color(QPalette::Light).rgb();
    const QRgb dark = tile->palette().color(QPalette::Dark).rgb();
    // With a bevel width of 2, rings 0 and 1 are bevel: light at the left and top, dark at the
    // right and bottom.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(image.pixel(i, 35), light) << "ring " << i;
        EXPECT_EQ(image.pixel(35, i), light) << "ring " << i;
        EXPECT_EQ(image.pixel(69 - i, 35), dark) << "ring " << i;
        EXPECT_EQ(image.pixel(35, 69 - i), dark) << "ring " << i;
    }
    // The border width of 3 adds rings 2, 3 and 4, which show Color and not the picture.
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(image.pixel(i, 35), Fill) << "ring " << i;
        EXPECT_EQ(image.pixel(69 - i, 35), Fill) << "ring " << i;
        EXPECT_EQ(image.pixel(35, 69 - i), Fill) << "ring " << i;
    }
    // The picture begins at ring 2 + 3 = 5 and ends at 69 - 5 = 64. Its origin stays at the tile's
    // corner, so pixel (5, 35) shows picture pixel (5, 35): the frame covers the picture's edge
    // and does not shift it.
    EXPECT_EQ(image.pixel(5, 35), GradientPixel(5, 35, 5));
    EXPECT_EQ(image.pixel(64, 64), GradientPixel(64, 64, 5));
}

INSTANTIATE_TEST_SUITE_P(Phases, TilePhases,
                         testing::Values(Phase::Erase, Phase::Paint, Phase::Repaint));

TEST(Paneles, TileBitmapClipsEveryBlockToTheRectangleAndLeavesTheCanvasUnclipped)
{
    auto picture = Gradient(30, 20, 5);
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(Paper);
    RecordingCanvas canvas(image);
    const QRect rect(10, 15, 70, 70);

    TileBitmap(canvas, rect, *picture);

    // Rows 0 to 85 div 20 + 1 = 5, columns 0 to 80 div 30 + 1 = 3.
    ASSERT_EQ(canvas.Blocks.size(), 6u * 4u);
    // Blocks are stored row by row, four to a row, so index 4 * row + column. The rectangle ends
    // at x = 80 and y = 85. Column 2 starts at 10 + 60 = 70 and keeps 80 - 70 = 10 pixels; column
    // 3 starts at 100 and gets 80 - 100 = -20. Row 3 starts at 15 + 60 = 75 with 10 pixels left,
    // and row 5 at 115 gets 85 - 115 = -30.
    EXPECT_EQ(canvas.Blocks[0], (RecordingCanvas::Block{10, 15, 30, 20}));
    EXPECT_EQ(canvas.Blocks[2], (RecordingCanvas::Block{70, 15, 10, 20}));
    EXPECT_EQ(canvas.Blocks[3], (RecordingCanvas::Block{100, 15, -20, 20}));
    EXPECT_EQ(canvas.Blocks[4 * 3], (RecordingCanvas::Block{10, 75, 30, 10}));
    EXPECT_EQ(canvas.Blocks[4 * 5 + 1], (RecordingCanvas::Block{40, 115, 30, -30}));
    // The clip must be in force during each copy, not only before the first one.
    for (const QRect& clip : canvas.ClipsAtCopy)
        EXPECT_EQ(clip, rect);
    EXPECT_FALSE(canvas.Clipped());

    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want =
                rect.contains(x, y) ? GradientPixel((x - 10) % 30, (y - 15) % 20, 5) : Paper;
            ASSERT_EQ(image.pixel(x, y), want) << "at " << x << ", " << y;
        }
}

// The clipping is given back as it was found: none, so that a bitmap that grows afterwards is
// drawn on whole, or the caller's own rectangle.
TEST(Paneles, TileBitmapRestoresTheClippingItFound)
{
    const auto picture = Gradient(30, 20, 5);
    TBitmap unclipped;
    unclipped.SetSize(70, 70);
    TileBitmap(unclipped.Canvas(), QRect(0, 0, 70, 70), *picture);
    // The bitmap grows after the tiling. A clip of 70 x 70 left behind would keep the fill below
    // away from (139, 99), the last pixel of the new size.
    unclipped.SetSize(140, 100);
    unclipped.Canvas().SetBrushColor(QColor(Fill));
    unclipped.Canvas().FillRect(QRect(0, 0, 140, 100));
    EXPECT_EQ(unclipped.Image().pixel(139, 99), Fill);

    TBitmap clipped;
    clipped.SetSize(70, 70);
    // The caller's clip is smaller than the tiled rectangle, so a TileBitmap that left its own
    // clip or none at all would give a different ClipBox.
    clipped.Canvas().IntersectClipRect(QRect(5, 5, 40, 40));
    TileBitmap(clipped.Canvas(), QRect(0, 0, 70, 70), *picture);
    EXPECT_EQ(clipped.Canvas().ClipBox(), QRect(5, 5, 40, 40));
}

TEST(Paneles, NewTileFillsColorThenBevelsAndCaption)
{
    TPaneles tile;
    tile.resize(70, 70);
    tile.setColor(QColor(Fill));
    tile.setCaption(QStringLiteral("W"));
    QImage image(70, 70, QImage::Format_RGB32);
    image.fill(Paper);
    RecordingCanvas canvas(image);

    tile.PaintTo(canvas);

    // Neither bevel nor alignment is set in this test, so these pixels check the defaults: a
    // raised bevel that has already ended at (5, 5).
    EXPECT_EQ(image.pixel(0, 35), tile.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(69, 35), tile.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(5, 5), Fill);
    ASSERT_EQ(canvas.Texts.size(), 1u);
    EXPECT_EQ(canvas.Texts[0].Caption, QStringLiteral("W"));
    // Smoothed glyph edges can blend with the fill, so the test asks only for some pixels in the
    // pure text colour.
    const QColor ink = tile.palette().color(QPalette::WindowText);
    int inked = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x)
            inked += image.pixel(x, y) == ink.rgb();
    EXPECT_GT(inked, 0);
}

struct BevelCase
{
    TPanel::TBevelCut Cut;
    // True where the dark colour is expected at the left and top instead of the light one.
    bool Swapped;
};

void PrintTo(const BevelCase& bevel, std::ostream* out)
{
    *out << int(bevel.Cut);
}

class TileBevels : public testing::TestWithParam<BevelCase>
{
};

TEST_P(TileBevels, LoweredSwapsTheColoursAndSpaceLooksRaised)
{
    auto tile = BoardTile();
    tile->setBitmap(Gradient(70, 70, 5).get());
    tile->setBevelOuter(GetParam().Cut);

    const QImage image = Render(*tile, Phase::Paint);

    QRgb topLeft = tile->palette().color(QPalette::Light).rgb();
    QRgb bottomRight = tile->palette().color(QPalette::Dark).rgb();
    if (GetParam().Swapped)
        std::swap(topLeft, bottomRight);
    EXPECT_EQ(image.pixel(0, 30), topLeft);
    EXPECT_EQ(image.pixel(30, 0), topLeft);
    EXPECT_EQ(image.pixel(69, 30), bottomRight);
    EXPECT_EQ(image.pixel(30, 69), bottomRight);
    // The bevel width is left at its default, and the picture must already show at ring 1, so that
    // default is a single pixel.
    EXPECT_EQ(image.pixel(1, 30), GradientPixel(1, 30, 5));
}

INSTANTIATE_TEST_SUITE_P(Cuts, TileBevels,
                         testing::Values(BevelCase{TPanel::bvRaised, false},
                                         BevelCase{TPanel::bvLowered, true},
                                         BevelCase{TPanel::bvSpace, false}));

struct CaptionCase
{
    TPanel::TAlignment Alignment;
    // The value expected to reach the canvas's text call. The three cases differ only in what is
    // added to 0x44: nothing for left, 1 for centre, 2 for right.
    unsigned Flags;
};

void PrintTo(const CaptionCase& caption, std::ostream* out)
{
    *out << "0x" << std::hex << caption.Flags;
}

class TileCaption : public testing::TestWithParam<CaptionCase>
{
};

TEST_P(TileCaption, RectangleIsOneLineCentredAcrossTheFullWidth)
{
    // A font whose lines are 13 pixels high.
    QFont font(QStringLiteral("DejaVu Sans"));
    // Line height depends on the installed font, so pixel sizes from 6 to 29 are tried until one
    // gives 13. The assertion below stops the test if none does, since the expected rectangle
    // relies on that height.
    for (int size = 6; size < 30 && QFontMetrics(font).height() != 13; ++size)
        font.setPixelSize(size);
    ASSERT_EQ(QFontMetrics(font).height(), 13);
    auto tile = BoardTile();
    tile->setBitmap(Gradient(70, 70, 5).get());
    tile->setBevelOuter(TPanel::bvRaised);
    tile->setBorderWidth(2);
    tile->setFont(font);
    tile->setAlignment(GetParam().Alignment);
    tile->setCaption(QStringLiteral("A\tB"));
    // The image is not filled first because only the recorded text calls are examined.
    QImage image(70, 70, QImage::Format_RGB32);
    RecordingCanvas canvas(image);

    tile->PaintTo(canvas);

    ASSERT_EQ(canvas.Texts.size(), 1u);
    // The top is (70 - 13) / 2 = 28, rounded down. The rectangle keeps the full width of 70
    // although a bevel and a border of 2 are set, and the tab in the caption must arrive
    // unchanged.
    EXPECT_EQ(canvas.Texts[0].Rect, QRect(0, 28, 70, 13));
    EXPECT_EQ(canvas.Texts[0].Flags, GetParam().Flags);
    EXPECT_EQ(canvas.Texts[0].Caption, QStringLiteral("A\tB"));
}

INSTANTIATE_TEST_SUITE_P(Alignments, TileCaption,
                         testing::Values(CaptionCase{TPanel::taLeftJustify, 0x44},
                                         CaptionCase{TPanel::taCenter, 0x45},
                                         CaptionCase{TPanel::taRightJustify, 0x46}));

TEST(Paneles, LinkedTileRepaintsOnHolderChangesOnlyWhileItsLinkIsRegistered)
{
    auto tile = BoardTile();
    TBitmapHolder holder;
    holder.setBitmap(Gradient(70, 70, 8).get());
    PaintCounter paints(*tile);
    // Filling one pixel through the holder's canvas is enough to notify its links, and so to
    // repaint a tile that is registered.
    const auto changeHolder = [&] { holder.Bitmap()->Canvas().FillRect(QRect(0, 0, 1, 1)); };

    EXPECT_GT(paints.After([&] { tile->setBitmapHolder(&holder); }), 0);
    EXPECT_EQ(holder.Links().size(), 1);
    EXPECT_GT(paints.After(changeHolder), 0);

    // An empty bitmap object still counts as a bitmap: the link goes, the picture stays.
    TBitmap empty;
    tile->setBitmap(&empty);
    EXPECT_TRUE(holder.Links().isEmpty());
    // The tile's empty bitmap ends the registration but is passed over when drawing, so the
    // holder's picture still shows. It has the tile's size, which lets whole images be compared.
    EXPECT_EQ(Render(*tile, Phase::Paint),
              holder.Bitmap()->Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(paints.After(changeHolder), 0);

    // Clearing the tile's bitmap registers the link again, and doing it twice must not list it
    // twice.
    tile->setBitmap(nullptr);
    tile->setBitmap(nullptr);
    EXPECT_EQ(holder.Links().size(), 1);
    EXPECT_GT(paints.After(changeHolder), 0);

    tile->setBitmap(&empty);
    // Setting the holder registers the link even though the tile still has a bitmap object of its
    // own, so the later of the two calls decides.
    tile->setBitmapHolder(&holder);
    EXPECT_EQ(holder.Links().size(), 1);
    EXPECT_GT(paints.After(changeHolder), 0);
}

TEST(Paneles, DestroyedHolderIsDroppedAndTheTileFallsBackToItsOwnPictureOrColor)
{
    auto tile = BoardTile();
    auto holder = std::make_unique<TBitmapHolder>();
    holder->setBitmap(Gradient(70, 70, 8).get());
    tile->setBitmapHolder(holder.get());

    // The tile outlives the holder and must forget it, or the next painting would read a destroyed
    // object.
    holder.reset();

    EXPECT_EQ(tile->BitmapHolder(), nullptr);
    EXPECT_TRUE(ShowsFill(Render(*tile, Phase::Paint)));
    tile->setBitmap(Gradient(70, 70, 5).get());
    EXPECT_TRUE(ShowsTiled(Render(*tile, Phase::Erase), QSize(70, 70), 5));
}

TEST(Paneles, NoticeOfAReplacedHolderChangesNothing)
{
    auto tile = BoardTile();
    auto first = std::make_unique<TBitmapHolder>();
    TBitmapHolder second;
    tile->setBitmapHolder(first.get());
    // Changing holders has to take the link off the first one, so that its changes no longer reach
    // the tile.
    tile->setBitmapHolder(&second);
    EXPECT_TRUE(first->Links().isEmpty());

    // The tile has already moved on to second, so the end of first must neither clear the tile's
    // pointer nor unregister it from second.
    first.reset();

    EXPECT_EQ(tile->BitmapHolder(), &second);
    EXPECT_EQ(second.Links().size(), 1);
}

TEST(Paneles, DestroyedTileLeavesTheHolderWithoutItsLink)
{
    TBitmapHolder holder;
    auto tile = BoardTile();
    tile->setBitmapHolder(&holder);
    // The tile goes first this time. A link left in the list would make the holder's next change
    // call into a destroyed object.
    tile.reset();
    EXPECT_TRUE(holder.Links().isEmpty());
}
