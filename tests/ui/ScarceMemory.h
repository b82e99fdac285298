#pragma once

#include <cstddef>

namespace tavolux::test {

// A machine short of memory: while a ScarceMemory lives, every allocation by new of more than
// `largest` bytes, on any thread, fails with std::bad_alloc. The C library's malloc, which Qt's
// containers and images use, is left alone, so the windows go on working. Linking this file
// replaces the program's operator new and delete.
class ScarceMemory
{
public:
    explicit ScarceMemory(std::size_t largest);
    ~ScarceMemory();
    ScarceMemory(const ScarceMemory&) = delete;
    ScarceMemory& operator=(const ScarceMemory&) = delete;

    // The allocations refused since this ScarceMemory was made.
    int Refusals() const;
};

} // namespace tavolux::test
