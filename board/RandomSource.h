#pragma once

namespace tavolux {

// The shuffle's source of chance: reseeded at every shuffle, then asked for whole numbers.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void Reseed() = 0;
    // A whole number uniform over 0 ... bound - 1; bound is positive.
    virtual int Draw(int bound) = 0;
};

} // namespace tavolux
