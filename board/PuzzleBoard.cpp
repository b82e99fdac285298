/*
 * Runs the sliding puzzle on one GameState and shows its changes through BoardView. A move begins
 * in Paneles1Click, which locks the board and takes the first step; further calls of Move carry
 * the tile across one cell, then commit the move, open the lock and check for a win. Keyboard
 * moves become clicks by way of TileBesideGap, or wait in WaitingMoves while a slide runs. New
 * Game, Restore Image and a picture change cancel the slide first, then set the lock and the clock
 * themselves.
 */
#include "board/PuzzleBoard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tavolux {

namespace {

// CellSize must be a multiple of this step, because Move ends a slide only when an offset equals
// CellSize exactly.
constexpr int SlideStep = 7;

enum Direction : std::int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4
};

// The cell that a tile in `cell` moves into for a direction.
int TargetCell(std::int32_t direction, int cell)
{
    switch (direction) {
    case Left:
        return CellBeside(cell, GapSide::Left);
    case Right:
        return CellBeside(cell, GapSide::Right);
    case Up:
        return CellBeside(cell, GapSide::Above);
    case Down:
        return CellBeside(cell, GapSide::Below);
    default:
        return 0;
    }
}

} // namespace

PuzzleBoard::PuzzleBoard(BoardView& view, RandomSource& random) : View(view), Random(random) {}

void PuzzleBoard::ShowSteps()
{
    View.ShowSteps(Game.StepCount);
}

void PuzzleBoard::ShowClock()
{
    View.ShowClock(Game.ElapsedSeconds);
}

void PuzzleBoard::ResetBoard()
{
    // ShuffleBoard walks on from this grid and takes the gap to be in the last corner, so the home
    // order must be laid down before each shuffle.
    for (int r = 0; r < BoardSide; ++r)
        for (int c = 0; c < BoardSide; ++c)
            Game.ShuffleGrid[r][c] = BoardSide * r + c + 1;
    View.ShowGapTile(true);
    ResetSteps();
    for (int cell = 1; cell <= CellCount; ++cell)
        View.PlaceTile(cell, CellLeft(cell), CellTop(cell));
}

void PuzzleBoard::ResetSteps()
{
    Game.StepCount = 0;
    ShowSteps();
}

void PuzzleBoard::PlaceTiles()
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int tile = Game.BoardCells[cell];
        // Cells still at 0 before the first shuffle are passed over, so ShowFirstPicture leaves
        // the tiles where ResetBoard put them.
        if (tile >= 1 && tile < GapTile)
            View.PlaceTile(tile, CellLeft(cell), CellTop(cell));
    }
}

bool PuzzleBoard::IsSolved() const
{
    for (int cell = 1; cell <= CellCount; ++cell)
        if (Game.BoardCells[cell] != cell)
            return false;
    return true;
}

void PuzzleBoard::Paneles1Click(int tile)
{
    // The lock also keeps a second click from overwriting the slide fields while a tile is moving.
    if (Game.BoardLocked)
        return;
    Game.SlideCell = 0;
    Game.SlideDirection = None;
    Game.SlideTile = tile;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (Game.BoardCells[cell] == tile)
            Game.SlideCell = cell;
    if (Game.SlideCell == 0)
        return;
    for (const auto direction : {Left, Right, Up, Down}) {
        const int target = TargetCell(direction, Game.SlideCell);
        if (target != 0 && Game.BoardCells[target] == GapTile)
            Game.SlideDirection = direction;
    }
    if (Game.SlideDirection == None)
        return;

    Game.BoardLocked = true;
    const TilePosition origin = View.PositionOfTile(tile);
    Game.SlideOriginLeft = origin.Left;
    Game.SlideOriginTop = origin.Top;
    Game.SlideOffsetX = 0;
    Game.SlideOffsetY = 0;
    // The first step is taken at once, so the offset is already nonzero when this returns and
    // SlideUnderWay reports the slide before the first tick.
    Move();
}

void PuzzleBoard::Move()
{
    View.SwitchSlideTimer(true);
    switch (Game.SlideDirection) {
    case Left:
        Game.SlideOffsetX -= SlideStep;
        break;
    case Right:
        Game.SlideOffsetX += SlideStep;
        break;
    case Up:
        Game.SlideOffsetY -= SlideStep;
        break;
    case Down:
        Game.SlideOffsetY += SlideStep;
        break;
    default:
        break;
    }
    View.PlaceTile(Game.SlideTile, Game.SlideOriginLeft + Game.SlideOffsetX,
                   Game.SlideOriginTop + Game.SlideOffsetY);
    // A slide changes just one of the two offsets, so whichever reaches CellSize, in either sign,
    // ends it.
    if (std::abs(Game.SlideOffsetX) != CellSize && std::abs(Game.SlideOffsetY) != CellSize)
        return;

    View.SwitchSlideTimer(false);
    // The offsets and the lock must be cleared before PlayWaitingMoves runs: it stops at a nonzero
    // offset, and Paneles1Click ignores a locked board.
    Game.SlideOffsetX = 0;
    Game.SlideOffsetY = 0;
    Game.BoardLocked = false;
    const int gapCell = TargetCell(Game.SlideDirection, Game.SlideCell);
    // The tile's number is copied into the gap's cell before its old cell becomes the gap; the
    // other order would lose the number.
    Game.BoardCells[gapCell] = Game.BoardCells[Game.SlideCell];
    Game.BoardCells[Game.SlideCell] = GapTile;
    ++Game.StepCount;
    ShowSteps();
    if (IsSolved()) {
        WaitingMoves.clear();
        View.ShowGapTile(true);
        Game.BoardLocked = true;
        View.SwitchClockTimer(false);
        ShowClock();
        View.ShowWinMessage();
        return;
    }
    PlayWaitingMoves();
}

bool PuzzleBoard::SlideUnderWay() const
{
    return Game.SlideOffsetX != 0 || Game.SlideOffsetY != 0;
}

bool PuzzleBoard::MoveTileBesideGap(GapSide side)
{
    if (SlideUnderWay()) {
        if (WaitingMoves.size() < MaxWaitingMoves)
            WaitingMoves.push_back(side);
        return true;
    }
    const int tile = TileBesideGap(Game.BoardCells, side);
    if (tile)
        Paneles1Click(tile);
    return tile != 0;
}

void PuzzleBoard::PlayWaitingMoves()
{
    // A press toward a wall starts nothing, so the loop goes on to the next one. A started slide
    // leaves an offset, which ends the loop; Move calls this again when that slide is done.
    while (!WaitingMoves.empty() && !SlideUnderWay()) {
        const GapSide side = WaitingMoves.front();
        WaitingMoves.pop_front();
        if (const int tile = TileBesideGap(Game.BoardCells, side))
            Paneles1Click(tile);
    }
}

void PuzzleBoard::ShuffleBoard()
{
    Random.Reseed();
    // Gives 200 to 399 turns.
    const int turns = Random.Draw(200) + 200;
    int gapRow = BoardSide - 1;
    int gapColumn = BoardSide - 1;
    for (int turn = 0; turn < turns; ++turn) {
        const bool vertical = Random.Draw(100) < 50;
        const int b = Random.Draw(8);
        // Of the eight draws, 0 to 2 step back, 3 to 5 stay and 6 to 7 step forward.
        const int step = b <= 2 ? -1 : (b <= 5 ? 0 : 1);
        int newRow = gapRow;
        int newColumn = gapColumn;
        if (vertical)
            newRow = std::clamp(gapRow + step, 0, BoardSide - 1);
        else
            newColumn = std::clamp(gapColumn + step, 0, BoardSide - 1);
        // At a wall or on a zero step the gap swaps with itself. Otherwise it swaps with a direct
        // neighbour, as in a player's move, so the shuffled board can be solved.
        std::swap(Game.ShuffleGrid[gapRow][gapColumn], Game.ShuffleGrid[newRow][newColumn]);
        gapRow = newRow;
        gapColumn = newColumn;
    }
    for (int r = 0; r < BoardSide; ++r)
        for (int c = 0; c < BoardSide; ++c)
            Game.BoardCells[BoardSide * r + c + 1] = Game.ShuffleGrid[r][c];
}

void PuzzleBoard::ToolButton1Click()
{
    // Must come before the shuffle, or a later tick would commit the old move into the new cells.
    CancelSlide();
    ResetBoard();
    // ResetBoard has just shown the gap tile, so it is hidden only after that call.
    View.ShowGapTile(false);
    ShuffleBoard();
    PlaceTiles();
    Game.BoardLocked = false;
    ResetClock();
    View.SwitchClockTimer(true);
}

void PuzzleBoard::ToolButton3Click()
{
    CancelSlide();
    ResetBoard();
    FinishPictureChange();
}

void PuzzleBoard::Timer2Timer()
{
    ++Game.ElapsedSeconds;
    ShowClock();
}

void PuzzleBoard::ResetClock()
{
    Game.ElapsedSeconds = 0;
    ShowClock();
}

void PuzzleBoard::CancelSlide()
{
    WaitingMoves.clear();
    if (!SlideUnderWay())
        return;
    // The lock set by Paneles1Click stays on here; the caller settles it, New Game by opening it
    // and FinishPictureChange by keeping it.
    View.SwitchSlideTimer(false);
    Game.SlideOffsetX = 0;
    Game.SlideOffsetY = 0;
}

void PuzzleBoard::ChangePicture(const std::function<void()>& giveTiles)
{
    CancelSlide();
    ResetBoard();
    giveTiles();
    FinishPictureChange();
}

void PuzzleBoard::ShowFirstPicture(const std::function<void()>& giveTiles)
{
    ResetBoard();
    PlaceTiles();
    giveTiles();
    Game.BoardLocked = true;
}

void PuzzleBoard::FinishPictureChange()
{
    // The tiles stand at home while BoardCells may still hold the last game's order, so clicks
    // must stay shut out until a new shuffle brings the two together.
    Game.BoardLocked = true;
    View.SwitchClockTimer(false);
    ResetClock();
}

} // namespace tavolux
