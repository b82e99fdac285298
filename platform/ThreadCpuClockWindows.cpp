/*
 * Adds the calling thread's kernel and user times and returns them in seconds, or 0 when Windows
 * reports none.
 */
#include "platform/ThreadCpuClock.h"

#include <windows.h>

namespace tavolux {

double ThreadCpuSeconds()
{
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user))
        return 0;
    // Both times count 100-nanosecond intervals.
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // Ten million intervals make one second, so 25,000,000 give 2.5.
    return double(ticks(kernel) + ticks(user)) / 1e7;
}

} // namespace tavolux
