#pragma once

#include <random>

// The source of the lesson's random numbers; tests put a fixed sequence in its place.
class RandomGenerator
{
public:
    virtual ~RandomGenerator() = default;
    // A whole number from 0 to range - 1, each equally likely.
    virtual int Random(int range) = 0;
};

class ClockSeededRandom final : public RandomGenerator
{
public:
    ClockSeededRandom();
    int Random(int range) override;

private:
    std::mt19937 engine_;
};

// The generator of this launch, seeded from the clock the first time it is asked for.
RandomGenerator& SystemRandom();
