#pragma once

#include "imaging/formats/psd/PsdLayout.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace tavolux {

// The rows of a Photoshop picture's colour channels, read from their planes one row of each at a
// time, in ascending order: the rows between are stepped over, the extra channels never read.
class PsdChannelRows
{
public:
    // Reads the colour channels' packed row lengths, when there are any, and checks that the file
    // holds the rows they give. Throws PictureError.
    PsdChannelRows(QIODevice& file, const PsdLayout& layout, const QString& fileName);

    // Reads stored row `row` of each colour channel; rows are asked for in ascending order.
    // Throws PictureError.
    void Read(int row);
    // The row last read of colour channel `channel`, as stored: RowBytes() bytes.
    const uchar* Channel(int channel) const { return FRows[std::size_t(channel)].data(); }

private:
    void ReadPacked(int channel, int row);
    [[noreturn]] void Damaged() const;

    QIODevice& FFile;
    const PsdLayout& FLayout;
    QString FFileName;
    std::vector<std::vector<uchar>> FRows;
    // Packed rows: every row's length, channel after channel, and for each channel the next row
    // that it has not stepped over and where that row starts.
    std::vector<quint32> FLengths;
    std::vector<int> FNextRows;
    std::vector<qint64> FNextStarts;
    std::vector<uchar> FPacked;
};

} // namespace tavolux
