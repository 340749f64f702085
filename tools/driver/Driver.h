#pragma once

#include "driver/Statistics.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "platform/Application.h"

#include <filesystem>
#include <span>
#include <stdexcept>

namespace VELKO
{

struct DriverOptions
{
    std::filesystem::path home;
    Vec2Int size{540, 960};
    /// The device's language.
    std::string language = "en";
    /// UTC.
    DateTime clock{2027, 1, 4, 12};
    /// Any whole number; a longer one than 64 bits hold is taken modulo 2^64.
    std::uint64_t seed = 1;
    std::string scene = Application::FirstScene;
};

/// What was asked of the driver could not be done.
struct DriverError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The whole game on a fixed step, without a window or sound, played through pointer events alone.
///
/// A target is the end of an object's path ("Play", "Settings/Close"); levels in between may be left out. Points are
/// pixels from the top left. Whatever cannot be done throws `DriverError`.
class Driver
{
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr float DefaultPatience = 30;
    static constexpr float DefaultDragSeconds = 0.25f;

    explicit Driver(const DriverOptions& options);

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false when the time ran out.
    bool StepUntil(const std::function<bool()>& condition, float seconds = DefaultPatience);
    GameObject* Until(std::string_view target, float seconds = DefaultPatience);
    void UntilGone(std::string_view target, float seconds = DefaultPatience);

    /// The visible object that the target names, or null.
    GameObject* Find(std::string_view target) const;
    bool Sees(std::string_view target) const { return Find(target) != nullptr; }
    bool CanTap(std::string_view target) const;
    /// The first text that shows on or below the target.
    std::string TextOf(std::string_view target) const;
    /// The value of a stored key text such as "_coins", or null.
    Json Pref(std::string_view key) const;

    void Tap(std::string_view target);
    void Tap(const GameObject* object);
    void Tap(Vec2 point);
    /// Waits until the target is on top and has stopped moving, then taps it.
    void TapWhenReady(std::string_view target, float seconds = DefaultPatience);
    void Drag(Vec2 from, Vec2 to, float seconds = DefaultDragSeconds);
    /// Presses at the first point, moves straight to each of the others and lets go.
    void Trace(std::span<const Vec2> points, float secondsPerLeg);
    /// Moves two fingers around the centre until they are `factor` times as far apart.
    void Pinch(Vec2 center, float factor);

    /// The window takes a new size in pixels, as a player drags its border, and one frame passes.
    void Resize(Vec2Int size);
    void Pause();
    void Resume();
    bool IsPaused() const { return _application.IsInBackground(); }
    void MoveClock(double seconds);
    void Link(std::string url);
    /// A key of the keyboard, as the window passes it on.
    void Press(char32_t key);

    void Shot(const std::filesystem::path& file);
    /// What happened since the last call.
    Statistics Stats() { return _recorder.Take(); }

    Vec2 ScreenSize() const { return _screenSize; }
    /// Seeded, and apart from the game's generator.
    RandomGenerator& Chance() { return _chance; }

private:
    std::optional<Vec2> FindTapPoint(std::string_view target) const;
    void RequireForeground() const;

    StatisticsRecorder _recorder;
    Application _application;
    Vec2 _screenSize;
    RandomGenerator _chance;
};

} // namespace VELKO
