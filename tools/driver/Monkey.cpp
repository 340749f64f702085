/*
 * Plays at random: it draws actions by weight, carries each out through the driver and waits a
 * short random time in between. Actions register themselves under a name through `MonkeyAction`,
 * here and in other source files. The choices made here draw on the driver's own generator, so the
 * order of draws is part of what makes a seed repeatable.
 */
#include "driver/Monkey.h"

#include "driver/Sight.h"
#include "engine/input/HitTest.h"

#include <map>

namespace VELKO
{

namespace
{
constexpr float LongestWaitSeconds = 0.6f;
constexpr float LongestDragSeconds = 0.5f;
constexpr float Minute = 60;
constexpr float Hour = 60 * Minute;
constexpr float Day = 24 * Hour;
constexpr std::array Absences = {1.0f, Minute, Hour, Day};
// Negative entries turn the clock back, as a player can in the device's settings.
constexpr std::array ClockJumps = {Minute, Hour, Day, 8 * Day, -Minute, -Hour, -Day};
constexpr std::array PinchFactors = {0.5f, 2.0f};

struct WeightedAction
{
    int weight;
    void (*act)(Driver&);
};

/// By name, so that a seed gives the same run whatever the order of linking.
std::map<std::string, WeightedAction>& Actions()
{
    static std::map<std::string, WeightedAction> actions;
    return actions;
}

template <class Choices>
auto AnyOf(Driver& game, const Choices& choices)
{
    // The upper bound is excluded, so each index is valid; the choices must not be empty.
    return choices[game.Chance().Range(0, static_cast<int>(choices.size()))];
}

Vec2 AnyPoint(Driver& game)
{
    // Drawn in separate statements because the order in which arguments are evaluated is
    // unspecified, and x and y could otherwise swap between compilers.
    const float x = game.Chance().Value();
    const float y = game.Chance().Value();
    return Vec2(x, y) * game.ScreenSize();
}

Vec2 AnyButton(Driver& game)
{
    const std::vector<GameObject*> buttons = HitTest::Tappable();
    const std::optional<Vec2> point = buttons.empty() ? std::nullopt : Sight::TapPoint(AnyOf(game, buttons));
    // With no buttons, or when the chosen one cannot be reached, any point on the screen will do.
    return point ? *point : AnyPoint(game);
}

void DoubleTap(Driver& game)
{
    // Chosen once, so the second tap lands on the same spot even if the first has changed what
    // lies there.
    const Vec2 point = AnyButton(game);
    game.Tap(point);
    game.Tap(point);
}

void Drag(Driver& game)
{
    const Vec2 from = AnyPoint(game);
    const Vec2 to = AnyPoint(game);
    game.Drag(from, to, game.Chance().Value() * LongestDragSeconds);
}

void Pinch(Driver& game)
{
    const Vec2 center = AnyPoint(game);
    game.Pinch(center, AnyOf(game, PinchFactors));
}

void LeaveAndReturn(Driver& game)
{
    game.Pause();
    // The clock moves while the game is in the background, and no frame runs before it returns.
    game.MoveClock(AnyOf(game, Absences));
    game.Resume();
}

const MonkeyAction BasicActions[] = {
    {"button", 55, [](Driver& game) { game.Tap(AnyButton(game)); }},
    {"tap", 14, [](Driver& game) { game.Tap(AnyPoint(game)); }},
    {"double tap", 10, DoubleTap},
    {"drag", 14, Drag},
    {"pinch", 2, Pinch},
    {"pause", 3, LeaveAndReturn},
    {"clock", 2, [](Driver& game) { game.MoveClock(AnyOf(game, ClockJumps)); }},
};

void DoAnyAction(Driver& game)
{
    int totalWeight = 0;
    for (const auto& [name, action] : Actions())
        totalWeight += action.weight;

    // Walks the names in order and subtracts weights until the roll is below 0. A roll of 56
    // leaves 1 after "button" (55) and -1 after "clock" (2), so "clock" acts.
    int roll = game.Chance().Range(0, totalWeight);
    for (const auto& [name, action] : Actions())
    {
        roll -= action.weight;
        if (roll < 0)
            return action.act(game);
    }
}
} // namespace

MonkeyAction::MonkeyAction(std::string_view name, int weight, void (*act)(Driver&))
{
    Actions().emplace(name, WeightedAction{weight, act});
}

void RunMonkey(Driver& game, int actions)
{
    // Gestures throw while the game is in the background, so a run must start in the foreground.
    game.Resume();
    for (int action = 0; action < actions; ++action)
    {
        DoAnyAction(game);
        game.Wait(game.Chance().Value() * LongestWaitSeconds);
    }
}

} // namespace VELKO
