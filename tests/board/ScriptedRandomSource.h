#pragma once

#include "board/RandomSource.h"

#include <functional>

namespace tavolux::test {

// Answers every draw with a rule of the test's choice, such as "always 0" or "always bound - 1".
class ScriptedRandomSource final : public RandomSource
{
public:
    explicit ScriptedRandomSource(std::function<int(int)> rule) : Rule(std::move(rule)) {}

    void Reseed() override { ++Reseeds; }
    int Draw(int bound) override { return Rule(bound); }

    int Reseeds = 0;

private:
    std::function<int(int)> Rule;
};

} // namespace tavolux::test
