#include "imaging/formats/bmp/DibRunLength.h"

#include <algorithm>
#include <cstring>

namespace tavolux {

namespace {

// Enough for the longest record, a literal run of 255 bytes and its padding, many times over.
constexpr qsizetype BufferBytes = 64 * 1024;

} // namespace

DibRunLength::DibRunLength(Kind kind, Source source)
    : FKind(kind), FSource(std::move(source)), FBuffer(std::size_t(BufferBytes))
{}

const uchar* DibRunLength::Take(qsizetype count)
{
    if (FHeld - FAt < count) {
        std::memmove(FBuffer.data(), FBuffer.data() + FAt, std::size_t(FHeld - FAt));
        FHeld -= FAt;
        FAt = 0;
        while (FHeld < count) {
            const qsizetype read = FSource(FBuffer.data() + FHeld, BufferBytes - FHeld);
            if (read <= 0)
                return nullptr;
            FHeld += read;
        }
    }
    const uchar* bytes = FBuffer.data() + FAt;
    FAt += count;
    return bytes;
}

template <typename IndexOf>
void DibRunLength::Put(std::span<quint16> row, int count, IndexOf indexOf)
{
    // The columns past the row's end are gone.
    const qint64 shown = std::clamp<qint64>(qint64(row.size()) - FColumn, 0, count);
    for (qint64 i = 0; i < shown; ++i)
        row[std::size_t(FColumn + i)] = quint16(indexOf(int(i)));
    FColumn += count;
}

void DibRunLength::DecodeRow(std::span<quint16> row)
{
    std::fill(row.begin(), row.end(), Skipped);
    if (FRowsPassed > 0) {
        --FRowsPassed;
        return;
    }
    const bool nibbles = FKind == Kind::Rle4;
    while (!FEnded) {
        const uchar* record = Take(2);
        if (!record) {
            FEnded = true;
            break;
        }
        const int count = record[0];
        const int value = record[1];
        if (count > 0) {
            // RLE4's run alternates the index in the high nibble and that in the low one.
            Put(row, count,
                [&](int i) { return nibbles ? (i % 2 == 0 ? value >> 4 : value & 15) : value; });
        } else if (value == 0) {
            FColumn = 0;
            return;
        } else if (value == 1) {
            FEnded = true;
        } else if (value == 2) {
            const uchar* move = Take(2);
            if (!move) {
                FEnded = true;
                break;
            }
            FColumn += move[0];
            if (move[1] > 0) {
                FRowsPassed = move[1] - 1;
                return;
            }
        } else {
            const qsizetype bytes = nibbles ? (value + 1) / 2 : value;
            const uchar* data = Take(bytes);
            if (!data) {
                FEnded = true;
                break;
            }
            Put(row, value, [&](int i) {
                return nibbles ? (i % 2 == 0 ? data[i / 2] >> 4 : data[i / 2] & 15) : data[i];
            });
            // Literal runs are padded to 16 bits; a file may end without the padding.
            if (bytes % 2 == 1)
                Take(1);
        }
    }
}

} // namespace tavolux
