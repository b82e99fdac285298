/*
 * Reads the calling thread's processor time from the POSIX per-thread clock, joining whole seconds
 * and nanoseconds.
 */
#include "platform/ThreadCpuClock.h"

#include <ctime>

namespace tavolux {

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace tavolux
