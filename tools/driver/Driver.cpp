/*
 * Runs the application frame by frame and feeds it pointer, key and link events. Time moves on for
 * the game only through `Step`; waits, gestures and key presses are built on it and return once
 * their frames have run. Targets are resolved through `Sight` at the moment of the call, so a
 * gesture acts on what shows then. Gestures need the game in the foreground, whereas plain steps
 * also run in the background.
 */
#include "driver/Driver.h"
#include "engine/input/Keyboard.h"

#include "driver/Sight.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Selectable.h"
#include "foundation/screens/ScreenTweener.h"
#include "platform/Platform.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr int FirstFinger = 0;
constexpr int SecondFinger = 1;
constexpr float PinchSeconds = 0.3f;
/// The wider of a pinch's two spans, as a part of the screen's width.
constexpr float PinchSpan = 0.4f;
// How far a target may move between two frames and still count as at rest.
constexpr float RestingPixelsPerFrame = 1;

int FramesIn(float seconds)
{
    // Rounded because the quotient of two floats may fall just short: 0.3 s comes to slightly
    // under 18 frames, and cutting it off would give 17.
    return RoundToInt(static_cast<double>(seconds) / Driver::FrameSeconds);
}
} // namespace

// One seed settles the device id, the game's generator and the driver's own. The driver's gets the
// inverted bits, so the two generators do not start from the same seed.
Driver::Driver(const DriverOptions& options)
    : _application(
          {.home = options.home, .language = options.language, .deviceId = fmt::format("{:016x}", options.seed)}),
      _screenSize(options.size), _chance(static_cast<std::int64_t>(~options.seed))
{
    // Clock, generator and size are set before `Start`, so that the first scene already begins
    // with them.
    Clock::Set(options.clock);
    Random::InitState(static_cast<std::int64_t>(options.seed));
    _application.Resize(options.size);
    _application.Start(options.scene);
}

void Driver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        const auto start = std::chrono::steady_clock::now();
        _application.Step(FrameSeconds);
        // Frames in the background are stepped but not recorded, which keeps them out of the frame
        // times.
        if (!IsPaused())
            _recorder.AddFrame(
                std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void Driver::Wait(float seconds)
{
    Step(FramesIn(seconds));
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before each step and once more after the last. With 0.5 s that makes
    // at most 30 steps and 31 tests; with 0 s it is tested once and no frame passes.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft)
    {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

GameObject* Driver::Until(std::string_view target, float seconds)
{
    if (!StepUntil([&] { return Sees(target); }, seconds))
        throw DriverError(fmt::format("{} did not show within {} s", target, seconds));
    // No frame has passed since the condition held, so the same lookup finds the object again.
    return Find(target);
}

void Driver::UntilGone(std::string_view target, float seconds)
{
    if (!StepUntil([&] { return !Sees(target); }, seconds))
        throw DriverError(fmt::format("{} still shows after {} s", target, seconds));
}

GameObject* Driver::Find(std::string_view target) const
{
    for (GameObject* object : Sight::Matches(target))
        if (Sight::IsVisible(object))
            return object;
    return nullptr;
}

bool Driver::CanTap(std::string_view target) const
{
    return FindTapPoint(target).has_value();
}

std::string Driver::TextOf(std::string_view target) const
{
    // Matches without a text are passed over, so the error covers both an unknown target and one
    // that shows none.
    for (const GameObject* object : Sight::Matches(target))
        if (const std::vector<Sight::ShownText> texts = Sight::TextsBelow(object); !texts.empty())
            return texts.front().text;
    throw DriverError(fmt::format("{} shows no text", target));
}

Json Driver::Pref(std::string_view key) const
{
    const PreferenceValue* value = Platform::Preferences().Find(key);
    return value ? std::visit([](const auto& typed) { return Json(typed); }, *value) : Json();
}

void Driver::Tap(std::string_view target)
{
    // A reachable point among all matches comes first. Failing that, a visible match goes to the
    // overload below, which finds no point either and throws with a description of what is in the
    // way.
    if (const std::optional<Vec2> point = FindTapPoint(target))
        return Tap(*point);
    if (const GameObject* object = Find(target))
        return Tap(object);
    throw DriverError(fmt::format("{} is not visible", target));
}

void Driver::Tap(const GameObject* object)
{
    const std::optional<Vec2> point = Sight::TapPoint(object);
    if (!point)
        throw DriverError(Sight::DescribeObstacle(object));
    Tap(*point);
}

void Driver::Tap(Vec2 point)
{
    // A single point has no legs, so the tap takes two frames: one pressed, one released.
    Trace({&point, 1}, 0);
}

void Driver::TapWhenReady(std::string_view target, float seconds)
{
    std::optional<Vec2> last;
    const auto isAtRest = [&]
    {
        // Keeps this frame's point and hands back the one from the frame before. The first test
        // has nothing to compare with, so at least one frame passes before a target counts as at
        // rest.
        const std::optional<Vec2> before = std::exchange(last, FindTapPoint(target));
        if (!before || !last || Distance(*before, *last) > RestingPixelsPerFrame)
            return false;
        // A popup slows down before it has arrived, and ignores its close buttons until then.
        const GameObject* object = Find(target);
        const auto* popup = object ? object->GetComponentInParent<Screens::ScreenTweener>() : nullptr;
        return !popup || popup->ScreenState() != Screens::EScreenState::OPENING;
    };
    // The result is ignored on purpose: when time runs out, `Tap` still tries, and if it cannot
    // reach the target its error names the reason.
    StepUntil(isAtRest, seconds);
    Tap(target);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds)
{
    Trace(std::array{from, to}, seconds);
}

void Driver::Trace(std::span<const Vec2> points, float secondsPerLeg)
{
    RequireForeground();
    if (points.empty())
        return;

    // A frame follows each queued event, so the game sees the press, every move and the release in
    // frames of their own.
    Input::QueueDown(FirstFinger, Screen::FromWindow(points.front()));
    Step();
    // At least one frame per leg, so that even a leg of 0 s reaches its end point.
    const int frames = std::max(1, FramesIn(secondsPerLeg));
    for (std::size_t leg = 1; leg < points.size(); ++leg)
    {
        for (int frame = 1; frame <= frames; ++frame)
        {
            // Starts at frame 1 because the leg's first point has already been sent. A leg of 3
            // frames visits 1/3, 2/3 and its end.
            const Vec2 point = Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / frames);
            Input::QueueMove(FirstFinger, Screen::FromWindow(point));
            Step();
        }
    }
    Input::QueueUp(FirstFinger, Screen::FromWindow(points.back()));
    Step();
}

void Driver::Pinch(Vec2 center, float factor)
{
    RequireForeground();
    if (factor <= 0)
        throw DriverError("a pinch needs a factor above 0");

    // Half the starting span, chosen so that the wider end of the pinch is 0.4 of the width. On
    // 540 pixels, factor 2 goes from 54 to 108 pixels on each side of the centre, and factor 0.5
    // from 108 to 54.
    const Vec2 startReach(_screenSize.x * PinchSpan / 2 / std::max(factor, 1.0f), 0);
    // Queues both fingers before the one step, so the game gets them in the same frame.
    const auto moveFingers = [&](void (*queue)(int, Vec2), float progress)
    {
        const Vec2 reach = startReach * Lerp(1.0f, factor, progress);
        queue(FirstFinger, Screen::FromWindow(center - reach));
        queue(SecondFinger, Screen::FromWindow(center + reach));
        Step();
    };

    moveFingers(Input::QueueDown, 0);
    const int frames = FramesIn(PinchSeconds);
    for (int frame = 1; frame <= frames; ++frame)
        moveFingers(Input::QueueMove, static_cast<float>(frame) / frames);
    moveFingers(Input::QueueUp, 1);
}

void Driver::Resize(Vec2Int size)
{
    _screenSize = size;
    _application.Resize(size);
    Step();
}

void Driver::Pause()
{
    _application.SetInBackground(true);
}

void Driver::Resume()
{
    _application.SetInBackground(false);
}

void Driver::MoveClock(double seconds)
{
    Clock::Advance(seconds);
}

void Driver::Link(std::string url)
{
    _application.ReceiveLink(std::move(url));
    Step();
}

void Driver::Press(char32_t key)
{
    Keyboard::keyDown(key);
    Step();
}

void Driver::Shot(const std::filesystem::path& file)
{
    if (!Renderer::SaveScreenshot(file))
        throw DriverError("cannot draw the screen into " + file.string());
}

std::optional<Vec2> Driver::FindTapPoint(std::string_view target) const
{
    // Of several buttons with one name, a player would go for one that is not greyed out.
    std::vector<GameObject*> matches = Sight::Matches(target);
    // The partition is stable, so matches keep their order within each group. Objects without a
    // `Selectable` count as usable, and greyed out ones are still tried last.
    std::ranges::stable_partition(matches,
                                  [](const GameObject* object)
                                  {
                                      const auto* widget = object->GetComponent<Selectable>();
                                      return !widget || widget->IsInteractable();
                                  });
    for (const GameObject* object : matches)
        if (const std::optional<Vec2> point = Sight::TapPoint(object))
            return point;
    return std::nullopt;
}

void Driver::RequireForeground() const
{
    if (IsPaused())
        throw DriverError("the game is in the background");
}

} // namespace VELKO
