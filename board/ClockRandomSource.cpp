/*
 * Draws uniform integers from 0 to bound - 1, so bound must be at least 1.
 */
#include "board/ClockRandomSource.h"

#include <chrono>

namespace tavolux {

void ClockRandomSource::Reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Both halves of the tick count go in, since seed_seq keeps 32 bits of each value.
    std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    Engine.seed(seed);
}

int ClockRandomSource::Draw(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(Engine);
}

} // namespace tavolux
