#include "tests/ui/ScarceMemory.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace tavolux::test {

namespace {

std::atomic<std::size_t> Largest = std::numeric_limits<std::size_t>::max();
std::atomic<int> Refused = 0;

} // namespace

ScarceMemory::ScarceMemory(std::size_t largest)
{
    Refused = 0;
    Largest = largest;
}

ScarceMemory::~ScarceMemory()
{
    Largest = std::numeric_limits<std::size_t>::max();
}

int ScarceMemory::Refusals() const
{
    return Refused;
}

} // namespace tavolux::test

// The replacements take their blocks from malloc and give them back to free, every form alike, so
// that a sanitizer sees each block freed the way it was taken.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (size > tavolux::test::Largest) {
        ++tavolux::test::Refused;
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
