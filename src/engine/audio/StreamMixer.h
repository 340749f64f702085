#pragma once

#include "engine/audio/Audio.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace VELKO
{
/// Decodes and mixes any number of stereo music files. SDL_mixer streams only one, which cannot cross-fade.
///
/// Three threads meet here and none waits for another: the caller's (`Play`, the voices), a thread of the mixer's own
/// that opens and decodes each file ahead into a ring of samples, and the device's (`Mix`), which only reads those
/// rings. `Play` opens the file, reading no more than its header; a stream sounds once its ring has first been filled.
class StreamMixer
{
public:
    StreamMixer();
    StreamMixer(const StreamMixer&) = delete;
    StreamMixer& operator=(const StreamMixer&) = delete;
    ~StreamMixer();

    std::unique_ptr<Audio::Voice> Play(const std::string& file, float gain);
    /// Adds to interleaved samples; called on the device's thread.
    void Mix(std::span<float> output);
    /// Ends every stream and the decoding thread; only while nothing calls `Mix`.
    void Clear();
    /// The streams that `Mix` reads from: decoded ahead and not yet over.
    int SoundingCount() const;

private:
    struct Stream;
    struct Incoming;
    class StreamVoice;
    /// At most this many streams sound at once; more wait for a place.
    static constexpr int MaxSounding = 8;

    void Decode();

    /// Handed from `Play` to the decoding thread without a lock.
    std::atomic<Incoming*> _incoming = nullptr;
    /// Published by the decoding thread, read and emptied by the device's.
    std::array<std::atomic<Stream*>, MaxSounding> _sounding{};
    /// The decoding thread's own.
    std::vector<std::shared_ptr<Stream>> _streams;
    std::vector<float> _chunk;
    /// The device's own, sized before the device can call.
    std::vector<float> _decoded;

    std::thread _decoder;
    std::atomic<bool> _quit = false;
    /// Only the decoding thread waits on it, between two passes; `Play` wakes it without taking the lock.
    std::mutex _idle;
    std::condition_variable _wake;
};
} // namespace VELKO
