#pragma once

#include <cstdint>

namespace VELKO
{
/// Frame time, in seconds. The wall clock is Clock.
class Time
{
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    /// Scaled time since the start of the run.
    static double Now() { return _now; }
    static double UnscaledNow() { return _unscaledNow; }
    static std::int64_t FrameCount() { return _frameCount; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale; }

    /// For the frame loop.
    static void BeginFrame(float seconds)
    {
        _unscaledDeltaTime = seconds;
        _deltaTime = seconds * _timeScale;
        _unscaledNow += _unscaledDeltaTime;
        _now += _deltaTime;
        ++_frameCount;
    }

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _timeScale = 1;
    static inline double _now = 0;
    static inline double _unscaledNow = 0;
    static inline std::int64_t _frameCount = 0;
};
} // namespace VELKO
