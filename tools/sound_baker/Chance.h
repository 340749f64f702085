#pragma once

#include <cstdint>
#include <string_view>

namespace VELKO::SoundBaker
{

/// 64-bit FNV-1a.
constexpr std::uint64_t Hash(std::string_view bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return hash;
}

/// Seeded by a sound's name, so that a recipe always bakes to the same samples.
class Chance
{
public:
    explicit Chance(std::string_view seed) : _state(Hash(seed)) {}

    float Between(float low, float high)
    {
        _state = _state * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * static_cast<float>(_state >> 40) / (1 << 24);
    }

private:
    std::uint64_t _state;
};

} // namespace VELKO::SoundBaker
