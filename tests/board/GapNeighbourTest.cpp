#include "board/GapNeighbour.h"

#include <gtest/gtest.h>

#include <array>

namespace tavolux::test {
namespace {

struct GapCase
{
    int gapCell;
    // The tile expected on the left, right, above and below; 0 for a wall.
    std::array<int, 4> beside;
};

// The solved arrangement with the gap swapped into gapCell: every cell holds its own number
// except that cell 16 holds the tile that the gap displaced.
BoardCellArray WithGapIn(int gapCell)
{
    BoardCellArray cells;
    for (int cell = 1; cell <= CellCount; ++cell)
        cells[cell] = cell;
    std::swap(cells[gapCell], cells[GapTile]);
    return cells;
}

class TileBesideGapTest : public testing::TestWithParam<GapCase>
{
};

TEST_P(TileBesideGapTest, FindsTheNeighbourOnEachSideAndNeverWrapsRoundARow)
{
    const GapCase& c = GetParam();
    const BoardCellArray cells = WithGapIn(c.gapCell);
    const std::array sides{GapSide::Left, GapSide::Right, GapSide::Above, GapSide::Below};
    for (std::size_t i = 0; i < sides.size(); ++i)
        EXPECT_EQ(TileBesideGap(cells, sides[i]), c.beside[i]) << "side " << i;
}

INSTANTIATE_TEST_SUITE_P(
    GapCells, TileBesideGapTest,
    testing::Values(GapCase{16, {15, 0, 12, 0}}, GapCase{1, {0, 2, 0, 5}}, GapCase{4, {3, 0, 0, 8}},
                    GapCase{5, {0, 6, 1, 9}}, GapCase{8, {7, 0, 4, 12}}, GapCase{9, {0, 10, 5, 13}},
                    // Cell 12 is right above the displaced tile, which now stands in cell 16.
                    GapCase{12, {11, 0, 8, 12}}, GapCase{13, {0, 14, 9, 0}},
                    GapCase{6, {5, 7, 2, 10}}));

TEST(TileBesideGap, ABoardWithoutAGapHasNoNeighbour)
{
    const BoardCellArray empty;
    for (const auto side : {GapSide::Left, GapSide::Right, GapSide::Above, GapSide::Below})
        EXPECT_EQ(TileBesideGap(empty, side), 0);
}

} // namespace
} // namespace tavolux::test
