#pragma once

#include "Score.h"

#include <vector>

namespace VELKO::SoundBaker
{

constexpr int SampleRate = 44100;

struct Frame
{
    float left = 0;
    float right = 0;
};

using Track = std::vector<Frame>;

constexpr size_t FramesIn(double seconds)
{
    return static_cast<size_t>(seconds * SampleRate);
}

/// Plays the notes, dry and at whatever level they add up to.
Track Synthesize(const Score& score);

} // namespace VELKO::SoundBaker
