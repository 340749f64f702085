#pragma once

#include <memory>

namespace VELKO
{
class AudioClip;

/// The sound device. The game runs the same whether it is open or not.
class Audio
{
public:
    /// One clip sounding on the device. Destroying the voice fades it out at once.
    class Voice
    {
    public:
        virtual ~Voice() = default;
        virtual void SetGain(float gain) = 0;
    };

    /// Logs a warning and returns false when there is no device.
    static bool Open();
    static void Close();

    /// Holds every sound where it is, including those started meanwhile.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// For AudioSource. Null when the device is closed or full.
    static std::unique_ptr<Voice> Play(const AudioClip& clip, float gain);
};
} // namespace VELKO
