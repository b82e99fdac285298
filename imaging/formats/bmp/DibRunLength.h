#pragma once

#include <QtGlobal>

#include <functional>
#include <span>
#include <vector>

namespace tavolux {

// The pixels of a run-length encoded bitmap (RLE8 or RLE4), one row at a time in the order that
// they are stored, as palette indices: runs of one index (two alternating in RLE4), literal runs
// padded to 16 bits, and escapes that end a row, end the bitmap or move on by a number of columns
// and rows. The pixels that the runs never reach (passed over by a move, or left at the end of a
// row or of the bitmap) are Skipped, which each reader shows its own way; those past the row's end
// are dropped. The data ends where the bitmap ends, where it runs out, or where a run is cut off:
// every pixel after it is skipped. Each call reads at most the data of the row it decodes, so a
// reader may stop after the last row it needs.
class DibRunLength
{
public:
    enum class Kind
    {
        Rle8,
        Rle4,
    };
    // No palette has an entry for it.
    static constexpr quint16 Skipped = 256;

    // Fills into with up to most bytes of the data that follow those it gave before; returns how
    // many, 0 at its end.
    using Source = std::function<qsizetype(uchar* into, qsizetype most)>;

    DibRunLength(Kind kind, Source source);

    // Decodes the next stored row into row, whose length is the bitmap's width; an empty row
    // passes over the row's data.
    void DecodeRow(std::span<quint16> row);
    // Whether the data has ended: every row after the last one decoded is skipped whole.
    bool Ended() const { return FEnded; }

private:
    // The next count bytes of the data, or nullptr when it ends before them.
    const uchar* Take(qsizetype count);
    // Puts count pixels from the next column on, pixel i of palette index indexOf(i).
    template <typename IndexOf> void Put(std::span<quint16> row, int count, IndexOf indexOf);

    Kind FKind;
    Source FSource;
    std::vector<uchar> FBuffer;
    qsizetype FAt = 0;
    qsizetype FHeld = 0;
    bool FEnded = false;
    // Where the next pixel goes: its column, and the rows that a move has passed over whole.
    qint64 FColumn = 0;
    qint64 FRowsPassed = 0;
};

} // namespace tavolux
