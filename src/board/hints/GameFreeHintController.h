#pragma once

#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/singletons/SceneSingleton.h"

namespace VELKO
{
class TutorialFingerController;
}
namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Board
{
/// Traces the beginning of an unsolved word on the wheel for free: when the player is stuck, and all through the easy
/// mode. It also teaches the words of the very first level.
class GameFreeHintController : public SceneSingleton<GameFreeHintController>
{
public:
    /// Follows the easy mode from now on.
    void Initialize();
    /// Starts watching for an idle player.
    void CheckEventHandlers(const Levels::LevelItem* level);
    /// Traces each word in turn until the player has spelled it.
    Task WordsTutorial(const Levels::LevelItem* level, Action callback = nullptr);
    /// Seconds without progress before a hint; 0 or less for none. It depends on the player's coins.
    static int GetCurrentSleepingDelay();

    /// Once a second during play, with the seconds since the player last did something.
    Event<float> onSleep;

    void Bind(Fields& fields) override;
    void Start() override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void ResetSleepingHandlerAlarmTime();
    Task WaitForAlarm();
    void OnSleepingHandler();
    void StartSleepClock(bool force);
    Task SleepClock();
    void CheckFreeHintsStatus();
    void OnChangeFreeHintsStatus(bool enabled);
    Task FreeHintsLoop(const Levels::LevelItem* level);
    /// Loops the trace of the whole word until it is spelled, hidden while the player drags over the wheel.
    Task TraceUntilSpelled(std::u16string word, float idleTime);
    void TraceBeginning(const std::u16string& word, float delay);
    void HideFinger(bool immediately);

    Ref<TutorialFingerController> _tutorialFingerController;
    Ref<ParticleSystem> _easyModeParticles;

    bool _enableFreeHint = false;
    DateTime _sleepingHandlerAlarmTime;
    TaskHandle _sleepingHandler;
    TaskHandle _sleepClock;
    TaskHandle _freeHintsLoop;
};
} // namespace VELKO::Board
