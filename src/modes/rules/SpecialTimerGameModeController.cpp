/*
 * Runs a level against a countdown. StartTimer launches two tasks that share _currentTime and
 * _maxTime: CountDown subtracts time and ends in a loss, while FollowProgress redraws the slider
 * each frame. Solved words and extra words add seconds through AddTime, and OnCheckCompleteLevel
 * wins once all words are completed.
 */
#include "modes/rules/SpecialTimerGameModeController.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "board/inventory/InventoryController.h"
#include "foundation/state/GameStateController.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Modes
{
using App::RemoteConfigValues;

REGISTER_COMPONENT(SpecialTimerGameModeController);

namespace
{
constexpr float Tick = 0.25f;
}

void SpecialTimerGameModeController::Bind(Fields& fields)
{
    BaseSpecialGameModeController::Bind(fields);
    fields.Required("timerText", _timerText);
    fields.Required("progressSlider", _progressSlider);
}

bool SpecialTimerGameModeController::CheckMode(const Levels::LevelItem& levelItem, Levels::ELevelType) const
{
    return levelItem.TableStyle == Levels::ELevelType::SpecialTimer;
}

void SpecialTimerGameModeController::ActivateMode(const Levels::LevelItem& levelItem)
{
    BaseSpecialGameModeController::ActivateMode(levelItem);
    // LevelEnd disables the component, and IsClockRunning needs it enabled, so it is switched on
    // again before the timer starts.
    SetEnabled(true);
    StartTimer(LevelParams(levelItem.Params).Timer);
}

void SpecialTimerGameModeController::SubscribeEvents()
{
    BaseSpecialGameModeController::SubscribeEvents();
    Level()->onWordSolved.Add(this, &SpecialTimerGameModeController::OnWordSolved);
}

void SpecialTimerGameModeController::StartTimer(float time)
{
    _currentTime = _maxTime = time;
    ShowTime(time);
    _progressSlider->SetValue(1);
    // Tasks of an earlier timer must end first; two countdowns on the same _currentTime would make
    // it run at double speed.
    StopAllTasks();
    StartTask(CountDown());
    StartTask(FollowProgress());
}

bool SpecialTimerGameModeController::IsClockRunning() const
{
    // A dialogue over the level, such as the rule's own explanation, holds the clock as a popup does.
    const GameStateController* state = GameStateController::Instance();
    return IsEnabled() && state->InGame && !state->InPopups && !state->InNarrative;
}

Task SpecialTimerGameModeController::CountDown()
{
    while (_currentTime > 0)
    {
        co_await WaitForSeconds(Tick);
        // Checked after the wait, so a quarter second that ends while the clock is held is not
        // charged at all.
        if (!IsClockRunning())
            continue;
        _currentTime -= Tick;
        ShowTime(_currentTime);
    }
    ShowTime(0);
    if (IsEnabled())
        Lose();
}

Task SpecialTimerGameModeController::FollowProgress()
{
    while (_currentTime > 0)
    {
        if (IsClockRunning())
            _progressSlider->SetValue(_currentTime / _maxTime);
        co_await NextFrame();
    }
    _progressSlider->SetValue(0);
}

void SpecialTimerGameModeController::ShowTime(float seconds)
{
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    _timerText->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

void SpecialTimerGameModeController::AddTime(int seconds)
{
    _currentTime += seconds;
    // Keeps the slider's ratio at 1 or below. With 50 of 60 seconds left, a bonus of 5 gives
    // 55/60; with 58 left it gives 63/63, a full slider.
    _maxTime = std::max(_maxTime, _currentTime);
}

void SpecialTimerGameModeController::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // Disabling holds the clock through IsClockRunning, so time cannot run out on a level that has
    // ended.
    if (action == EGameAction::LevelEnd)
        SetEnabled(false);
    else if (action == EGameAction::Word_Extra)
        AddTime(RemoteConfigValues::special_clinic_timer_extraword());
}

void SpecialTimerGameModeController::OnWordSolved(const std::u16string&, EInventoryItem hintInventoryItem)
{
    // Words solved with a hint bring no extra seconds.
    if (!Board::InventoryController::IsHint(hintInventoryItem))
        AddTime(RemoteConfigValues::special_clinic_timer_word());
}

void SpecialTimerGameModeController::OnCheckCompleteLevel()
{
    if (Level()->IsAllCompleted())
        Win();
}
} // namespace VELKO::Modes
