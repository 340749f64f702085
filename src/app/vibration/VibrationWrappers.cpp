/*
 * Turns a vibration mode into pulse lengths and plays them through the platform's vibration
 * service. The constructor queries the device once, and the two flags it stores then choose
 * between amplitude effects, plain vibration and silence for each later call.
 */
#include "app/vibration/VibrationWrappers.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace VELKO::App
{
namespace
{
constexpr int FirstApiLevelWithEffects = 26;
constexpr int HandheldMilliseconds = 500;
constexpr int MillisecondsPerPredefinedId = 10;

/// In milliseconds: one pulse, or the steps of a waveform.
std::vector<int> TimingsOf(EVibrationMode mode)
{
    switch (mode)
    {
    case EVibrationMode::Light: return {10};
    case EVibrationMode::Medium: return {30};
    case EVibrationMode::Heavy: return {60};
    case EVibrationMode::Success: return {80};
    case EVibrationMode::Warning: return {45, 45, 45};
    case EVibrationMode::Error: return {70, 70, 70};
    case EVibrationMode::Selection: return {5};
    // None has no timings, and Play then does nothing.
    default: return {};
    }
}
} // namespace

// HasAmplitudeControl asks for the vibrator itself, so the result does not depend on which flag is
// initialised first.
AndroidVibrationWrapper::AndroidVibrationWrapper()
    : _hasVibrator(HasVibrator()), _hasAmplitudeControl(HasAmplitudeControl())
{
}

void AndroidVibrationWrapper::Play(EVibrationMode mode)
{
    const std::vector<int> timings = TimingsOf(mode);
    // One timing is a single pulse. Several, such as 45, 45, 45 for Warning, go out as a waveform
    // that is not repeated.
    if (timings.size() == 1)
        Vibrate(timings.front());
    else if (!timings.empty())
        Vibrate(timings, PlayOnce);
}

void AndroidVibrationWrapper::Vibrate(int milliseconds)
{
    // Amplitude control implies a vibrator, so this flag can be tested first and alone.
    if (_hasAmplitudeControl)
        LogExceptions([&] { Platform::Vibration().PlayOneShot(milliseconds, VibrationService::DefaultAmplitude); });
    else if (_hasVibrator)
        LogExceptions([&] { Platform::Vibration().Vibrate(milliseconds); });
}

void AndroidVibrationWrapper::Vibrate(const std::vector<int>& pattern, int repeat)
{
    // The waveform gets one amplitude per step, so this list must be as long as the pattern: three
    // timings, three default amplitudes.
    const std::vector<int> amplitudes(pattern.size(), VibrationService::DefaultAmplitude);
    if (_hasAmplitudeControl)
        LogExceptions([&] { Platform::Vibration().PlayWaveform(pattern, amplitudes, repeat); });
    else if (_hasVibrator)
        LogExceptions([&] { Platform::Vibration().VibratePattern(pattern, repeat); });
}

void AndroidVibrationWrapper::Vibrate(EVibrationPredefined id)
{
    // Without amplitude control the id becomes a plain pulse length: EFFECT_HEAVY_CLICK is 5,
    // which gives 5 * 10 = 50 milliseconds.
    if (_hasAmplitudeControl)
        LogExceptions([&] { Platform::Vibration().PlayPredefined(ToInt(id)); });
    else
        Vibrate(ToInt(id) * MillisecondsPerPredefinedId);
}

void AndroidVibrationWrapper::HandheldVibrate()
{
    Vibrate(HandheldMilliseconds);
}

void AndroidVibrationWrapper::Cancel()
{
    if (_hasVibrator)
        LogExceptions([] { Platform::Vibration().Cancel(); });
}

int AndroidVibrationWrapper::GetSDKInt()
{
    // Keeps -1 if the query fails. That is below 26, so HasAmplitudeControl then answers false.
    int level = -1;
    LogExceptions([&] { level = Platform::Vibration().ApiLevel(); });
    return level;
}

bool AndroidVibrationWrapper::HasVibrator()
{
    return Platform::Vibration().HasVibrator();
}

bool AndroidVibrationWrapper::HasAmplitudeControl()
{
    return HasVibrator() && GetSDKInt() >= FirstApiLevelWithEffects && Platform::Vibration().HasAmplitudeControl();
}
} // namespace VELKO::App
