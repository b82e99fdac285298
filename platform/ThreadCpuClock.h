#pragma once

namespace tavolux {

// The processor time that the calling thread has used, in seconds: a decode on a worker thread is
// charged its own time, not that of a load running beside it (ThreadCpuClockPosix.cpp,
// ThreadCpuClockWindows.cpp).
double ThreadCpuSeconds();

} // namespace tavolux
