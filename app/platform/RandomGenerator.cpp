/*
 * Draws the launch's random numbers from a Mersenne Twister seeded once from the system clock.
 */
#include "platform/RandomGenerator.h"

#include <chrono>
#include <cstdint>

namespace
{

std::seed_seq ClockSeed()
{
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Both 32-bit halves of the tick count feed the seed.
    return {static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
}

} // namespace

ClockSeededRandom::ClockSeededRandom()
{
    std::seed_seq seed = ClockSeed();
    engine_.seed(seed);
}

int ClockSeededRandom::Random(int range)
{
    // Range 6 gives 0 to 5.
    return std::uniform_int_distribution<int>(0, range - 1)(engine_);
}

RandomGenerator& SystemRandom()
{
    static ClockSeededRandom generator;
    return generator;
}
