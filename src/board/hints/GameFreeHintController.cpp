/*
 * Drives the tracing finger from several tasks. An alarm, pushed back by game events, traces a
 * word after a spell of idleness; a loop does so steadily in the easy mode; and WordsTutorial
 * teaches whole words. A separate clock raises onSleep. Events from the game reset or stop the
 * alarm and the clock, while the easy mode's status change starts and stops the loop.
 */
#include "board/hints/GameFreeHintController.h"

#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "board/hints/HintLevels.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tutorial/TutorialFingerController.h"
#include "levels/model/LevelItem.h"
#include "levels/model/LevelItemExtensions.h"
#include "puzzle/controller/SelectorLettersController.h"

namespace VELKO::Board
{
using namespace App;
using Words::SelectableLettersUIContainer;
using Words::SelectorLettersController;

REGISTER_COMPONENT(GameFreeHintController);

namespace
{
bool IsBoardPresent()
{
    return SelectorLettersController::Instance() && SelectableLettersUIContainer::Instance();
}

bool IsEasyMode()
{
    return TemporaryBonusesController::Instance()->EasyMode()->IsEnable();
}

// Needs a board, since the letters controller is used without a null check. FreeHintsLoop is
// started only after IsBoardPresent.
bool IsPlayerBusy()
{
    return GameStateController::CurrentState() != EGameState::Game || GameStateController::Instance()->InPopups ||
           SelectorLettersController::Instance()->HaveSelectedLetters();
}
} // namespace

void GameFreeHintController::Initialize()
{
    CheckFreeHintsStatus();
}

void GameFreeHintController::CheckEventHandlers(const Levels::LevelItem* level)
{
    if (HintLevels::IsRegular(level))
    {
        GameEventsManager::onHappenedSceneAction.Add(this, &GameFreeHintController::OnGameEventHandler);
        const std::string minLevel = RemoteConfigValues::hint_free_sleeping_min_level();
        // An empty minimum level leaves the idle hint off; otherwise it is on from that level
        // upwards, the level itself included.
        if (!minLevel.empty() && Levels::LevelItemExtensions::CompareTo(level, minLevel) >= 0)
            _enableFreeHint = true;
    }
    // GameEnable normally starts both timers. If play is already on, they are started here
    // instead.
    if (GameStateController::Instance()->InGame)
    {
        ResetSleepingHandlerAlarmTime();
        StartSleepClock(false);
    }
}

// Picks the delay by wealth. With limits of 100 and 500, a player with 50 coins gets the low-coins
// delay, one with 300 the high-coins delay, and one with 500 gets 0, so no hint. With a high limit
// of 0, everyone from 100 up gets the plain delay.
int GameFreeHintController::GetCurrentSleepingDelay()
{
    const int coins = ApplicationController::PlayerDataManager()->CoinsCount();
    if (coins < RemoteConfigValues::hint_free_sleeping_low_coins())
        return RemoteConfigValues::hint_free_sleeping_low_coins_delay();
    const int highCoins = RemoteConfigValues::hint_free_sleeping_high_coins();
    if (highCoins <= 0)
        return RemoteConfigValues::hint_free_sleeping_delay();
    return coins < highCoins ? RemoteConfigValues::hint_free_sleeping_high_coins_delay() : 0;
}

void GameFreeHintController::OnGameEventHandler(EGameAction action, const ActionData&)
{
    using enum EGameAction;
    switch (action)
    {
    case LevelEnd:
    case GameDisable:
        _sleepingHandler.Stop();
        _sleepClock.Stop();
        HideFinger(true);
        break;
    case GameEnable:
        ResetSleepingHandlerAlarmTime();
        StartSleepClock(false);
        break;
    case Word:
    case Shuffle_Start:
    // These three also remove the finger at once; the events below only restart the timers.
    case Hint: HideFinger(true); [[fallthrough]];
    case Popup_Enable:
    case Popup_Disable:
    case Narrative_Enable:
    case Narrative_Disable:
    case LetterSelected:
    case Ads_Interstitial_Shown:
    case Ads_Rewarded_Shown:
    case Ads_Rewarded_Complete:
        ResetSleepingHandlerAlarmTime();
        StartSleepClock(true);
        break;
    default: break;
    }
}

// Moves the alarm without restarting a task that already waits. With a delay of 20 seconds and an
// action at second 15, the task wakes at 20, finds the alarm at 35 and sleeps 15 more.
void GameFreeHintController::ResetSleepingHandlerAlarmTime()
{
    const int delay = _enableFreeHint ? GetCurrentSleepingDelay() : 0;
    if (delay <= 0)
        return _sleepingHandler.Stop();
    _sleepingHandlerAlarmTime = Clock::Now().AddSeconds(delay);
    if (!_sleepingHandler)
        _sleepingHandler = StartTask(WaitForAlarm());
}

Task GameFreeHintController::WaitForAlarm()
{
    while (_sleepingHandlerAlarmTime > Clock::Now())
        co_await WaitForSeconds((_sleepingHandlerAlarmTime - Clock::Now()).TotalSeconds());
    // Cleared before the call, because OnSleepingHandler sets the next alarm and a new task starts
    // only while this handle is empty.
    _sleepingHandler = {};
    OnSleepingHandler();
}

void GameFreeHintController::OnSleepingHandler()
{
    constexpr float traceDelay = 1;
    const auto* level = HintLevels::Current();
    // Leaving here sets no new alarm; the next event that resets it does. In the easy mode
    // FreeHintsLoop already does the tracing.
    if (!level || !IsBoardPresent() || GameStateController::CurrentState() != EGameState::Game || IsEasyMode())
        return;
    for (const std::u16string& word : level->GameWords())
    {
        if (SelectorLettersController::Instance()->IsWordMainAndNotCompleted(word))
        {
            TraceBeginning(word, traceDelay);
            // Sets the alarm again, so the hint repeats for as long as the player stays idle.
            return ResetSleepingHandlerAlarmTime();
        }
    }
}

// With force the count begins again from zero; without it a running clock keeps its count.
void GameFreeHintController::StartSleepClock(bool force)
{
    if (force)
        _sleepClock.Stop();
    if (!_sleepClock)
        _sleepClock = StartTask(SleepClock());
}

Task GameFreeHintController::SleepClock()
{
    for (float seconds = 1;; ++seconds)
    {
        co_await WaitForSeconds(1);
        const auto level = SelectorLettersController::Instance();
        // A pause holds back only the event. The count goes on, so the next value after it
        // includes the paused seconds.
        if (GameStateController::CurrentState() == EGameState::Game && level && !level->IsPaused())
            onSleep(seconds);
    }
}

void GameFreeHintController::CheckFreeHintsStatus()
{
    auto* bonus = TemporaryBonusesController::Instance()->EasyMode();
    bonus->onChangeStatus.Add(this, &GameFreeHintController::OnChangeFreeHintsStatus);
    // Applies the present status as well, since the mode may have been switched on before the
    // subscription.
    OnChangeFreeHintsStatus(bonus->IsEnable());
}

void GameFreeHintController::OnChangeFreeHintsStatus(bool enabled)
{
    if (!enabled)
    {
        // Stopping the loop skips its own ending, so the particles have to be stopped here too.
        _freeHintsLoop.Stop();
        _easyModeParticles->Stop();
    }
    else if (IsBoardPresent() && HintLevels::Current() && !_freeHintsLoop)
        _freeHintsLoop = StartTask(FreeHintsLoop(HintLevels::Current()));
}

Task GameFreeHintController::FreeHintsLoop(const Levels::LevelItem* level)
{
    constexpr float busyCheckInterval = 0.5f;
    constexpr float traceInterval = 2;
    constexpr float particlesFadeTime = 2;

    _easyModeParticles->Owner()->SetActive(true);
    _easyModeParticles->Play();
    const auto controller = SelectorLettersController::Instance();
    for (const std::u16string& word : level->GameWords())
    {
        // Stays on a word until it is solved. Once the easy mode is off, the remaining words fall
        // through at once.
        while (IsEasyMode() && controller->IsWordMainAndNotCompleted(word))
        {
            const bool isBusy = IsPlayerBusy();
            if (!isBusy)
                TraceBeginning(word, 0);
            // A busy player is checked again after half a second; after a trace the next one
            // follows in two.
            co_await WaitForSeconds(isBusy ? busyCheckInterval : traceInterval);
        }
    }
    _easyModeParticles->Stop();
    // Lets the particles already in the air fade out before their object is switched off.
    co_await WaitForSeconds(particlesFadeTime);
    _easyModeParticles->Owner()->SetActive(false);
}

Task GameFreeHintController::WordsTutorial(const Levels::LevelItem* level, Action callback)
{
    constexpr float startDelay = 1;
    constexpr float pauseBetweenWords = 4;

    co_await WaitForSeconds(startDelay);
    // A level completed beforehand ends the task without invoking the callback.
    if (level->IsCompleted())
        co_return;
    for (const std::u16string& word : level->GameWords())
    {
        if (!IsBoardPresent() || !_tutorialFingerController)
            break;
        co_await TraceUntilSpelled(word, pauseBetweenWords);
        HideFinger(false);
        // Once the last word is solved the callback follows without another pause.
        if (SelectorLettersController::Instance()->IsAllCompleted())
            break;
        co_await WaitForSeconds(pauseBetweenWords);
    }
    Invoke(callback);
}

// Takes the word by value, so the task owns its text while suspended. The caller checks that the
// finger exists.
Task GameFreeHintController::TraceUntilSpelled(std::u16string word, float idleTime)
{
    const auto controller = SelectorLettersController::Instance();
    bool isShown = false;
    // Starts at the full idle time, so the hand appears on the first frame without a drag. A drag
    // sets it to 0, and the hand then returns only after idleTime seconds.
    float idle = idleTime;
    while (controller && !controller->IsWordCompleted(word))
    {
        // The hand would move against the player's own drag; after it, it waits as for a new word.
        if (controller->HaveSelectedLetters())
        {
            if (std::exchange(isShown, false))
                HideFinger(true);
            idle = 0;
        }
        else if (!isShown && (idle += Time::DeltaTime()) >= idleTime)
        {
            _tutorialFingerController->Show(true, SelectableLettersUIContainer::Instance()->LettersForWord(word), 0,
                                            false, false);
            isShown = true;
        }
        co_await NextFrame();
    }
}

// Shows only the first two letters, so HOUSE is traced as H and O and the rest is left to the
// player.
void GameFreeHintController::TraceBeginning(const std::u16string& word, float delay)
{
    constexpr std::size_t tracedLetters = 2;
    if (_tutorialFingerController)
        _tutorialFingerController->Show(
            true, SelectableLettersUIContainer::Instance()->LettersForWord(word.substr(0, tracedLetters)), delay, true,
            true);
}

void GameFreeHintController::HideFinger(bool immediately)
{
    if (_tutorialFingerController)
        _tutorialFingerController->HideFinger(immediately);
}

void GameFreeHintController::Bind(Fields& fields)
{
    fields.Optional("tutorialFingerController", _tutorialFingerController);
    fields.Required("easyModeParticles", _easyModeParticles);
}

void GameFreeHintController::Start()
{
    HideFinger(true);
}
} // namespace VELKO::Board
