#pragma once

namespace tavolux {

// Where a tile's control stands, in pixels from the top-left corner of the board.
struct TilePosition
{
    int Left = 0;
    int Top = 0;
    bool operator==(const TilePosition&) const = default;
};

// Everything the puzzle logic asks of the window. Tile t (1 ... 16) is always shown by the same
// control; tile 16 is the gap.
class BoardView
{
public:
    virtual ~BoardView() = default;

    // Sets the control's Left, then its Top; a value it already has changes nothing.
    virtual void PlaceTile(int tile, int left, int top) = 0;
    virtual TilePosition PositionOfTile(int tile) const = 0;
    virtual void ShowGapTile(bool visible) = 0;
    // The status bar's two counts; the window words them in the player's language.
    virtual void ShowSteps(int steps) = 0;
    virtual void ShowClock(int seconds) = 0;
    // While on, each tick of the slide timer calls PuzzleBoard::Move.
    virtual void SwitchSlideTimer(bool on) = 0;
    // While on, each tick calls PuzzleBoard::Timer2Timer. Switching on a running timer does not
    // restart its period.
    virtual void SwitchClockTimer(bool on) = 0;
    // The congratulation on a solved board. Modal: returns when the player has closed it.
    virtual void ShowWinMessage() = 0;
};

} // namespace tavolux
