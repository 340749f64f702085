#pragma once

#include "engine/audio/Audio.h"

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace VELKO
{
/// Decodes and mixes any number of stereo music files. SDL_mixer streams only one, which cannot cross-fade.
class StreamMixer
{
public:
    std::unique_ptr<Audio::Voice> Play(const std::string& file, float gain);
    /// Adds to interleaved samples; called on the device's thread.
    void Mix(std::span<float> output);
    void Clear();

private:
    struct Stream;
    class StreamVoice;

    std::mutex _mutex;
    std::vector<std::shared_ptr<Stream>> _streams;
    std::vector<float> _decoded;
};
} // namespace VELKO
