#pragma once

namespace tavolux {

// The board is 4 x 4 cells of 70 x 70 pixels. Cells and tiles are numbered 1 ... 16 row by row
// from the top left; tile 16 is the gap.
inline constexpr int BoardSide = 4;
inline constexpr int CellCount = BoardSide * BoardSide;
inline constexpr int CellSize = 70;
inline constexpr int GapTile = CellCount;

constexpr int RowOfCell(int cell)
{
    return (cell - 1) / BoardSide;
}
constexpr int ColumnOfCell(int cell)
{
    return (cell - 1) % BoardSide;
}
constexpr int CellLeft(int cell)
{
    return CellSize * ColumnOfCell(cell);
}
constexpr int CellTop(int cell)
{
    return CellSize * RowOfCell(cell);
}

} // namespace tavolux
