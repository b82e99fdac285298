/*
 * Checks that TBitmapHolder keeps its own copy of a picture, passes changes on to its registered
 * links and tiles the picture over a rectangle. The fixture's three links append to one shared
 * list of calls, which tests compare with a list built by Round, so that number, order and sender
 * are checked together. The tiling test compares the recorded block copies as well as the pixels,
 * because a block of zero or negative size cannot be seen in the image.
 */
#include "components/BitmapHolder.h"
#include "tests/components/RecordingCanvas.h"
#include "tests/components/TestPictures.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace tavolux;

namespace {

struct Call
{
    std::string Link;
    QObject* Sender;
    // EXPECT_EQ compares two lists of calls through this operator, so both the name and the sender
    // have to match.
    bool operator==(const Call&) const = default;
};

void PrintTo(const Call& call, std::ostream* out)
{
    *out << call.Link << " from " << call.Sender;
}

// Links A, B and C that log each call of their handler.
class HolderWithLinks : public testing::Test
{
protected:
    HolderWithLinks()
    {
        for (auto [link, name] : {std::pair{&A, "A"}, std::pair{&B, "B"}, std::pair{&C, "C"}}) {
            // The handler needs its own copy of the name because it outlives the loop variables.
            // Capturing this is enough for Calls, since the links are members of the same fixture.
            link->OnChange = [this, name = std::string(name)](QObject* sender) {
                Calls.push_back({name, sender});
            };
            Holder->AddLink(link);
        }
    }

    std::vector<Call> Round(std::initializer_list<const char*> names) const
    {
        // The expected sender is read from Holder at the time of the call, so build the list while
        // the holder still exists; after a reset it would be null.
        std::vector<Call> calls;
        for (const char* name : names)
            calls.push_back({name, Holder.get()});
        return calls;
    }

    // Declared before the holder, so that they outlive it.
    TLinkChange A, B, C;
    std::unique_ptr<TBitmapHolder> Holder = std::make_unique<TBitmapHolder>();
    std::vector<Call> Calls;
};

} // namespace

TEST(BitmapHolder, NewHolderHasAnEmptyBitmapObject)
{
    TBitmapHolder holder;
    ASSERT_NE(holder.Bitmap(), nullptr);
    EXPECT_TRUE(holder.Bitmap()->Empty());
    EXPECT_TRUE(holder.IsEmpty());
    EXPECT_TRUE(holder.Links().isEmpty());
}

TEST_F(HolderWithLinks, EveryWriteCallsEachLinkTwiceInOrderWithTheHolderAsSender)
{
    auto picture = Gradient(4, 3, 7);
    Holder->setBitmap(picture.get());
    EXPECT_FALSE(Holder->IsEmpty());
    // One write gives two complete rounds, A B C A B C, and not two calls in a row for each link.
    // Writing null below counts as a write too.
    EXPECT_EQ(Calls, Round({"A", "B", "C", "A", "B", "C"}));

    Calls.clear();
    Holder->setBitmap(nullptr);
    EXPECT_TRUE(Holder->IsEmpty());
    EXPECT_EQ(Calls, Round({"A", "B", "C", "A", "B", "C"}));
}

TEST_F(HolderWithLinks, WriteCopiesTheCallersBitmap)
{
    auto picture = Gradient(4, 3, 7);
    Holder->setBitmap(picture.get());
    EXPECT_NE(Holder->Bitmap(), picture.get());
    // The source is painted over and then destroyed, so a holder that had only kept the pointer
    // would fail below. Pixel (3, 2) is the last one of the 4 x 3 picture.
    picture->Canvas().SetBrushColor(Qt::red);
    picture->Canvas().FillRect(QRect(0, 0, 4, 3));
    picture.reset();
    EXPECT_EQ(Holder->Bitmap()->Image().pixel(3, 2), GradientPixel(3, 2, 7));
}

TEST_F(HolderWithLinks, ChangesOfTheBitmapItselfReachEveryLinkOnce)
{
    // A change made directly through Bitmap() gives a single round, where setBitmap gives two.
    Holder->Bitmap()->SetSize(5, 5);
    EXPECT_EQ(Calls, Round({"A", "B", "C"}));
    Calls.clear();
    Holder->Bitmap()->Canvas().FillRect(QRect(0, 0, 2, 2));
    EXPECT_EQ(Calls, Round({"A", "B", "C"}));
}

TEST_F(HolderWithLinks, RemovingTheMiddleLinkKeepsTheOthersInOrder)
{
    Holder->RemoveLink(&B);
    EXPECT_EQ(B.Holder, nullptr);
    EXPECT_EQ(Holder->Links(), (QList<TLinkChange*>{&A, &C}));

    Holder->Bitmap()->SetSize(1, 1);
    EXPECT_EQ(Calls, Round({"A", "C"}));

    // A link that is not listed is left alone, its Holder included.
    TBitmapHolder other;
    // B now points at a holder that does not list it. If RemoveLink cleared the pointer without
    // first finding the link in its own list, this value would be lost.
    B.Holder = &other;
    Holder->RemoveLink(&B);
    EXPECT_EQ(B.Holder, &other);
    EXPECT_EQ(Holder->Links().size(), 2);
    // B lives on in the fixture after other is gone, and a link unregisters itself when destroyed.
    // It must not be left pointing at a dead holder, and other cannot clear the pointer because it
    // does not list B.
    B.Holder = nullptr;
}

TEST_F(HolderWithLinks, DestroyedLinkUnregistersItself)
{
    auto extra = std::make_unique<TLinkChange>();
    bool heard = false;
    extra->OnChange = [&](QObject*) { heard = true; };
    Holder->AddLink(extra.get());
    // The holder is still alive here, so the link has to leave its list; otherwise the SetSize
    // below would call through a dangling pointer.
    extra.reset();

    EXPECT_EQ(Holder->Links(), (QList<TLinkChange*>{&A, &B, &C}));
    Holder->Bitmap()->SetSize(1, 1);
    EXPECT_FALSE(heard);
    EXPECT_EQ(Calls, Round({"A", "B", "C"}));
}

TEST_F(HolderWithLinks, DestroyedHolderLeavesEveryLinkUnregisteredWithoutCallingThem)
{
    // Here the links outlive the holder. Their pointers must be cleared, or each link would reach
    // into a destroyed holder when it unregisters itself later.
    Holder.reset();
    EXPECT_EQ(A.Holder, nullptr);
    EXPECT_EQ(B.Holder, nullptr);
    EXPECT_EQ(C.Holder, nullptr);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(HolderWithLinks, AddLinkKeepsEachLinkListedOnceWithOneHolder)
{
    // Adding a link that is already listed moves it to the end: A, B, C becomes B, C, A.
    Holder->AddLink(&A);
    EXPECT_EQ(Holder->Links(), (QList<TLinkChange*>{&B, &C, &A}));

    TBitmapHolder other;
    // Registering B elsewhere takes it off the first holder's list without a call of RemoveLink.
    other.AddLink(&B);
    EXPECT_EQ(B.Holder, &other);
    EXPECT_EQ(Holder->Links(), (QList<TLinkChange*>{&C, &A}));
    EXPECT_EQ(other.Links(), QList<TLinkChange*>{&B});
    other.RemoveLink(&B);
}

TEST(BitmapHolder, LinksWithoutAHandlerArePassedOverAndChangeBindsLate)
{
    class CountingLink : public TLinkChange
    {
    public:
        // Overriding Change bypasses OnChange, so Count rises only if the holder calls the virtual
        // method and not the handler itself.
        void Change() override { ++Count; }
        int Count = 0;
    };
    TLinkChange silent;
    CountingLink counting;
    TBitmapHolder holder;
    // The link without a handler comes first, so the round has to get past it to reach the
    // counting one.
    holder.AddLink(&silent);
    holder.AddLink(&counting);

    auto picture = Gradient(2, 2, 0);
    holder.setBitmap(picture.get());

    EXPECT_EQ(counting.Count, 2);
    holder.RemoveLink(&silent);
    holder.RemoveLink(&counting);
}

// One grid: the rectangle to cover, the picture's size and the blocks expected in copying order,
// empty ones included. A block is left, top, width and height.
struct TilingCase
{
    QRect Rect;
    QSize BitmapSize;
    std::vector<RecordingCanvas::Block> Blocks;
};

void PrintTo(const TilingCase& tiling, std::ostream* out)
{
    *out << tiling.BitmapSize.width() << "x" << tiling.BitmapSize.height() << "_over_"
         << tiling.Rect.x() << "_" << tiling.Rect.y() << "_" << tiling.Rect.width() << "x"
         << tiling.Rect.height();
}

class HolderDrawTiled : public testing::TestWithParam<TilingCase>
{
};

TEST_P(HolderDrawTiled, CopiesTheGridFromTheTopLeftCornerAndCoversExactlyTheRectangle)
{
    const TilingCase& tiling = GetParam();
    TBitmapHolder holder;
    auto picture = Gradient(tiling.BitmapSize.width(), tiling.BitmapSize.height(), 9);
    holder.setBitmap(picture.get());
    // Pixels outside the rectangle must keep this colour, which shows that nothing was drawn
    // beyond it.
    constexpr QRgb Paper = qRgb(1, 2, 3);
    QImage image(160, 100, QImage::Format_RGB32);
    image.fill(Paper);
    RecordingCanvas canvas(image);

    holder.DrawTiled(tiling.Rect, canvas);

    EXPECT_EQ(canvas.Blocks, tiling.Blocks);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The pattern starts at the rectangle's corner, not the canvas's: with the rectangle
            // at x = 30 and a picture 40 wide, canvas x = 75 shows picture column (75 - 30) % 40 =
            // 5.
            const QRgb want = tiling.Rect.contains(x, y)
                                  ? GradientPixel((x - tiling.Rect.x()) % picture->Width(),
                                                  (y - tiling.Rect.y()) % picture->Height(), 9)
                                  : Paper;
            ASSERT_EQ(image.pixel(x, y), want) << "at " << x << ", " << y;
        }
}

// The last column index is the right edge div the picture width, plus 1; rows use the bottom edge
// likewise. In the first case 100 / 40 + 1 = 3 and 50 / 30 + 1 = 2, so 4 columns by 3 rows. A
// block is as wide as the picture or as what remains up to the right edge, whichever is less: 20
// at x = 80, -20 at x = 120. In the second case the right edge is 80, so 80 / 40 + 1 = 3 gives
// four columns, where the width of 50 would give three.
INSTANTIATE_TEST_SUITE_P(
    Grids, HolderDrawTiled,
    testing::Values(
        // Rows outer, columns inner; the last row and column come out empty.
        TilingCase{QRect(0, 0, 100, 50),
                   QSize(40, 30),
                   {{0, 0, 40, 30},
                    {40, 0, 40, 30},
                    {80, 0, 20, 30},
                    {120, 0, -20, 30},
                    {0, 30, 40, 20},
                    {40, 30, 40, 20},
                    {80, 30, 20, 20},
                    {120, 30, -20, 20},
                    {0, 60, 40, -10},
                    {40, 60, 40, -10},
                    {80, 60, 20, -10},
                    {120, 60, -20, -10}}},
        // Columns are counted from the right edge, not the width: the surplus ones are empty.
        TilingCase{QRect(30, 0, 50, 20),
                   QSize(40, 30),
                   {{30, 0, 40, 20},
                    {70, 0, 10, 20},
                    {110, 0, -30, 20},
                    {150, 0, -70, 20},
                    {30, 30, 40, -10},
                    {70, 30, 10, -10},
                    {110, 30, -30, -10},
                    {150, 30, -70, -10}}},
        TilingCase{QRect(0, 0, 70, 70),
                   QSize(70, 70),
                   {{0, 0, 70, 70},
                    {70, 0, 0, 70},
                    {140, 0, -70, 70},
                    {0, 70, 70, 0},
                    {70, 70, 0, 0},
                    {140, 70, -70, 0},
                    {0, 140, 70, -70},
                    {70, 140, 0, -70},
                    {140, 140, -70, -70}}}));
