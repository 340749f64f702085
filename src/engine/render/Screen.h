#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace VELKO
{
/// The part of the window that the game fills; a window wider than 3:4 gets side bars.
/// Screen points are pixels from its bottom left corner.
class Screen
{
public:
    static constexpr Vec2 DesignSize{1080, 1920};

    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static Vec2 Size() { return _size; }
    static Rect Bounds() { return {Vec2(0), Size()}; }

    /// In real pixels.
    static void SetWindowSize(int width, int height);
    static Vec2Int WindowSize() { return _windowSize; }
    static int SideBarWidth() { return (_windowSize.x - _size.x) / 2; }
    /// Window pixels count from the top left.
    static Vec2 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec2 point);
    static Rect ToWindow(const Rect& rect);

    static float Dpi() { return _dpi; }
    static void SetDpi(float dpi) { _dpi = dpi; }
    /// The whole screen unless one was set.
    static Rect SafeArea() { return _safeArea.value_or(Bounds()); }
    static void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }
    /// Zero or less follows the display.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    static void SetQualityLevel(int level) { _qualityLevel = level; }

    static inline Event<> resized;

private:
    static inline Vec2Int _windowSize{DesignSize};
    static inline Vec2Int _size{DesignSize};
    static inline float _dpi = 160;
    static inline std::optional<Rect> _safeArea;
    static inline int _targetFrameRate = 0;
    static inline int _qualityLevel = 0;
};
} // namespace VELKO
