/*
 * Produces repeatable pseudo-random numbers: both Range methods and Value draw from Next, so each
 * draw shifts the results of later ones.
 */
#include "engine/core/Random.h"

#include <bit>

namespace VELKO
{
namespace
{
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Increment = 1442695040888963407ULL;
} // namespace

RandomGenerator::RandomGenerator(std::int64_t seed) : _state(static_cast<std::uint64_t>(seed) + Increment)
{
    Next();
}

std::uint32_t RandomGenerator::Next()
{
    const std::uint64_t old = _state;
    _state = old * Multiplier + Increment;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomGenerator::Range(int min, int max)
{
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The high half of the 64-bit product scales the draw: 0x80000000 with a span of 10 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float RandomGenerator::Value()
{
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> (32 - MantissaBits)) / (1 << MantissaBits);
}

RandomGenerator& Random::Shared()
{
    static RandomGenerator generator;
    return generator;
}
} // namespace VELKO
