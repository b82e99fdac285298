/*
 * Reads this process's memory figures from the kernel's text under /proc; to measure a piece of
 * work, reset the peak, read the current size, do the work, then read the peak.
 */
#include "bench/ProcessMemory.h"

#include <QByteArray>
#include <QFile>

namespace tavolux::bench {

namespace {

long StatusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // From "VmRSS:   5120 kB", cutting the field name, trimming and splitting leaves 5120.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

long ResidentKilobytes()
{
    return StatusKilobytes("VmRSS:");
}

long PeakResidentKilobytes()
{
    return StatusKilobytes("VmHWM:");
}

bool ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace tavolux::bench
