#pragma once

#include "imaging/formats/pcx/PcxHeader.h"

#include <QtGlobal>

#include <cstdio>
#include <vector>

namespace tavolux {

// The scan lines of a PCX file's picture data, read in order from the file's position after the
// header. A run may go on past the end of a scan line into the next, as many writers let it.
// Throws PcxRows::Broken when the data ends early.
class PcxRows
{
public:
    struct Broken
    {
    };

    PcxRows(std::FILE* file, const PcxHeader& header);

    // The next scan line, its planes one after the other.
    const uchar* Read();
    // Passes over the next count scan lines.
    void Skip(int count);

private:
    void Decode(uchar* out, qint64 bytes);

    std::FILE* FFile;
    bool FRle;
    std::vector<uchar> FLine;
    // What is left of a run that the last scan line did not take.
    int FRunLeft = 0;
    uchar FRunValue = 0;
};

} // namespace tavolux
