/*
 * Finds neighbours on the board by cell number. CellBeside works for each cell, and TileBesideGap
 * searches for the gap's cell, then asks CellBeside which cell to read.
 */
#include "board/GapNeighbour.h"

namespace tavolux {

int CellBeside(int cell, GapSide side)
{
    const int row = RowOfCell(cell);
    const int column = ColumnOfCell(cell);
    switch (side) {
    case GapSide::Left:
        // Cell 5 starts the second row in column 0, so its left side gives 0 rather than cell 4.
        return column > 0 ? cell - 1 : 0;
    case GapSide::Right:
        return column < BoardSide - 1 ? cell + 1 : 0;
    case GapSide::Above:
        return row > 0 ? cell - BoardSide : 0;
    case GapSide::Below:
        return row < BoardSide - 1 ? cell + BoardSide : 0;
    }
    return 0;
}

int TileBesideGap(const BoardCellArray& cells, GapSide side)
{
    int gap = 0;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (cells[cell] == GapTile)
            gap = cell;
    if (gap == 0)
        return 0;
    const int beside = CellBeside(gap, side);
    return beside > 0 ? cells[beside] : 0;
}

} // namespace tavolux
