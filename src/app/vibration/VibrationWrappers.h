#pragma once

#include "app/vibration/VibrationManager.h"

#include <vector>

namespace VELKO::App
{
class IVibrationWrapper
{
public:
    virtual ~IVibrationWrapper() = default;

    virtual void Play(EVibrationMode mode) = 0;
    virtual bool IsAvailable() const = 0;
};

/// For a platform without a vibrator service.
class EditorVibrationWrapper : public IVibrationWrapper
{
public:
    void Play(EVibrationMode) override {}
    bool IsAvailable() const override { return true; }
};

VELKO_ENUM(EVibrationPredefined, std::uint8_t, EFFECT_CLICK = 0, EFFECT_DOUBLE_CLICK = 1, EFFECT_TICK = 2,
           EFFECT_HEAVY_CLICK = 5);

/// Drives the platform's vibrator: by effects where it controls their amplitude, else by plain pulses. A failure is
/// logged and skips the vibration.
class AndroidVibrationWrapper : public IVibrationWrapper
{
public:
    static constexpr int PlayOnce = -1;

    AndroidVibrationWrapper();

    void Play(EVibrationMode mode) override;
    bool IsAvailable() const override { return _hasVibrator; }

    void Vibrate(int milliseconds);
    void Vibrate(const std::vector<int>& pattern, int repeat);
    void Vibrate(EVibrationPredefined id);
    /// The system's default vibration.
    void HandheldVibrate();
    void Cancel();

    /// -1 when the system does not tell.
    static int GetSDKInt();
    static bool HasVibrator();
    static bool HasAmplitudeControl();

private:
    bool _hasVibrator = false;
    bool _hasAmplitudeControl = false;
};
} // namespace VELKO::App
