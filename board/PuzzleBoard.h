#pragma once

#include "board/BoardView.h"
#include "board/GameState.h"
#include "board/GapNeighbour.h"
#include "board/RandomSource.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>

namespace tavolux {

// The slide timer's period. A slide is ten steps of 7 pixels; at 15 ms a step (close to the
// 64 Hz system tick that such games were tuned on) the slide lasts about 150 ms and every step
// reaches the screen. Faster timers finish inside one frame and the slide is never seen.
inline constexpr std::chrono::milliseconds SlideTimerPeriod{15};
inline constexpr std::chrono::milliseconds ClockTimerPeriod{1000};
// How many keyboard moves may wait for a running slide: enough for a quick run of presses, few
// enough that a held key stops soon after it is let go.
inline constexpr std::size_t MaxWaitingMoves = 8;

// The puzzle logic: board state, moves with their slide, the shuffle, the game commands and the
// clock. It reaches the window only through BoardView; timer ticks arrive as calls of Move and
// Timer2Timer.
class PuzzleBoard
{
public:
    PuzzleBoard(BoardView& view, RandomSource& random);

    GameState& State() { return Game; }
    const GameState& State() const { return Game; }

    // Every tile back at its home place with the gap tile shown and the step count at 0.
    // Leaves BoardCells, the lock, the clock and the timers alone.
    void ResetBoard();
    // The step count at 0 and its text shown.
    void ResetSteps();
    // Moves each movable tile to the cell that BoardCells gives it; the gap tile stays put.
    void PlaceTiles();
    bool IsSolved() const;

    // A click on tile 1 ... 15: starts a slide when the tile stands next to the gap.
    void Paneles1Click(int tile);
    // One step of the slide; the tenth commits the move and starts the next waiting move.
    void Move();
    // A keyboard move: the tile on `side` of the gap slides into it. A press that comes while a
    // slide runs waits for the slide to end, so that a quick run of presses plays out in full;
    // a press toward a wall is passed over. Clicks are not kept: a click names a tile, which
    // may no longer stand beside the gap when the slide ends, while a press names a side of
    // the gap, which always means the next move. Returns false when the press moves nothing:
    // no slide runs and no tile stands on that side.
    bool MoveTileBesideGap(GapSide side);

    void ShuffleBoard();

    // New Game.
    void ToolButton1Click();
    // Restore Image.
    void ToolButton3Click();
    // One tick of the clock.
    void Timer2Timer();
    void ResetClock();

    // Every command that replaces the board calls this first: a slide under way stops where it
    // is and will never commit, and the moves waiting for it are dropped.
    void CancelSlide();

    // A new picture on the board: any slide dropped, the tiles at home, giveTiles hands the
    // tile controls their new pictures, then the board is locked and the clock off and at 0.
    void ChangePicture(const std::function<void()>& giveTiles);
    // The window's first picture before any game: the tiles at home carrying what giveTiles
    // hands them, locked; the clock is left alone.
    void ShowFirstPicture(const std::function<void()>& giveTiles);

private:
    bool SlideUnderWay() const;
    // Plays the waiting moves in order until one starts a slide.
    void PlayWaitingMoves();
    void FinishPictureChange();
    void ShowSteps();
    void ShowClock();

    BoardView& View;
    RandomSource& Random;
    GameState Game;
    std::deque<GapSide> WaitingMoves;
};

} // namespace tavolux
