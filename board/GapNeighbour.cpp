/*
 * Finds the gap by scanning the cells, then reads the neighbour on the asked side; the row and
 * column checks make the left of cell 5 a wall instead of cell 4.
 */
#include "board/GapNeighbour.h"

namespace tavolux {

int TileBesideGap(const BoardCellArray& cells, GapSide side)
{
    int gap = 0;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (cells[cell] == GapTile)
            gap = cell;
    if (gap == 0)
        return 0;
    const int row = RowOfCell(gap);
    const int column = ColumnOfCell(gap);
    switch (side) {
    case GapSide::Left:
        return column > 0 ? cells[gap - 1] : 0;
    case GapSide::Right:
        return column < BoardSide - 1 ? cells[gap + 1] : 0;
    case GapSide::Above:
        return row > 0 ? cells[gap - BoardSide] : 0;
    case GapSide::Below:
        return row < BoardSide - 1 ? cells[gap + BoardSide] : 0;
    }
    return 0;
}

} // namespace tavolux
