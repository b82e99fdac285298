/*
 * Checks the arithmetic that fits a picture to a 280 x 280 square: scale until the shorter side is
 * 280, then crop the centre of the longer one. A table of cases passes each computed size on to
 * the crop, and two separate tests pin the extremes, a height that overflows and sides of zero.
 */
#include "LoadGeometry.h"
#include "PictureError.h"

#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

struct GeometryCase
{
    QSize picture;
    QSize scaled;
    // Half of what the longer side has beyond 280, rounded down: for 373 x 280 it is (373 - 280) /
    // 2 = 46.
    QPoint squareOrigin;
};

class LoadGeometryTest : public testing::TestWithParam<GeometryCase>
{
};

TEST_P(LoadGeometryTest, ScalesTheShorterSideTo280AndCropsTheCentredSquare)
{
    const GeometryCase& c = GetParam();
    const QSize scaled = ScaledPictureSize(c.picture.width(), c.picture.height());
    EXPECT_EQ(scaled, c.scaled);
    // The crop starts from the computed size, not from c.scaled, so a wrong size can fail both
    // checks.
    EXPECT_EQ(SquareCropRect(scaled), QRect(c.squareOrigin, QSize(280, 280)));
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

TEST(LoadGeometry, FormsThePortraitHeightIn32Bits)
{
    // 10,000,000 * 280 wraps around in 32 bits to a negative height that no bitmap can take.
    EXPECT_EQ(ScaledPictureSize(1, 10'000'000), QSize(280, -1'494'967'296));
}

TEST(LoadGeometry, ZeroSidesGiveTheFloatingPointErrors)
{
    // Zero by zero is the invalid operation; one zero side, whichever it is, is a division by
    // zero.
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
            // Reached only if nothing was thrown.
            ADD_FAILURE() << c.width << " x " << c.height << " did not fail";
        } catch (const PictureError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace tavolux::test
