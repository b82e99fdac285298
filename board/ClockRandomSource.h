#pragma once

#include "board/RandomSource.h"

#include <random>

namespace tavolux {

// Seeds a Mersenne Twister from the high-resolution clock at every Reseed, so that each game
// starts from a fresh seed.
class ClockRandomSource final : public RandomSource
{
public:
    void Reseed() override;
    int Draw(int bound) override;

private:
    std::mt19937 Engine;
};

} // namespace tavolux
