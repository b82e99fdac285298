/*
 * Checks the arithmetic that fits a picture to the 280-pixel square. ScaledPictureSize brings the
 * shorter side to 280, and SquareCropRect takes the centred square out of its result. A side too
 * long for 32 bits comes back as an empty optional, whereas a zero side throws PictureError.
 */
#include "ui/LoadGeometry.h"
#include "imaging/core/PictureError.h"

#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

struct GeometryCase
{
    QSize picture;
    QSize scaled;
    QPoint squareOrigin;
};

class LoadGeometryTest : public testing::TestWithParam<GeometryCase>
{
};

// Both steps round down: 640 x 480 gives a width of 640 * 280 / 480 = 373.3, so 373, and a left
// edge of (373 - 280) / 2 = 46.5, so 46.
TEST_P(LoadGeometryTest, ScalesTheShorterSideTo280AndCropsTheCentredSquare)
{
    const GeometryCase& c = GetParam();
    const std::optional<QSize> scaled = ScaledPictureSize(c.picture.width(), c.picture.height());
    ASSERT_TRUE(scaled);
    EXPECT_EQ(*scaled, c.scaled);
    EXPECT_EQ(SquareCropRect(*scaled), QRect(c.squareOrigin, QSize(280, 280)));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, LoadGeometryTest,
    testing::Values(GeometryCase{{640, 480}, {373, 280}, {46, 0}},
                    GeometryCase{{480, 640}, {280, 373}, {0, 46}},
                    GeometryCase{{1920, 1080}, {497, 280}, {108, 0}},
                    // The odd extra column is left out on the right: columns 140 ... 419.
                    GeometryCase{{561, 280}, {561, 280}, {140, 0}},
                    // 236 / 140 is not exact in extended precision, and the product truncates.
                    GeometryCase{{236, 140}, {471, 280}, {95, 0}},
                    GeometryCase{{1000, 1001}, {280, 280}, {0, 0}},
                    GeometryCase{{32, 32}, {280, 280}, {0, 0}},
                    GeometryCase{{6000, 4000}, {420, 280}, {70, 0}},
                    GeometryCase{{1, 1}, {280, 280}, {0, 0}}));

// The last case is only just too large: 100,000,000 * 280 / 13 is 2,153,846,153, above the limit
// of 2,147,483,647.
TEST(LoadGeometry, ASideBeyond32BitsIsNoScaling)
{
    // In 32 bits these wrap round: 10,000,000 * 280 to a negative height, 15,339,169 * 280 to 24,
    // which would make a 6-pixel-wide strip 4 pixels high.
    const QSize cases[] = {{1, 10'000'000}, {6, 15'339'169}, {15'339'169, 1}, {100'000'000, 13}};
    for (const QSize& picture : cases)
        EXPECT_FALSE(ScaledPictureSize(picture.width(), picture.height()))
            << picture.width() << " x " << picture.height();
    // The largest sizes that still fit.
    EXPECT_EQ(ScaledPictureSize(1, 7'669'584), QSize(280, 2'147'483'520));
    // One pixel more, 7,669,585 * 280 = 2,147,483,800, would pass the limit.
    EXPECT_EQ(ScaledPictureSize(7'669'584, 1), QSize(2'147'483'520, 280));
}

TEST(LoadGeometry, ZeroSidesGiveTheFloatingPointErrors)
{
    // 0 / 0 is the invalid operation; a non-zero side over zero is the division by zero.
    const struct
    {
        int width;
        int height;
        const char* message;
    } cases[] = {
        {0, 0, "Invalid floating point operation"},
        {100, 0, "Floating point division by zero"},
        {0, 100, "Floating point division by zero"},
    };
    for (const auto& c : cases) {
        try {
            ScaledPictureSize(c.width, c.height);
            // Without this line a call that returns normally would skip the catch and pass
            // unnoticed.
            ADD_FAILURE() << c.width << " x " << c.height << " did not fail";
        } catch (const PictureError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace tavolux::test
