/*
 * Keeps one running count per kind of work and one processor-time deadline, fixed at construction.
 * The reader charges work as it meets it and stops on false; time is asked for separately.
 */
#include "imaging/core/DecodeBudget.h"

#include "imaging/core/PictureLimits.h"
#include "platform/ThreadCpuClock.h"

namespace tavolux {

// The clock is the calling thread's, so the budget must be made on the thread that decodes.
DecodeBudget::DecodeBudget() : FDeadline(ThreadCpuSeconds() + PictureLimits::DecodeCpuSeconds) {}

bool DecodeBudget::Charge(Work work, qint64 units)
{
    qint64& spent = FSpent[std::size_t(work)];
    // Added before comparing: reaching the limit exactly still passes, and an overrun stays
    // counted, so later charges fail too.
    spent += units;
    return spent <= Limit(work);
}

qint64 DecodeBudget::Limit(Work work)
{
    switch (work) {
    case Work::Scans:
        return PictureLimits::MaxJpegScans;
    case Work::Chunks:
        return PictureLimits::MaxEmbeddedChunks;
    case Work::Records:
        return PictureLimits::MaxMetafileRecords;
    case Work::MetafileBitmapPixels:
        return PictureLimits::MaxMetafileBitmapPixels;
    }
    Q_UNREACHABLE();
}

qint64 DecodeBudget::Left(Work work) const
{
    return Limit(work) - FSpent[std::size_t(work)];
}

bool DecodeBudget::OutOfTime() const
{
    return ThreadCpuSeconds() > FDeadline;
}

int DecodeBudget::CpuSeconds()
{
    return PictureLimits::DecodeCpuSeconds;
}

} // namespace tavolux
