/*
 * Drives a PuzzleBoard through clicks, keyboard moves, timer ticks and commands, and checks both
 * its state and what it tells the view. No real timer or window takes part: a RecordingView logs
 * the board's calls, and the tests call Move and Timer2Timer themselves in place of the timers. A
 * typical test sets an arrangement with StartGameWith, starts a slide, lets FinishSlide tick it to
 * its end and compares cells, positions and counts. Scripted random sources make the shuffles
 * predictable, except in the one test that draws from ClockRandomSource.
 */
#include "board/PuzzleBoard.h"
#include "board/ClockRandomSource.h"
#include "tests/board/RecordingView.h"
#include "tests/board/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tavolux::test {
namespace {

using Arrangement = std::array<int, 16>;

// Index 0 stands for cell 1, and 16 is the gap tile, at home in cell 16.
constexpr Arrangement Solved{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

class PuzzleBoardTest : public ::testing::Test
{
protected:
    // Puts the board in the middle of a game with the given arrangement: tiles at their cells,
    // gap hidden, board unlocked, clock running.
    void StartGameWith(const Arrangement& cells)
    {
        // BoardCells is indexed from 1 and an Arrangement from 0, hence the shift by one here and
        // in Cells.
        for (int cell = 1; cell <= 16; ++cell)
            board.State().BoardCells[cell] = cells[cell - 1];
        board.PlaceTiles();
        view.ShowGapTile(false);
        view.SwitchClockTimer(true);
        board.State().BoardLocked = false;
        // Cleared last, so that the log a test reads holds nothing of this setup. StepCount and
        // ElapsedSeconds are not set here: a test that starts several games carries them over.
        view.Log.clear();
    }

    Arrangement Cells() const
    {
        Arrangement cells{};
        for (int cell = 1; cell <= 16; ++cell)
            cells[cell - 1] = board.State().BoardCells[cell];
        return cells;
    }

    // Lets the slide timer tick until it is switched off, through the slides of any waiting
    // keyboard moves.
    void FinishSlide()
    {
        // A slide takes ten steps, and at most MaxWaitingMoves slides can follow the running one.
        // With eight waiting that allows 90 ticks, so a timer that is not switched off fails the
        // test instead of hanging it.
        const int mostTicks = 10 * (static_cast<int>(MaxWaitingMoves) + 1);
        for (int tick = 0; view.SlideTimerOn && tick < mostTicks; ++tick)
            board.Move();
        // A failed ASSERT returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_FALSE(view.SlideTimerOn);
    }

    // The tiles that slid, in the order of their slides, read from the view's log.
    std::vector<int> SlidTiles() const
    {
        std::vector<int> tiles;
        for (const std::string& entry : view.Log)
            if (entry.rfind("place ", 0) == 0) {
                // The text after "place " starts with the tile number, and stoi stops at the space
                // behind it: "place 12 210,133" gives 12.
                const int tile = std::stoi(entry.substr(6));
                // Each step of a slide logs its own entry, so a run of entries for one tile counts
                // as one slide. The same tile sliding twice in a row would therefore appear once.
                if (tiles.empty() || tiles.back() != tile)
                    tiles.push_back(tile);
            }
        return tiles;
    }

    RecordingView view;
    ScriptedRandomSource random{[](int) { return 0; }};
    // Members are built in the order of their declaration, so view and random must stay above the
    // board that is given them.
    PuzzleBoard board{view, random};
};

// The solved arrangement with the gap swapped into `gapCell`.
Arrangement WithGapAt(int gapCell)
{
    // WithGapAt(6) puts 16 in cell 6 and tile 6 in cell 16. Such a swap need not be reachable by
    // legal moves, which does not matter to the tests of single moves.
    Arrangement cells = Solved;
    std::swap(cells[gapCell - 1], cells[15]);
    return cells;
}

TEST_F(PuzzleBoardTest, StartsFromTheZeroState)
{
    const GameState& state = board.State();
    EXPECT_EQ(state.BoardCells, BoardCellArray{});
    EXPECT_EQ(state.ShuffleGrid, (decltype(state.ShuffleGrid){}));
    EXPECT_FALSE(state.BoardLocked);
    EXPECT_EQ(state.StepCount, 0);
    EXPECT_EQ(state.ElapsedSeconds, 0);
    EXPECT_EQ(state.SlideDirection, 0);
    // Cells that hold 0 do not hold their own numbers, so an untouched board does not count as
    // solved.
    EXPECT_FALSE(board.IsSolved());
}

TEST_F(PuzzleBoardTest, PlaceTilesMovesNothingBeforeTheFirstShuffle)
{
    board.PlaceTiles();
    EXPECT_TRUE(view.Log.empty());
}

TEST_F(PuzzleBoardTest, PlaceTilesNeverMovesTheGapTile)
{
    board.ResetBoard();
    const Arrangement cells{16, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1};
    StartGameWith(cells);
    // The gap tile stays at its home in the bottom right corner although the gap is in cell 1.
    // Tile 1, which stands in cell 16, therefore reports the same position.
    EXPECT_EQ(view.PositionOfTile(16), (TilePosition{210, 210}));
    EXPECT_EQ(view.PositionOfTile(1), (TilePosition{210, 210}));
    // StartGameWith has emptied the log, so the tiles are placed once more to give the loop
    // entries to look at.
    board.PlaceTiles();
    for (const std::string& entry : view.Log)
        EXPECT_NE(entry.rfind("place 16 ", 0), 0u) << entry;
}

TEST_F(PuzzleBoardTest, ResetBoardShowsTheWholePictureAndKeepsTheArrangement)
{
    // Differs from the solved order in two places, so that a reset that also restored the cells
    // would be noticed.
    const Arrangement cells{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15};
    StartGameWith(cells);
    board.State().StepCount = 9;
    // The second pass resets a board that already shows the whole picture, and must find the same
    // result.
    for (int pass = 0; pass < 2; ++pass) {
        board.ResetBoard();
        // Cells are 70 pixels wide and high: tile 7 belongs in column 2 of row 1, counted from 0,
        // at (140, 70).
        for (int tile = 1; tile <= 16; ++tile)
            EXPECT_EQ(view.PositionOfTile(tile),
                      (TilePosition{70 * ((tile - 1) % 4), 70 * ((tile - 1) / 4)}));
        EXPECT_TRUE(view.GapVisible);
        EXPECT_EQ(view.Steps, 0);
        EXPECT_EQ(board.State().StepCount, 0);
        EXPECT_EQ(Cells(), cells);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(board.State().ShuffleGrid[r][c], 4 * r + c + 1);
    }
    // ResetBoard touches neither the lock nor the clock timer; both are still as StartGameWith
    // left them.
    EXPECT_FALSE(board.State().BoardLocked);
    EXPECT_TRUE(view.ClockTimerOn);
}

TEST_F(PuzzleBoardTest, IsSolvedOnlyWhenEveryCellHoldsItsOwnTile)
{
    StartGameWith(Solved);
    EXPECT_TRUE(board.IsSolved());
    // Puts the gap in each cell but its home, with the tile of that cell in cell 16.
    for (int cell = 1; cell < 16; ++cell) {
        StartGameWith(WithGapAt(cell));
        EXPECT_FALSE(board.IsSolved()) << "gap in cell " << cell;
    }
}

TEST_F(PuzzleBoardTest, TheGapAtHomeIsNotEnoughToSolve)
{
    // Both loops stop before 16, so the gap stays at home in all 105 swaps and only two tiles are
    // out of place.
    for (int first = 1; first < 16; ++first)
        for (int second = first + 1; second < 16; ++second) {
            Arrangement cells = Solved;
            std::swap(cells[first - 1], cells[second - 1]);
            StartGameWith(cells);
            EXPECT_FALSE(board.IsSolved()) << "tiles " << first << " and " << second << " swapped";
        }
}

TEST_F(PuzzleBoardTest, AMoveThatBringsTheGapHomeWinsNothingWhileOtherTilesAreOut)
{
    struct LastMove
    {
        Arrangement cells;
        int tile;
    };
    // Reachable arrangements: three tiles turned round, and the gap one move from home.
    const LastMove moves[] = {
        {{2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15}, 15},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 14, 15, 13, 12}, 12},
    };
    for (const LastMove& move : moves) {
        SCOPED_TRACE("tile " + std::to_string(move.tile));
        StartGameWith(move.cells);
        // The count carries over from one pass to the next, so the check is made against its value
        // before the move.
        const int steps = board.State().StepCount;
        board.Paneles1Click(move.tile);
        FinishSlide();
        // The gap is home now, yet three tiles are still turned round, so the game has to go on:
        // board unlocked, gap hidden, clock running.
        EXPECT_EQ(board.State().BoardCells[16], 16);
        EXPECT_FALSE(board.IsSolved());
        EXPECT_EQ(board.State().StepCount, steps + 1);
        EXPECT_FALSE(board.State().BoardLocked);
        EXPECT_FALSE(view.GapVisible);
        EXPECT_TRUE(view.ClockTimerOn);
        for (const std::string& entry : view.Log)
            EXPECT_NE(entry.rfind("message", 0), 0u) << entry;
    }
}

// Directions are those of the moving tile: 1 left, 2 right, 3 up, 4 down. With the gap in cell 6,
// a click in cell 7 gives 1 and a click in cell 10 gives 3.
struct ClickCase
{
    int gapCell;
    int clickedCell;
    int direction; // 0: the click must change nothing
};

// GoogleTest prints a failing parameter through this operator, so the message names the two cells.
std::ostream& operator<<(std::ostream& out, const ClickCase& c)
{
    return out << "gap in cell " << c.gapCell << ", click in cell " << c.clickedCell;
}

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ClickRuleTest : public PuzzleBoardTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(ClickRuleTest, OnlyATileNextToTheGapStartsASlide)
{
    const ClickCase c = GetParam();
    const Arrangement cells = WithGapAt(c.gapCell);
    StartGameWith(cells);
    const int tile = cells[c.clickedCell - 1];
    board.Paneles1Click(tile);
    if (c.direction == 0) {
        EXPECT_FALSE(board.State().BoardLocked);
        // An empty log shows that the slide timer was not switched on and no tile was placed.
        EXPECT_TRUE(view.Log.empty());
        EXPECT_EQ(Cells(), cells);
        return;
    }
    EXPECT_EQ(board.State().SlideDirection, c.direction);
    // SlideCell is the cell that the tile leaves, and it keeps that value while the tile is on its
    // way.
    EXPECT_EQ(board.State().SlideCell, c.clickedCell);
    EXPECT_TRUE(board.State().BoardLocked);
    FinishSlide();
    // At the end of the slide the tile and the gap have changed places in BoardCells.
    EXPECT_EQ(board.State().BoardCells[c.gapCell], tile);
    EXPECT_EQ(board.State().BoardCells[c.clickedCell], 16);
    EXPECT_EQ(view.PositionOfTile(tile),
              (TilePosition{70 * ((c.gapCell - 1) % 4), 70 * ((c.gapCell - 1) / 4)}));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ClickRuleTest,
    ::testing::Values(ClickCase{6, 7, 1}, ClickCase{7, 6, 2}, ClickCase{6, 10, 3},
                      ClickCase{10, 6, 4}, ClickCase{1, 2, 1}, ClickCase{16, 12, 4},
                      // a row's last cell and the next row's first are not neighbours
                      ClickCase{5, 4, 0}, ClickCase{4, 5, 0}, ClickCase{9, 8, 0},
                      ClickCase{8, 9, 0}, ClickCase{13, 12, 0}, ClickCase{12, 13, 0},
                      // diagonal and two cells away
                      ClickCase{6, 1, 0}, ClickCase{6, 11, 0}, ClickCase{6, 8, 0},
                      ClickCase{6, 14, 0}, ClickCase{1, 3, 0}));

TEST_F(PuzzleBoardTest, ClicksOnALockedBoardOrDuringASlideAreIgnored)
{
    const Arrangement cells = WithGapAt(6);
    StartGameWith(cells);
    // Locked by hand with no slide running, so that the lock alone has to refuse a click on a tile
    // beside the gap.
    board.State().BoardLocked = true;
    board.Paneles1Click(7);
    EXPECT_TRUE(view.Log.empty());

    board.State().BoardLocked = false;
    board.Paneles1Click(7);
    board.Move();
    // A copy, not a reference, because it is compared with the state after the clicks.
    const GameState during = board.State();
    const auto logLength = view.Log.size();
    // Tile 7 is the one sliding; 2, 5 and 10 are the other neighbours of the gap in cell 6, so on
    // an unlocked board each of them could move.
    for (const int tile : {7, 2, 5, 10})
        board.Paneles1Click(tile);
    EXPECT_EQ(view.Log.size(), logLength);
    EXPECT_EQ(board.State().SlideTile, during.SlideTile);
    EXPECT_EQ(board.State().SlideOffsetX, during.SlideOffsetX);

    FinishSlide();
    // One step in all: unlike keyboard moves, clicks made during a slide are not kept for later.
    EXPECT_EQ(board.State().StepCount, 1);
    EXPECT_EQ(board.State().BoardCells[6], 7);
}

TEST_F(PuzzleBoardTest, KeyboardMovesDuringASlideWaitForItAndPlayInOrderPassingOverWalls)
{
    StartGameWith(WithGapAt(6));
    EXPECT_TRUE(board.MoveTileBesideGap(GapSide::Right)); // tile 7 into cell 6
    board.Move();
    const GameState during = board.State();
    // Every press is taken while the slide runs, the one that will meet a wall too.
    for (const GapSide side :
         {GapSide::Right, GapSide::Right, GapSide::Below, GapSide::Left, GapSide::Above})
        EXPECT_TRUE(board.MoveTileBesideGap(side));
    // The running slide goes on untouched.
    EXPECT_EQ(board.State().SlideTile, during.SlideTile);
    EXPECT_EQ(board.State().SlideOffsetX, during.SlideOffsetX);
    // A step is counted when its slide ends, so neither the running slide nor the waiting moves
    // show yet.
    EXPECT_EQ(board.State().StepCount, 0);

    FinishSlide();
    // The second Right meets the wall once tile 8 has moved, and is passed over.
    EXPECT_EQ(SlidTiles(), (std::vector<int>{7, 8, 12, 11, 8}));
    // The gap travels from cell 6 through 7, 8, 12 and 11 back to 7. Tile 8 moves twice, left into
    // cell 7 and later down into cell 11.
    EXPECT_EQ(Cells(), (Arrangement{1, 2, 3, 4, 5, 7, 16, 12, 9, 10, 8, 11, 13, 14, 15, 6}));
    // The first move and four of the five that waited; the press toward the wall costs no step.
    EXPECT_EQ(board.State().StepCount, 5);
    EXPECT_EQ(view.Steps, 5);
    EXPECT_FALSE(board.State().BoardLocked);
}

TEST_F(PuzzleBoardTest, AKeyboardMoveTowardAWallWithNoSlideRunningMovesNothingAndSaysSo)
{
    StartGameWith(WithGapAt(1));
    // With no slide running the move is tried at once, so the answer can be false. During a slide
    // the same press would be taken and return true.
    EXPECT_FALSE(board.MoveTileBesideGap(GapSide::Above));
    EXPECT_FALSE(board.MoveTileBesideGap(GapSide::Left));
    EXPECT_FALSE(board.State().BoardLocked);
    EXPECT_TRUE(board.MoveTileBesideGap(GapSide::Right)); // tile 2 into cell 1
    EXPECT_TRUE(board.State().BoardLocked);
}

TEST_F(PuzzleBoardTest, AtMostEightKeyboardMovesWait)
{
    StartGameWith(WithGapAt(6));
    board.MoveTileBesideGap(GapSide::Right);
    // Tile 7 back and forth, each press a legal move.
    for (int press = 0; press < 12; ++press)
        board.MoveTileBesideGap(press % 2 == 0 ? GapSide::Left : GapSide::Right);
    FinishSlide();
    // The running slide and eight waiting moves make nine steps. The last four of the twelve
    // presses are dropped; had they been kept, the count would be 13.
    EXPECT_EQ(board.State().StepCount, 1 + static_cast<int>(MaxWaitingMoves));
}

TEST_F(PuzzleBoardTest, TheWinningMoveDropsTheKeyboardMovesWaitingForIt)
{
    StartGameWith(WithGapAt(15));
    board.MoveTileBesideGap(GapSide::Right); // tile 15 home
    // Both presses would be legal moves once the gap is home, so only dropping them keeps the
    // count at 1 and the board solved.
    board.MoveTileBesideGap(GapSide::Left);
    board.MoveTileBesideGap(GapSide::Above);
    FinishSlide();
    EXPECT_TRUE(board.IsSolved());
    EXPECT_TRUE(board.State().BoardLocked);
    EXPECT_EQ(board.State().StepCount, 1);
    // Being the last entry, the message was followed by no further slide.
    EXPECT_EQ(view.Log.back(), "win message");
}

TEST_F(PuzzleBoardTest, ASlideTakesTenStepsOfSevenPixelsAndCommitsOnlyAtTheLast)
{
    const Arrangement cells = WithGapAt(6);
    StartGameWith(cells);
    board.State().StepCount = 4;
    board.Paneles1Click(10); // moves up from (70, 140) to (70, 70)
    // The click itself makes the first step, so Move is called for steps 2 to 10 only. Ten steps
    // of 7 pixels cover the 70 pixels of a cell; after step 3 the tile stands at 140 - 21 = 119.
    for (int step = 1; step <= 10; ++step) {
        if (step > 1)
            board.Move();
        EXPECT_EQ(view.PositionOfTile(10), (TilePosition{70, 140 - 7 * step}));
        if (step < 10) {
            EXPECT_EQ(Cells(), cells);
            EXPECT_TRUE(board.State().BoardLocked);
            EXPECT_TRUE(view.SlideTimerOn);
            // StartGameWith does not show the count, so the view still has its initial -1 until
            // the slide ends.
            EXPECT_EQ(view.Steps, -1);
        }
    }
    EXPECT_FALSE(view.SlideTimerOn);
    EXPECT_FALSE(board.State().BoardLocked);
    EXPECT_EQ(board.State().BoardCells[6], 10);
    EXPECT_EQ(board.State().BoardCells[10], 16);
    // The count set to 4 above, plus this move.
    EXPECT_EQ(view.Steps, 5);
    // The offset is back at 0, ready for the next slide.
    EXPECT_EQ(board.State().SlideOffsetY, 0);
}

TEST_F(PuzzleBoardTest, EveryStepIsPlacedFromTheOriginWhereverTheControlIsSaidToStand)
{
    StartGameWith(WithGapAt(6));
    board.Paneles1Click(7); // moves left from (140, 70) to (70, 70)
    // Starts at 2 because the click has already placed the first step.
    for (int step = 2; step <= 10; ++step) {
        // The control is reported somewhere else than the slide left it.
        view.Positions[7 - 1] = {3, 5};
        board.Move();
        // Step 2 must give 140 - 14 = 126. A board that added 7 pixels to the reported position
        // would place the tile at -4.
        EXPECT_EQ(view.PositionOfTile(7), (TilePosition{140 - 7 * step, 70})) << "step " << step;
    }
    EXPECT_FALSE(view.SlideTimerOn);
    EXPECT_EQ(board.State().BoardCells[6], 7);
}

TEST_F(PuzzleBoardTest, TheWinningMoveCountsThenShowsGapStopsClockAndCongratulates)
{
    StartGameWith(WithGapAt(15));
    // A value other than 0, so that the entry "clock 42" proves that the player's time survives
    // the win.
    board.State().ElapsedSeconds = 42;
    board.Paneles1Click(15);
    FinishSlide();
    // The ten placements of the slide come before these, so the log has more than six entries. The
    // move is counted and shown before the win is announced.
    const std::vector<std::string> tail(view.Log.end() - 6, view.Log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"slide timer off", "steps 1", "gap shown",
                                              "clock timer off", "clock 42", "win message"}));
    EXPECT_TRUE(board.State().BoardLocked);
    // Tile 12 is right above the gap in cell 16, so only the lock keeps it from sliding and adding
    // to the log.
    board.Paneles1Click(12);
    EXPECT_EQ(view.Log.back(), "win message");
}

// The 15-puzzle invariant: an arrangement can be solved by legal moves exactly when the parity
// of the permutation (gap included) equals the parity of the gap's distance from its home.
bool Solvable(const Arrangement& cells)
{
    // A legal move swaps the gap with a tile and shifts the gap by one cell, so both parities
    // change together. With WithGapAt(12) there are 7 inversions and the gap is 1 cell from home,
    // both odd: solvable. With WithGapAt(6) the distance is 4 while a single swap is odd: not
    // solvable.
    int inversions = 0;
    for (int i = 0; i < 16; ++i)
        for (int j = i + 1; j < 16; ++j)
            inversions += cells[i] > cells[j];
    const int gapIndex =
        static_cast<int>(std::find(cells.begin(), cells.end(), 16) - cells.begin());
    // Rows plus columns from the gap to cell 16, both counted from 0.
    const int distance = (3 - gapIndex / 4) + (3 - gapIndex % 4);
    return inversions % 2 == distance % 2;
}

TEST_F(PuzzleBoardTest, ShuffleWithScriptedSources)
{
    // ResetBoard comes first because it fills ShuffleGrid with the solved order, from which the
    // walk starts.
    board.ResetBoard();
    board.ShuffleBoard();
    // Every draw is 0, which steps the gap up. It goes from cell 16 through 12 and 8 to 4 and is
    // held there, while tiles 12, 8 and 4 each move down one cell.
    EXPECT_EQ(Cells(), (Arrangement{1, 2, 3, 16, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12}));

    ScriptedRandomSource highest{[](int bound) { return bound - 1; }};
    PuzzleBoard other{view, highest};
    other.ResetBoard();
    other.ShuffleBoard();
    // The highest draws, 99 and 7, step the gap to the right. In cell 16 it is already at the
    // border, so the board stays solved.
    EXPECT_TRUE(other.IsSolved());
    EXPECT_EQ(highest.Reseeds, 1);
}

TEST_F(PuzzleBoardTest, ShuffleMakesOnlyCountsTurnsAndDraws)
{
    std::vector<int> bounds;
    ScriptedRandomSource recording{[&bounds](int bound) {
        bounds.push_back(bound);
        return bound == 200 ? 57 : 0;
    }};
    PuzzleBoard other{view, recording};
    other.ResetBoard();
    // ResetBoard talks to the view, so its entries are removed before the shuffle is observed.
    view.Log.clear();
    other.ShuffleBoard();
    // The first draw adds 57 to the fewest turns, 200, which makes 257 turns. Each takes two
    // draws, so 1 + 514 = 515 bounds are recorded.
    ASSERT_EQ(bounds.size(), 1u + 2u * 257u);
    EXPECT_EQ(bounds[0], 200);
    // The draws of a turn come in pairs, first the axis out of 100, then the step out of 8.
    // ShuffleWalkTest relies on this order.
    for (std::size_t i = 1; i < bounds.size(); i += 2) {
        EXPECT_EQ(bounds[i], 100);
        EXPECT_EQ(bounds[i + 1], 8);
    }
    // The shuffle changes the state only; the tiles on view stay put until they are placed.
    EXPECT_TRUE(view.Log.empty());
}

// One turn of the walk as the random source answers it: a (0 ... 99) chooses the axis, b (0 ... 7)
// the step.
struct Turn
{
    int a;
    int b;
};

struct WalkCase
{
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores and wants no duplicates.
    const char* name;
    std::vector<Turn> turns;
    // The cell, counted from 1, where the gap must stand after the whole walk.
    int gapCell;
};

std::ostream& operator<<(std::ostream& out, const WalkCase& c)
{
    return out << c.name;
}

class ShuffleWalkTest : public ::testing::TestWithParam<WalkCase>
{
};

// The source asks for the fewest turns (200): the case's turns, then turns that keep the gap
// where it is.
TEST_P(ShuffleWalkTest, EachDrawMovesTheGapByTheTableAndTheBorderHoldsIt)
{
    const std::vector<Turn>& turns = GetParam().turns;
    std::size_t next = 0;
    ScriptedRandomSource random{[&](int bound) {
        const Turn turn = next < turns.size() ? turns[next] : Turn{0, 4};
        if (bound == 200)
            return 0;
        if (bound == 100)
            return turn.a;
        // Moves on only after the step has been drawn, so that both draws of a turn read the same
        // entry. Once the entries run out, the turn {0, 4} leaves the gap alone.
        ++next;
        return turn.b;
    }};
    RecordingView view;
    PuzzleBoard board{view, random};
    board.ResetBoard();
    board.ShuffleBoard();
    int gapCell = 0;
    for (int cell = 1; cell <= 16; ++cell)
        if (board.State().BoardCells[cell] == 16)
            gapCell = cell;
    EXPECT_EQ(gapCell, GetParam().gapCell);
}

// A turn that steps the gap up, and one that steps it left. After Up, Left the gap stands in
// cell 11, from where it can step every way.
constexpr Turn Up{0, 0};
constexpr Turn Left{99, 0};

// Up, Left takes the gap from cell 16 through 12 to 11, and the third turn decides the result: 7
// up, 15 down, 10 left, 12 right or 11 if it stays. The draws lie on both sides of each limit,
// such as 49 and 50 for the axis or 5 and 6 for the step.
INSTANTIATE_TEST_SUITE_P(
    Draws, ShuffleWalkTest,
    ::testing::Values(
        // a below 50 moves the gap vertically; b 0 ... 2 steps up or left, 3 ... 5 stays,
        // 6 and 7 step down or right.
        WalkCase{"a49_b2_up", {Up, Left, {49, 2}}, 7},
        WalkCase{"a49_b3_stays", {Up, Left, {49, 3}}, 11},
        WalkCase{"a49_b5_stays", {Up, Left, {49, 5}}, 11},
        WalkCase{"a49_b6_down", {Up, Left, {49, 6}}, 15},
        WalkCase{"a0_b7_down", {Up, Left, {0, 7}}, 15},
        WalkCase{"a50_b0_left", {Up, Left, {50, 0}}, 10},
        WalkCase{"a50_b2_left", {Up, Left, {50, 2}}, 10},
        WalkCase{"a50_b3_stays", {Up, Left, {50, 3}}, 11},
        WalkCase{"a50_b5_stays", {Up, Left, {50, 5}}, 11},
        WalkCase{"a50_b6_right", {Up, Left, {50, 6}}, 12},
        WalkCase{"a99_b7_right", {Up, Left, {99, 7}}, 12},
        // Steps against a border leave the gap where it is.
        WalkCase{"bottom_row", {{0, 7}}, 16}, WalkCase{"right_column", {{99, 7}}, 16},
        WalkCase{"top_row", {Up, Up, Up, Up}, 4},
        WalkCase{"left_column", {Left, Left, Left, Left}, 13},
        WalkCase{"bottom_left_corner", {Left, Left, Left, {0, 7}, {99, 0}}, 13}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShuffleWithClockSource, AlwaysGivesSolvablePermutationsThatVary)
{
    RecordingView view;
    ClockRandomSource random;
    PuzzleBoard board{view, random};
    std::vector<Arrangement> seen;
    for (int game = 0; game < 2000; ++game) {
        board.ResetBoard();
        board.ShuffleBoard();
        Arrangement cells{};
        for (int cell = 1; cell <= 16; ++cell)
            cells[cell - 1] = board.State().BoardCells[cell];
        Arrangement sorted = cells;
        std::sort(sorted.begin(), sorted.end());
        // Checked before Solvable, whose inversion count means something only when each number
        // from 1 to 16 occurs once.
        ASSERT_EQ(sorted, Solved);
        ASSERT_TRUE(Solvable(cells));
        if (std::find(seen.begin(), seen.end(), cells) == seen.end())
            seen.push_back(cells);
    }
    // Chance may repeat an arrangement now and then, so up to 99 repeats among the 2000 games are
    // tolerated.
    EXPECT_GT(seen.size(), 1900u);
}

TEST_F(PuzzleBoardTest, NewGameStartsAShuffledRunningGame)
{
    board.ResetBoard();
    // Locked beforehand, so that the check below shows the new game unlocking the board.
    board.State().BoardLocked = true;
    board.ToolButton1Click();
    const GameState& state = board.State();
    EXPECT_FALSE(state.BoardLocked);
    EXPECT_FALSE(view.GapVisible);
    EXPECT_TRUE(view.ClockTimerOn);
    EXPECT_EQ(view.Seconds, 0);
    EXPECT_EQ(view.Steps, 0);
    // The fixture's source answers 0 to every draw, which walks the gap up the right column to
    // cell 4. Tile 4 ends in cell 8, at (210, 70), and the hidden gap tile stays at its home.
    EXPECT_EQ(state.BoardCells[4], 16);
    EXPECT_EQ(view.PositionOfTile(4), (TilePosition{210, 70}));
    EXPECT_EQ(view.PositionOfTile(16), (TilePosition{210, 210}));
    // Each call stands for one tick of the clock, worth a second.
    for (int tick = 0; tick < 75; ++tick)
        board.Timer2Timer();
    EXPECT_EQ(view.Seconds, 75);

    // A second new game, begun with the first still running, must start again from 0 without
    // stopping the clock.
    board.ToolButton1Click();
    EXPECT_EQ(view.Seconds, 0);
    EXPECT_TRUE(view.ClockTimerOn);
}

TEST_F(PuzzleBoardTest, RestoreImageShowsThePictureLockedWithTheClockAtZero)
{
    board.ToolButton1Click();
    // One tick brings the clock to 1, so that the 0 expected below has to come from the restore.
    board.Timer2Timer();
    board.ToolButton3Click();
    EXPECT_TRUE(board.State().BoardLocked);
    EXPECT_TRUE(view.GapVisible);
    EXPECT_FALSE(view.ClockTimerOn);
    EXPECT_EQ(view.Seconds, 0);
    EXPECT_EQ(view.Steps, 0);
    for (int tile = 1; tile <= 16; ++tile)
        EXPECT_EQ(view.PositionOfTile(tile),
                  (TilePosition{70 * ((tile - 1) % 4), 70 * ((tile - 1) / 4)}));
    view.Log.clear();
    board.Paneles1Click(12);
    EXPECT_TRUE(view.Log.empty());
}

struct CommandCase
{
    const char* name;
    std::function<void(PuzzleBoard&)> run;
    // Whether the command leaves a game running, with the board unlocked and the clock on, or the
    // locked picture.
    bool gameRuns;
};

std::ostream& operator<<(std::ostream& out, const CommandCase& c)
{
    return out << c.name;
}

class CommandDuringSlideTest : public PuzzleBoardTest,
                               public ::testing::WithParamInterface<CommandCase>
{
};

TEST_P(CommandDuringSlideTest, LeavesNoTraceOfTheSlide)
{
    StartGameWith(WithGapAt(6));
    // The click and two ticks make three steps, so tile 7 is 21 pixels on its way when the command
    // arrives.
    board.Paneles1Click(7);
    board.Move();
    board.Move();
    // Would slide tile 7 back once the slide had ended.
    board.MoveTileBesideGap(GapSide::Left);
    GetParam().run(board);

    EXPECT_FALSE(view.SlideTimerOn);
    EXPECT_EQ(board.State().SlideOffsetX, 0);
    EXPECT_EQ(board.State().StepCount, 0);
    EXPECT_EQ(board.State().BoardLocked, !GetParam().gameRuns);
    EXPECT_EQ(view.ClockTimerOn, GetParam().gameRuns);
    // A new game shuffles the cells, so only the other commands can be checked against the old
    // arrangement. The broken-off slide was not committed: the gap is still in cell 6 and tile 7
    // is back at (140, 70).
    if (!GetParam().gameRuns) {
        EXPECT_EQ(Cells(), WithGapAt(6));
        EXPECT_EQ(view.PositionOfTile(7), (TilePosition{140, 70}));
    }

    // The press that waited is gone: the next slide is followed by nothing.
    StartGameWith(WithGapAt(6));
    board.Paneles1Click(7);
    FinishSlide();
    // A press left over would have slid tile 7 back, giving two steps and the gap in cell 6 again.
    EXPECT_EQ(board.State().StepCount, 1);
    EXPECT_EQ(board.State().BoardCells[6], 7);
}

// ChangePicture gets a callback that does nothing, since the test looks only at what becomes of
// the slide.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandDuringSlideTest,
    ::testing::Values(
        CommandCase{"NewGame", [](PuzzleBoard& b) { b.ToolButton1Click(); }, true},
        CommandCase{"RestoreImage", [](PuzzleBoard& b) { b.ToolButton3Click(); }, false},
        CommandCase{"PictureChange", [](PuzzleBoard& b) { b.ChangePicture([] {}); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzleBoardTest, AfterAWinNewGameAndRestoreImageLeaveTheWonState)
{
    StartGameWith(WithGapAt(12));
    board.Paneles1Click(12);
    FinishSlide();
    ASSERT_TRUE(board.State().BoardLocked);
    board.ToolButton3Click();
    // Restoring the picture clears the count and the clock but keeps the board locked; only the
    // new game below unlocks it.
    EXPECT_TRUE(board.State().BoardLocked);
    EXPECT_EQ(view.Steps, 0);
    EXPECT_EQ(view.Seconds, 0);
    board.ToolButton1Click();
    EXPECT_FALSE(board.State().BoardLocked);
    EXPECT_TRUE(view.ClockTimerOn);
}

} // namespace
} // namespace tavolux::test
