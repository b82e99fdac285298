#include "tests/imaging/ResourceUse.h"

#include <QFile>
#include <QRegularExpression>
#include <malloc.h>
#include <sys/resource.h>

#ifdef TAVOLUX_SANITIZED
// The sanitizer runtime's own count (GCC ships no header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tavolux::test {

namespace {

double CpuSecondsSoFar()
{
    double seconds = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        seconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return seconds;
}

// A line of /proc/self/status in bytes, such as VmRSS (now) or VmHWM (the peak).
qint64 StatusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+) kB").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong() * 1024;
}

} // namespace

ResourceUse::ResourceUse()
{
    // Writing 5 resets the peak resident size (VmHWM) to the current one.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    FResidentAtStart = StatusBytes("VmRSS");
    FCpuAtStart = CpuSecondsSoFar();
}

double ResourceUse::CpuSeconds() const
{
    return CpuSecondsSoFar() - FCpuAtStart;
}

qint64 ResourceUse::PeakGrowthBytes() const
{
    return StatusBytes("VmHWM") - FResidentAtStart;
}

// AddressSanitizer replaces the C library's allocator, whose counts then stay at zero.
qint64 HeapBytesInUse()
{
#ifdef TAVOLUX_SANITIZED
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
#endif
}

} // namespace tavolux::test
