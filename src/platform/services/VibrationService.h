#pragma once

#include <vector>

namespace VELKO
{

/// The device's vibrator. Times are milliseconds; a `repeat` of -1 plays a pattern once.
class VibrationService
{
public:
    static constexpr int DefaultAmplitude = -1;

    virtual ~VibrationService() = default;

    virtual bool HasVibrator() = 0;
    virtual bool HasAmplitudeControl() = 0;
    /// The generation of the system's interface; the effects below need 26.
    virtual int ApiLevel() = 0;

    virtual void Vibrate(int milliseconds) = 0;
    /// The timings are pauses and pulses in turn, starting with a pause.
    virtual void VibratePattern(const std::vector<int>& timings, int repeat) = 0;
    virtual void PlayOneShot(int milliseconds, int amplitude) = 0;
    virtual void PlayWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes, int repeat) = 0;
    virtual void PlayPredefined(int effect) = 0;
    virtual void Cancel() = 0;
};

} // namespace VELKO
