#pragma once

#include <QRect>
#include <QSize>

namespace tavolux {

// Walks the grid on which a bitmap of `tile` size is repeated over `rect`, from its top-left
// corner, rows outer and columns inner, and hands each block to `copyBlock(x, y, w, h)`.
// The last row and column are counted from rect's right and bottom edges, not from its size, so
// the blocks past those edges come out with a width or height of zero or less: the copy must
// leave such blocks unpainted.
template <typename CopyBlock>
void ForEachTileBlock(const QRect& rect, QSize tile, CopyBlock&& copyBlock)
{
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    const int lastRow = bottom / tile.height() + 1;
    const int lastCol = right / tile.width() + 1;
    for (int row = 0; row <= lastRow; ++row) {
        for (int col = 0; col <= lastCol; ++col) {
            const int x = rect.x() + col * tile.width();
            const int y = rect.y() + row * tile.height();
            const int width = x + tile.width() > right ? right - x : tile.width();
            const int height = y + tile.height() > bottom ? bottom - y : tile.height();
            copyBlock(x, y, width, height);
        }
    }
}

} // namespace tavolux
