/*
 * Sets the soft and hard limits of the calling process alike, so an unprivileged program started
 * afterwards cannot raise them.
 */
#include "platform/ChildProcessLimits.h"

#include <sys/resource.h>

namespace tavolux {

void LimitChildProcess(qint64 fileBytes, qint64 memoryBytes)
{
    const rlimit fileSize{rlim_t(fileBytes), rlim_t(fileBytes)};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    const rlimit addressSpace{rlim_t(memoryBytes), rlim_t(memoryBytes)};
    setrlimit(RLIMIT_AS, &addressSpace);
}

} // namespace tavolux
