#include "tests/imaging/ResourceUse.h"

#include <QFile>
#include <QRegularExpression>
#include <malloc.h>
#include <sys/resource.h>

#ifdef TAVOLUX_SANITIZED
#include <atomic>

// The sanitizer runtime's own counts and hooks (GCC ships no header that declares them).
extern "C" {
size_t __sanitizer_get_current_allocated_bytes();
size_t __sanitizer_get_allocated_size(const volatile void* pointer);
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
}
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

#ifndef TAVOLUX_SANITIZED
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
#endif

#ifdef TAVOLUX_SANITIZED
// Under AddressSanitizer the resident size holds its shadow memory and the quarantine of freed
// blocks, so the peak is counted in the allocator instead: the largest number of bytes allocated
// and not yet freed. The hooks run inside the allocator and must not allocate.
std::atomic<qint64> LiveBytes{0};
std::atomic<qint64> PeakLiveBytes{0};

void CountAllocation(const volatile void*, size_t bytes)
{
    const qint64 live = LiveBytes.fetch_add(qint64(bytes)) + qint64(bytes);
    qint64 peak = PeakLiveBytes.load();
    while (live > peak && !PeakLiveBytes.compare_exchange_weak(peak, live)) {
    }
}

void CountRelease(const volatile void* pointer)
{
    LiveBytes.fetch_sub(qint64(__sanitizer_get_allocated_size(pointer)));
}

const bool HooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(&CountAllocation, &CountRelease) != 0;
#endif

} // namespace

ResourceUse::ResourceUse()
{
#ifdef TAVOLUX_SANITIZED
    PeakLiveBytes = LiveBytes.load();
    FResidentAtStart = LiveBytes.load();
#else
    // Writing 5 resets the peak resident size (VmHWM) to the current one.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    FResidentAtStart = StatusBytes("VmRSS");
#endif
    FCpuAtStart = CpuSecondsSoFar();
}

double ResourceUse::CpuSeconds() const
{
    return CpuSecondsSoFar() - FCpuAtStart;
}

qint64 ResourceUse::PeakGrowthBytes() const
{
#ifdef TAVOLUX_SANITIZED
    Q_ASSERT(HooksInstalled);
    return PeakLiveBytes.load() - FResidentAtStart;
#else
    return StatusBytes("VmHWM") - FResidentAtStart;
#endif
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
