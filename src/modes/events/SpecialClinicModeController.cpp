/*
 * Carries one event from waiting to open and keeps its record in the player's preferences.
 * CheckHasUpgrade starts the wait once the story is far enough, OnLevelRewarded counts the levels
 * won during it, and CheckActive opens the event through StartMode when CanActivate allows. The
 * narrative methods then invite the player, and a YES leads to LoadLocation. The record and
 * _loaded are static and outlive the instance, while each new instance subscribes to the game's
 * events again.
 */
#include "modes/events/SpecialClinicModeController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/json/JsonExtensions.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItemExtensions.h"
#include "modes/events/EventLocation.h"
#include "modes/lives/SpecialModeLivesController.h"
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
constexpr ELocationType Clinic = ELocationType::Special_Clinic;
constexpr EPlayerPrefsKey RecordKey = EPlayerPrefsKey::special_clinic_current_event;
} // namespace

void SpecialClinicModeController::OnCreate()
{
    AutoSingleton::OnCreate();
    // Only the singleton's own instance goes on to subscribe; a second handler would count each
    // rewarded level twice.
    if (!IsInstance())
        return;
    GameEventsManager::onHappenedSceneAction.Add(this, &SpecialClinicModeController::OnGameEventHandler);
    // The static record is still there from an earlier scene, so a later instance needs only the
    // subscription above.
    if (_loaded)
        return;
    LoadData(false);
    CheckHasUpgrade();
    _loaded = true;
}

void SpecialClinicModeController::LoadData(bool force)
{
    if (force || !_modeParams)
        JsonExtensions::TryDeserializeObject(RemoteConfigValues::special_clinic_params(), _modeParams);
    if (force || !_currentModeParams)
        JsonExtensions::TryDeserializeObject(PlayerPrefsManager::GetString(RecordKey, "", EPrefsScope::Global),
                                             _currentModeParams);
    // The remote parameters step in only when no record of the player's own is held, so saved
    // progress takes precedence over them.
    if (!_currentModeParams)
        _currentModeParams = _modeParams;
}

bool SpecialClinicModeController::IsActive()
{
    if (!_currentModeParams || !_currentModeParams->StartTime)
        return false;
    // A start of 12:00 read when the clock says 10:00 becomes 10:00 and is saved. This query can
    // therefore write to the preferences, but the next one finds a start that no longer lies
    // ahead.
    if (const DateTime now = Clock::UtcNow(); *_currentModeParams->StartTime > now)
    {
        Log::Warning("SpecialClinicModeController -> the start '{}' lies after now '{}', so it reads as now",
                     *_currentModeParams->StartTime, now);
        _currentModeParams->StartTime = now;
        SaveCurrentModeParams();
    }
    return _currentModeParams->IsActive();
}

void SpecialClinicModeController::SaveCurrentModeParams()
{
    if (_currentModeParams)
        PlayerPrefsManager::SetString(RecordKey, JsonExtensions::SafeSerializeObject(*_currentModeParams),
                                      EPrefsScope::Global);
    else
        PlayerPrefsManager::DeleteKey(RecordKey, EPrefsScope::Global);
}

bool SpecialClinicModeController::IsComplete()
{
    return EventLocation::IsComplete(Clinic);
}

bool SpecialClinicModeController::AvailableOnlyUpgrades()
{
    return IsActive() && EventLocation::HasOnlyUpgradesLeft(Clinic);
}

void SpecialClinicModeController::LoadLocation()
{
    // Buying the remaining upgrades needs no life, so that case skips the lives check.
    if (AvailableOnlyUpgrades() ||
        (CanLoadLevel() && SpecialModeLivesController::CanLoadLevel(true, MenuUIManager::PlaySpecialClinicLevel)))
        MenuUIManager::PlaySpecialClinicLevel();
}

void SpecialClinicModeController::CheckActive(bool force)
{
    // force skips only the wait. A missing record, a completed event or one already open still
    // stops it.
    if (_currentModeParams && !IsComplete() && !IsActive() && (force || CanActivate()))
        StartMode(*_currentModeParams);
}

void SpecialClinicModeController::StartMode(SpecialClinicModeParams modeParams)
{
    Log::Info("SpecialClinicModeController -> StartMode -> modeParams = '{}'",
              JsonExtensions::SafeSerializeObject(modeParams));
    modeParams.Activate();
    _currentModeParams = std::move(modeParams);
    // Opening counts as acceptance until the player answers. Any answer but YES to the dialogue
    // clears the key, and the event button then asks again instead of entering.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_clinic_activate, true, EPrefsScope::Global);
    SaveCurrentModeParams();
    // Listeners are told last, so one that calls IsActive in response already sees the new record.
    onChangeStatus(true);
}

bool SpecialClinicModeController::ShowNarrativeForActivate(bool checkLives, bool force)
{
    if (IsComplete() || IsActive())
        return false;
    // CheckActive reports nothing, so IsActive is asked again below to learn whether the event
    // opened.
    Instance()->CheckActive(force);
    return IsActive() && ShowNarrativeForStart(checkLives, true, force);
}

bool SpecialClinicModeController::ShowNarrativeForStart(bool checkLives, bool firstDialog, bool force)
{
    // force lifts the demand for an open, uncompleted event, but not the lives check, which only
    // checkLives controls.
    if ((!force && (!IsActive() || IsComplete())) || (checkLives && !SpecialModeLivesController::HasLives()))
        return false;

    const auto show = firstDialog ? NarrativeController::Show_Special_Clinic_Activation
                                  : NarrativeController::Show_Special_Clinic_ActivationQuestion;
    show(
        [](ENarrativeAnswer answer)
        {
            onStartAnswer(answer);
            if (answer == ENarrativeAnswer::YES)
                LoadLocation();
            else
                PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_clinic_activate, false, EPrefsScope::Global);
        });
    return true;
}

void SpecialClinicModeController::OnGameEventHandler(EGameAction action, const ActionData& data)
{
    if (action == EGameAction::LevelStart)
        OnLevelStart(data.As<LevelItem*>().value_or(nullptr));
    else if (action == EGameAction::LevelRewarded)
        OnLevelRewarded();
    else if (action == EGameAction::ClearData)
    {
        // Both are reset together: with _loaded still true, the next OnCreate would return early
        // and leave the record empty.
        _loaded = false;
        _currentModeParams.reset();
    }
}

void SpecialClinicModeController::OnLevelStart(const LevelItem* levelItem)
{
    if (!levelItem || CanActivate())
        return;
    const ELocationType type = levelItem->LevelLocation()->LocationType();
    if (type == ELocationType::Simple || type == ELocationType::FreeGame)
        CheckHasUpgrade(levelItem);
}

void SpecialClinicModeController::OnLevelRewarded()
{
    // Only levels won between the start of the wait and its end count. The first one turns an
    // unset WaitGames into 0 + 1 = 1.
    if (!_currentModeParams || !_currentModeParams->WaitingTime || CanActivate())
        return;
    _currentModeParams->WaitGames = _currentModeParams->WaitGames.value_or(0) + 1;
    SaveCurrentModeParams();
}

void SpecialClinicModeController::CheckHasUpgrade()
{
    if (const LevelsManager* story = ApplicationController::GetLevelManager(ELocationType::Simple))
        CheckHasUpgrade(story->CurrentLevel());
}

void SpecialClinicModeController::CheckHasUpgrade(const LevelItem* levelItem)
{
    // The wait starts once; setting the time again would push the opening back.
    if (!_currentModeParams || _currentModeParams->WaitingTime)
        return;
    // A level equal to LevelIndex is far enough, as only a negative comparison returns. A null
    // level skips the comparison and starts the wait; it can come only from the overload above,
    // since OnLevelStart turns null away.
    if (levelItem && LevelItemExtensions::CompareTo(levelItem, _currentModeParams->LevelIndex) < 0)
        return;
    _currentModeParams->WaitingTime = Clock::Now();
    SaveCurrentModeParams();
}

void SpecialClinicModeController::CheckStartSpecialMode(const LocationItem* locationItem, bool, bool)
{
    if (locationItem->LocationType() == Clinic && !IsComplete() && !AvailableOnlyUpgrades())
        CanLoadLevel();
}
} // namespace VELKO::Modes
