#include "platform/Contrast.h"

#include <gtest/gtest.h>

using namespace tavolux;

TEST(Contrast, RatiosOfKnownPairs)
{
    // The ratio is (1 + 0.05) / (0 + 0.05) = 21 for white and black, whichever of them comes
    // first.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(128, 128, 128), Qt::white), 3.95, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0, 0, 255), QColor(218, 173, 129)), 4.20, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(10, 200, 30), QColor(10, 200, 30)), 1.0);
}

// Dark greys on either side of the line where sRGB's curve turns from a straight segment into a
// power: their relative luminances L, as the standard gives them, seen in (L + 0.05) / 0.05.
TEST(Contrast, DarkGreysOnBothSidesOfTheCurvesBend)
{
    const struct
    {
        int grey;
        double luminance;
    } greys[] = {{10, 0.0030352698}, {11, 0.0033465358}, {20, 0.0069954102}};
    for (const auto& g : greys)
        EXPECT_NEAR(ContrastRatio(QColor(g.grey, g.grey, g.grey), Qt::black),
                    (g.luminance + 0.05) / 0.05, 1e-6)
            << g.grey;
}

struct ContrastCase
{
    QColor Text;
    QColor Background;
    bool Lighter;
    double Ratio = ReadableContrast;
};

class WithContrastOnTest : public testing::TestWithParam<ContrastCase>
{
};

TEST_P(WithContrastOnTest, ReachesTheRatioByTheSmallestStep)
{
    const ContrastCase& c = GetParam();
    const QColor readable = WithContrastOn(c.Text, c.Background, c.Ratio);
    EXPECT_GE(ContrastRatio(readable, c.Background), c.Ratio);
    EXPECT_EQ(readable.lightness() > c.Text.lightness(), c.Lighter);
    // One step less would not do: the colour stays as close to the form's as it can.
    if (readable != c.Text) {
        // Takes a channel one step back towards its original value: 118 moved from 128 becomes
        // 119. A channel that didn't move stays.
        const auto back = [](int moved, int original) {
            return moved == original ? moved : moved + (moved < original ? 1 : -1);
        };
        const QColor lessMoved(back(readable.red(), c.Text.red()),
                               back(readable.green(), c.Text.green()),
                               back(readable.blue(), c.Text.blue()));
        EXPECT_LT(ContrastRatio(lessMoved, c.Background), c.Ratio);
    }
}

// The same grey has to go darker on white and lighter on dark grounds, so the direction must
// follow from the background.
INSTANTIATE_TEST_SUITE_P(
    Contrast, WithContrastOnTest,
    testing::Values(ContrastCase{QColor(128, 128, 128), Qt::white, false},
                    ContrastCase{QColor(128, 128, 128), QColor(42, 42, 42), true},
                    ContrastCase{QColor(128, 128, 128), QColor(30, 30, 60), true},
                    ContrastCase{QColor(0, 0, 255), QColor(218, 173, 129), false},
                    // A pale selection colour as a ring on white, and on a dark ground.
                    ContrastCase{QColor(160, 200, 240), Qt::white, false, NonTextContrast},
                    ContrastCase{QColor(30, 90, 160), QColor(35, 35, 35), true, NonTextContrast}));

TEST(Contrast, ReadableColoursStayAsTheyAre)
{
    EXPECT_EQ(WithContrastOn(QColor(48, 140, 198), Qt::white, NonTextContrast),
              QColor(48, 140, 198));
    EXPECT_EQ(ReadableOn(Qt::black, QColor(243, 243, 243)), QColor(Qt::black));
    EXPECT_EQ(ReadableOn(QColor(90, 90, 90), Qt::white), QColor(90, 90, 90));
    EXPECT_EQ(ReadableOn(Qt::white, QColor(42, 42, 42)), QColor(Qt::white));
}
