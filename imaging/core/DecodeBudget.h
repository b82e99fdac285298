#pragma once

#include <QtGlobal>

#include <array>

namespace tavolux {

// The work that one decode may do where the reader learns of it only while decoding: the scans
// that libjpeg meets, the chunks of the images inside an icon or MNG file, the records of a
// metafile and the pixels of the bitmaps inside it, and the processor time of the thread that
// decodes. The loader makes one for each
// decode, with the limits of PictureLimits, and hands it to the reader, which charges it.
class DecodeBudget
{
public:
    enum class Work
    {
        Scans,
        Chunks,
        Records,
        MetafileBitmapPixels,
    };

    DecodeBudget();

    // Counts units of work; false once the count is over the limit, and the work is to stop.
    bool Charge(Work work, qint64 units = 1);
    static qint64 Limit(Work work);
    // What is left of the limit; negative once it is over.
    qint64 Left(Work work) const;

    // Whether the decoding thread has used more processor time than a decode may.
    bool OutOfTime() const;
    static int CpuSeconds();

private:
    std::array<qint64, 4> FSpent{};
    double FDeadline;
};

} // namespace tavolux
