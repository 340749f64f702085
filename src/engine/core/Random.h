#pragma once

#include <cstdint>

namespace VELKO
{
/// A PCG generator. Level layouts are stored as seeds, so its sequence must never change.
class RandomGenerator
{
public:
    explicit RandomGenerator(std::int64_t seed = 0);

    std::uint32_t Next();
    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but excluding 1.
    float Value();

private:
    std::uint64_t _state = 0;
};

/// The generator that all game logic shares.
class Random
{
public:
    static RandomGenerator& Shared();
    static void InitState(std::int64_t seed) { Shared() = RandomGenerator(seed); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float Value() { return Shared().Value(); }
};
} // namespace VELKO
