#pragma once

namespace tavolux::bench {

// This process's resident memory now (VmRSS) or its high-water mark (VmHWM), in kilobytes; -1
// when the kernel does not tell.
long ResidentKilobytes();
long PeakResidentKilobytes();

// Starts the high-water mark again from the resident memory now; false when the kernel refuses.
bool ResetPeakResident();

} // namespace tavolux::bench
