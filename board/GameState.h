#pragma once

#include "board/BoardGeometry.h"

#include <array>
#include <cstdint>

namespace tavolux {

// Sixteen tile numbers indexed by cell 1 ... 16; 16 marks the gap, 0 means no tile yet.
class BoardCellArray
{
public:
    std::int32_t& operator[](int cell) { return Cells.at(cell - 1); }
    std::int32_t operator[](int cell) const { return Cells.at(cell - 1); }
    bool operator==(const BoardCellArray&) const = default;

private:
    std::array<std::int32_t, CellCount> Cells{};
};

// The whole state of one puzzle, all zero when made. The window owns one; the loaded picture
// itself stays with the window.
struct GameState
{
    BoardCellArray BoardCells;
    // [row][column]; the shuffle's working grid.
    std::array<std::array<std::int32_t, BoardSide>, BoardSide> ShuffleGrid{};
    // 0 none, 1 left, 2 right, 3 up, 4 down.
    std::int32_t SlideDirection = 0;
    std::int32_t SlideTile = 0;
    std::int32_t SlideCell = 0;
    std::int32_t SlideOffsetX = 0;
    std::int32_t SlideOffsetY = 0;
    std::int32_t SlideOriginLeft = 0;
    std::int32_t SlideOriginTop = 0;
    bool BoardLocked = false;
    std::int32_t StepCount = 0;
    std::int32_t ElapsedSeconds = 0;
};

} // namespace tavolux
