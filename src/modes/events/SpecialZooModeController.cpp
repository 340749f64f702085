/*
 * Runs the zoo as a series of timed episodes: picks the unused one with the lowest id, waits until
 * the player has earned it, starts it, and pays out leftover chests when it ends. An activation
 * counter goes from unseen to seen to earned, driven by upgrades or by free play levels, and
 * CheckActive starts an episode only when it is earned. The running episode, the counter and the
 * list of used ids are mirrored in global preferences. Most state is static and outlives the
 * scene, but the used ids belong to the instance and are read again by each new one. LoadData must
 * run before the static queries can tell anything about a stored episode.
 */
#include "modes/events/SpecialZooModeController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "levels/managers/LevelsManager.h"
#include "modes/events/EventLocation.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/granting/RewardsController.h"
#include "rewards/keys/LocationChests.h"
#include "screens/menu/MenuUIManager.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Modes
{
using namespace App;
using namespace Levels;
using Screens::MenuUIManager;
using Story::NarrativeController;

namespace
{
constexpr ELocationType Zoo = ELocationType::Special_Zoo;

// Runs for 672 hours, which is 28 days, and starts the zoo over.
constexpr SpecialZooModeParams DeveloperEpisode{.Id = 0,
                                                .Duration = 672,
                                                .LocationIndex = 2,
                                                .UpgradeId = EUpgradeItem::Environment,
                                                .UpgradeState = EUpgradeState::Second,
                                                .CoinsByUpgrade = 5,
                                                .OverrideProgress = true};

template <class T>
void Load(EPlayerPrefsKey key, T& value)
{
    value = JsonExtensions::SafeDeserializeObject<T>(PlayerPrefsManager::GetString(key, "", EPrefsScope::Global));
}

template <class T>
void Store(EPlayerPrefsKey key, const T& value)
{
    PlayerPrefsManager::SetString(key, JsonExtensions::SafeSerializeObject(value), EPrefsScope::Global);
}
} // namespace

void SpecialZooModeController::OnCreate()
{
    AutoSingleton::OnCreate();
    // Asked after the base has run: a component that is not the instance must neither listen to
    // game events nor load.
    if (!IsInstance())
        return;
    GameEventsManager::onHappenedSceneAction.Add(this, &SpecialZooModeController::OnGameEventHandler);
    // The static state is still there from an earlier scene, but the used ids went with the
    // earlier instance.
    if (_loaded)
        LoadUsedEvents();
    else
        LoadData(false);
}

void SpecialZooModeController::LoadData(bool force)
{
    // Without force, configured episodes and a running episode already in memory are kept.
    if (force || _zooModeParams.empty())
        JsonExtensions::TryDeserializeObject(RemoteConfigValues::special_zoo_params(), _zooModeParams);
    if (force || !_currentModeParams)
        Load(EPlayerPrefsKey::special_zoo_current_event, _currentModeParams);
    LoadUsedEvents();

    _activateEvents =
        PlayerPrefsManager::GetInt(EPlayerPrefsKey::special_zoo_activate_events, ConditionUnseen, EPrefsScope::Global);
    // A counter still at unseen is worked out again from the current episode's own condition, and
    // the result is stored.
    if (_activateEvents == ConditionUnseen && _currentModeParams)
        CheckHasUpgrade(*_currentModeParams);
    _loaded = true;
}

bool SpecialZooModeController::IsActive()
{
    // Comes before the test, because a start ahead of the clock would make a running episode look
    // inactive. This query can therefore write to the preferences.
    KeepTheEpisodeOverAClockPutBack();
    return _currentModeParams && _currentModeParams->IsActive();
}

void SpecialZooModeController::KeepTheEpisodeOverAClockPutBack()
{
    if (!_currentModeParams || !_currentModeParams->StartTime || !_currentModeParams->EndTime)
        return;
    const DateTime now = Clock::UtcNow();
    if (*_currentModeParams->StartTime <= now)
        return;
    Log::Warning("SpecialZooModeController -> the episode's start '{}' lies after now '{}', so it runs on from now",
                 *_currentModeParams->StartTime, now);
    _currentModeParams->StartTime = now;
    // For an episode of 48 hours from the 10th to the 12th at 12:00, a clock put back to the 9th
    // at 12:00 gives a start then and an end on the 11th at 12:00. The minimum keeps an end that
    // is already nearer, so the move never lengthens the episode.
    _currentModeParams->EndTime = std::min(*_currentModeParams->EndTime, now.AddHours(_currentModeParams->Duration));
    Store(EPlayerPrefsKey::special_zoo_current_event, *_currentModeParams);
}

void SpecialZooModeController::LoadUsedEvents()
{
    Load(EPlayerPrefsKey::special_zoo_used_events, _usedEventParams);
}

bool SpecialZooModeController::IsComplete()
{
    return EventLocation::IsComplete(Zoo);
}

bool SpecialZooModeController::AvailableOnlyUpgrades()
{
    return IsActive() && EventLocation::HasOnlyUpgradesLeft(Zoo);
}

void SpecialZooModeController::LoadLocation()
{
    // With only upgrades left, the zoo opens without asking about lives, as the first test already
    // settles it.
    if (AvailableOnlyUpgrades() ||
        (CanLoadLevel() && SpecialModeLivesController::CanLoadLevel(true, MenuUIManager::PlaySpecialZooLevel)))
        MenuUIManager::PlaySpecialZooLevel();
}

bool SpecialZooModeController::ShowNarrativeForActivate(bool checkLives, bool force)
{
    // Force passes over a running episode and an unearned one, but not over a complete zoo.
    if (IsComplete() || (!force && (IsActive() || !CanActivate())))
        return false;
    Instance()->CheckActive(true, force);
    // CheckActive may have found nothing to start, so the dialogue depends on an episode really
    // running now.
    return IsActive() && ShowNarrativeForStart(checkLives, true, force);
}

bool SpecialZooModeController::ShowNarrativeForStart(bool checkLives, bool firstDialog, bool force)
{
    // Force skips the episode and completion tests; the test for lives still applies when asked
    // for.
    if ((!force && (!IsActive() || IsComplete())) || (checkLives && !SpecialModeLivesController::HasLives()))
        return false;

    // The storm is news only once: a later episode's invitation says that it has come again.
    const auto show = !firstDialog       ? NarrativeController::Show_Special_Zoo_ActivationQuestion
                      : IsLaterEpisode() ? NarrativeController::Show_Special_Zoo_Again
                                         : NarrativeController::Show_Special_Zoo_Activation;
    show(
        [](ENarrativeAnswer answer)
        {
            if (answer == ENarrativeAnswer::YES)
                LoadLocation();
            else
                PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_zoo_activate, false, EPrefsScope::Global);
        });
    // True says that a dialogue was shown, not how it was answered; the answer arrives in the
    // callback.
    return true;
}

void SpecialZooModeController::SetActivateEvents(int value)
{
    // Memory and preferences change together, so the counter survives a restart.
    _activateEvents = value;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::special_zoo_activate_events, value, EPrefsScope::Global);
}

void SpecialZooModeController::CheckActive(bool canActivateNew, bool force)
{
    if (IsComplete())
        return;
    if (!IsActive() && _currentModeParams)
    {
        // Stopping sets the counter back to unseen, so unless ForceUnlock is set the next episode
        // is picked in this call but must be earned before it starts. The old pick is dropped
        // because it may be the episode that has just ended.
        StopCurrentMode();
        _nextModeParams.reset();
    }
    if (force || !_nextModeParams)
        _nextModeParams = GetNextModeParams();
    // The episode's own condition is tested again here, since the pick may have changed after the
    // counter was earned.
    if (canActivateNew && CanActivate() && _nextModeParams && (ForceUnlock || _nextModeParams->CanActive()))
        StartMode(*_nextModeParams);
}

std::optional<SpecialZooModeParams> SpecialZooModeController::GetNextModeParams() const
{
    if (ForceActive)
        return DeveloperEpisode;
    std::optional<SpecialZooModeParams> next;
    // The order of the configuration does not matter: with ids 3, 1 and 2 and id 1 used, the
    // result is 2. When every id is used, the result is empty.
    for (const SpecialZooModeParams& episode : _zooModeParams)
        if (!Contains(_usedEventParams, episode.Id) && (!next || episode.Id < next->Id))
            next = episode;
    return next;
}

// Takes a copy, so the start and end are stamped on the running episode while the pick it came
// from stays without times.
void SpecialZooModeController::StartMode(SpecialZooModeParams zooModeParams)
{
    Log::Info("SpecialZooModeController -> StartZooMode -> zooModeParams = '{}'",
              JsonExtensions::SafeSerializeObject(zooModeParams));
    if (zooModeParams.OverrideProgress)
    {
        RestartLocation();
        // Chests of the previous episode must be paid before this deletes them; StopCurrentMode
        // does so when it ends an episode.
        ClearOldRewards();
    }
    zooModeParams.Activate();
    _currentModeParams = zooModeParams;
    Store(EPlayerPrefsKey::special_zoo_current_event, zooModeParams);

    // An id is recorded once even if its episode is started again, because IsLaterEpisode relies
    // on the length of this list.
    if (!Contains(_usedEventParams, zooModeParams.Id))
    {
        _usedEventParams.push_back(zooModeParams.Id);
        Store(EPlayerPrefsKey::special_zoo_used_events, _usedEventParams);
    }
    // Raised last, so that listeners find the new episode already set and stored.
    onChangeStatus(true);
}

void SpecialZooModeController::StopCurrentMode()
{
    if (_currentModeParams)
    {
        Log::Info("SpecialZooModeController -> StopZooMode -> _currentModeParams = '{}'",
                  JsonExtensions::SafeSerializeObject(*_currentModeParams));
        // Paid while the episode is still set, before its stored copy and the counter are cleared.
        GetAutoRewards();
    }
    _currentModeParams.reset();
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::special_zoo_current_event, EPrefsScope::Global);
    SetActivateEvents(ConditionUnseen);
    onChangeStatus(false);
}

void SpecialZooModeController::PayEarnedChests()
{
    // Made if need be, which reads the stored episode.
    const auto zoo = Instance();
    if (!_currentModeParams)
        return;
    Log::Info("SpecialZooModeController -> PayEarnedChests -> _currentModeParams = '{}'",
              JsonExtensions::SafeSerializeObject(*_currentModeParams));
    // Only pays: the episode stays current, and the counter and the status event are untouched.
    zoo->GetAutoRewards();
}

void SpecialZooModeController::RestartLocation()
{
    if (LocationItem* location = EventLocation::Find(Zoo))
        location->RestartProgress(true, true, true);
}

void SpecialZooModeController::ClearOldRewards()
{
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::keys_and_chests_by_location, std::to_string(ToInt(Zoo)),
                                  EPrefsScope::Language);
}

void SpecialZooModeController::GetAutoRewards()
{
    using namespace Rewards;
    const LocationItem* location = EventLocation::Find(Zoo);
    if (!location)
        return;

    const TaskList chests = LocationChests::LoadTasks(*location);
    for (const TaskPtr& chest : chests)
    {
        if (!chest->CanCollect())
            continue;
        const RewardPtr reward = BalanceConfigs::Instance()->GetReward(chest->RewardUID(), true, true);
        RewardsController::AddReward(reward, ERewardsReason::GAME_KEYS_AND_CHESTS, true, true);
        // Marked as collected along with the payment; the marks of the whole list are saved after
        // the loop.
        chest->SetCollect(true, true);
    }
    LocationChests::SaveTasks(*location, chests);
}

void SpecialZooModeController::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // Once an episode is earned, or ForceUnlock is set, further upgrades change nothing.
    if (action == EGameAction::LocationUpgrade && !CanActivate())
        OnLocationUpgrade();
    else if (action == EGameAction::ClearData)
    {
        // Static state would outlive the cleared data, so it is emptied here, and the next
        // OnCreate does a full load.
        _loaded = false;
        _activateEvents = ConditionUnseen;
        _zooModeParams.clear();
        _currentModeParams.reset();
        _nextModeParams.reset();
    }
}

void SpecialZooModeController::OnLocationUpgrade()
{
    if (!_nextModeParams)
        return;
    // Any upgrade counts at this step, wherever it is made. The upgrade that meets the condition
    // moves the counter from 0 to 1, and the next one moves it to 2, which CanActivate accepts.
    if (_activateEvents == ConditionSeen)
        return SetActivateEvents(ActivationEarned);

    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    const LocationItem* location = manager ? manager->CurrentLocation() : nullptr;
    if (location && location->LocationIndex() == _nextModeParams->LocationIndex)
        CheckHasUpgrade(*_nextModeParams);
}

void SpecialZooModeController::CheckLevelStart(const LevelItem* levelItem)
{
    if (!levelItem || levelItem->LevelLocation()->LocationType() != ELocationType::FreeGame)
        return;
    if (!_nextModeParams || IsActive() || CanActivate() || IsComplete())
        return;
    if (_activateEvents == ConditionUnseen)
        CheckHasUpgrade(*_nextModeParams);
    // Deliberately not an else: a level that finds the condition met goes from 0 through 1 to 2 in
    // one call. An unmet condition leaves the counter at 0.
    if (_activateEvents == ConditionSeen)
        SetActivateEvents(ActivationEarned);
}

void SpecialZooModeController::CheckHasUpgrade(const SpecialZooModeParams& zooModeParams)
{
    // Works both ways: a condition that is not met puts the counter back to unseen.
    SetActivateEvents(zooModeParams.CanActive() ? ConditionSeen : ConditionUnseen);
}

void SpecialZooModeController::CheckStartSpecialMode(const LocationItem* locationItem, bool, bool)
{
    if (locationItem->LocationType() == Zoo && !IsComplete() && !AvailableOnlyUpgrades())
        CanLoadLevel();
}
} // namespace VELKO::Modes
