/*
 * Reads one row of each colour channel at a time from a PSD file's picture data into FRows. Raw
 * rows are found by arithmetic. Packed rows have no fixed size, so the constructor loads their
 * lengths, and ReadPacked adds them up as it moves down each channel. Packed rows must therefore
 * be asked for in ascending order.
 */
#include "imaging/formats/psd/PsdChannelRows.h"

#include "imaging/core/PictureError.h"
#include "imaging/formats/psd/PackBits.h"

#include <QtEndian>

namespace tavolux {

namespace {

// What no writer packs a row into: each byte as a run of its own takes two.
qint64 MostPackedBytes(qint64 rowBytes)
{
    return 2 * rowBytes + 2;
}

} // namespace

PsdChannelRows::PsdChannelRows(QIODevice& file, const PsdLayout& layout, const QString& fileName)
    : FFile(file), FLayout(layout), FFileName(fileName),
      FRows(std::size_t(layout.colourChannels), std::vector<uchar>(std::size_t(layout.RowBytes())))
{
    if (!layout.packed)
        return;
    // The lengths of the colour channels' rows come first in the table; the loader has found the
    // file long enough for the whole table.
    const int lengthBytes = layout.RowLengthBytes();
    const qint64 count = qint64{layout.colourChannels} * layout.height;
    if (!FFile.seek(layout.dataAt))
        Damaged();
    const QByteArray table = FFile.read(count * lengthBytes);
    if (table.size() != count * lengthBytes)
        Damaged();
    const auto* entry = reinterpret_cast<const uchar*>(table.constData());
    FLengths.resize(std::size_t(count));
    // Packed rows start after the whole table, one channel's rows following another's, so each
    // channel starts at the sum of the lengths before it.
    qint64 start = layout.dataAt + layout.RowLengthTableBytes();
    for (int channel = 0; channel < layout.colourChannels; ++channel) {
        FNextRows.push_back(0);
        FNextStarts.push_back(start);
        for (int row = 0; row < layout.height; ++row, entry += lengthBytes) {
            const quint32 length =
                lengthBytes == 4 ? qFromBigEndian<quint32>(entry) : qFromBigEndian<quint16>(entry);
            // Bounds the buffer that ReadPacked allocates: a row of 100 bytes may take at most 202
            // packed.
            if (length > MostPackedBytes(layout.RowBytes()))
                Damaged();
            FLengths[std::size_t(channel) * std::size_t(layout.height) + std::size_t(row)] = length;
            start += length;
        }
    }
    // By now start is the end of the last colour channel's rows, which must lie within the file.
    if (start > FFile.size())
        Damaged();
}

void PsdChannelRows::Read(int row)
{
    const qint64 rowBytes = FLayout.RowBytes();
    for (int channel = 0; channel < FLayout.colourChannels; ++channel) {
        if (FLayout.packed) {
            ReadPacked(channel, row);
            continue;
        }
        std::vector<uchar>& line = FRows[std::size_t(channel)];
        // Channel 1, row 2 of a picture 10 rows high comes after 12 rows.
        const qint64 start = FLayout.dataAt + (qint64{channel} * FLayout.height + row) * rowBytes;
        if (!FFile.seek(start) ||
            FFile.read(reinterpret_cast<char*>(line.data()), rowBytes) != rowBytes)
            Damaged();
    }
}

void PsdChannelRows::ReadPacked(int channel, int row)
{
    const std::size_t c = std::size_t(channel);
    const quint32* lengths = FLengths.data() + c * std::size_t(FLayout.height);
    // Passes over unread rows by their lengths alone: going from row 1 to row 3 adds the lengths
    // of rows 1 and 2. The start only moves forward, so an earlier row cannot be reached again.
    for (; FNextRows[c] < row; ++FNextRows[c])
        FNextStarts[c] += lengths[FNextRows[c]];
    const quint32 length = lengths[row];
    FPacked.resize(length);
    if (!FFile.seek(FNextStarts[c]) ||
        FFile.read(reinterpret_cast<char*>(FPacked.data()), length) != qint64{length} ||
        !UnpackBits(FPacked, FRows[c]))
        Damaged();
    // Keeps FNextStarts at the start of row FNextRows for the next call.
    FNextRows[c] = row + 1;
    FNextStarts[c] += length;
}

// Does not return, so callers carry on only with complete data.
void PsdChannelRows::Damaged() const
{
    throw PictureError::Damaged(FFileName, PictureError::tr("in its picture data"));
}

} // namespace tavolux
