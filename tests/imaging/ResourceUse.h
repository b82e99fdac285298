#pragma once

#include <QtGlobal>

namespace tavolux::test {

// What a piece of work cost the test process: processor time (its own and that of the child
// processes it waited for) and the growth of its peak memory over the memory in use at the start.
// Counted by the kernel (the peak resident size), or under AddressSanitizer by its allocator (the
// peak of the bytes allocated), so a busy machine changes neither.
class ResourceUse
{
public:
    ResourceUse(); // starts counting; resets the process's peak memory to what it uses now

    double CpuSeconds() const;
    qint64 PeakGrowthBytes() const;

private:
    double FCpuAtStart;
    qint64 FResidentAtStart;
};

// The bytes that the process has allocated and not yet freed, as its allocator counts them.
qint64 HeapBytesInUse();

} // namespace tavolux::test
