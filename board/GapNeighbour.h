#pragma once

#include "board/GameState.h"

namespace tavolux {

// A side of the gap, as the player sees the board.
enum class GapSide
{
    Left,
    Right,
    Above,
    Below
};

// The cell on `side` of cell, or 0 where the board ends there: a row's end does not wrap round to
// the next row. Both a tile's slide and the keyboard's choice of tile go by it.
int CellBeside(int cell, GapSide side);

// The tile that stands on `side` of the gap, or 0 when the gap has a wall there or the board
// holds no gap. A keyboard player picks the tile to move by it: the Left arrow moves the tile
// right of the gap.
int TileBesideGap(const BoardCellArray& cells, GapSide side);

} // namespace tavolux
