/*
 * Carries out developer commands that change progress, currency, saved data and notifications,
 * mostly by calling the managers that the game itself uses. Commands that alter levels usually
 * finish by opening a level or by reloading the app, so that the screen matches the new state. The
 * order matters in many of them: stored data is changed or erased before the step that would read
 * it. Reloads and full clears go through WhenNoSceneLoads, so they do not start in the middle of a
 * scene load.
 */
#include "devtools/actions/DebugMethods.h"

#include "app/localization/LocalizationManager.h"
#include "app/notifications/NotificationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/scenes/ScenesController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/files/LocationsConfigs.h"
#include "levels/screen/CurrentPlay.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "platform/Platform.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "rewards/keys/KeysAndChestsController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::DevTools
{
using namespace App;
using namespace Levels;

namespace
{
LevelsManager* Manager()
{
    return ApplicationController::CurrentLevelsManager();
}

PlayerDataManager* Player()
{
    return ApplicationController::PlayerDataManager();
}

void OpenLevel(LevelItem* level, bool showLocation = false)
{
    ApplicationController::Instance()->OpenGameScreen(level, showLocation, true);
}

void ReinitializeAndReload()
{
    Manager()->Initialize();
    DebugMethods::ReloadApp();
}

void ErasePreferences()
{
    Platform::Preferences().DeleteAll();
    Platform::Preferences().Save();
}

DateTime TestDeliveryTime()
{
    constexpr int DelaySeconds = 5;
    return Clock::Now() + TimeSpan::FromSeconds(DelaySeconds);
}
} // namespace

void DebugMethods::WhenNoSceneLoads(Action action)
{
    // With no load underway the action runs before this call returns; otherwise it runs later.
    // Actions should therefore capture by value, as a reference to a caller's local could be dead
    // by then.
    if (!ScenesController::IsLoading())
        return action();
    CoroutineExecutor::Perform(std::move(action), WaitUntil([] { return !ScenesController::IsLoading(); }));
}

void DebugMethods::ReloadApp(bool force)
{
    WhenNoSceneLoads(
        [force]
        {
            if (force)
                SceneManager::LoadScene(ScenesController::GetSceneName(EScene::LOADING));
            else
                ScenesController::LoadLoading();
        });
}

void DebugMethods::ClearAppData()
{
    WhenNoSceneLoads(
        []
        {
            ErasePreferences();
            Modes::SpecialModeLivesController::ForgetCache();
            if (const auto root = ApplicationController::Instance())
                Destroy(root->Owner());
            ScenesController::LoadLoading();
            // Erased a second time so that anything written by the steps since the first erase
            // does not survive into the next start.
            ErasePreferences();
        });
}

void DebugMethods::ClearDataPath()
{
    Platform::Files().DeleteAll();
}

void DebugMethods::SetLanguage(ELanguage language)
{
    // It clears the data as Clear Full does, so it waits for a load underway as well.
    WhenNoSceneLoads(
        [language]
        {
            // The saved level state is emptied before the language changes.
            Player()->SetLastLevelState("");
            LocalizationManager::SetLanguage(language, true, true);
            // If changing the language has already begun a load, a second one is not requested.
            if (!ScenesController::IsLoading())
                ReloadApp();
        });
}

void DebugMethods::ClearLocationsBalance()
{
    LocationsConfigs::Instance()->ClearLocationsBalances();
    // Runs after the clearing, so that the configuration is set up again without the old balances.
    LocationsConfigs::Instance()->Initialize();
}

void DebugMethods::AddCoins(int value)
{
    Player()->ChangeCoinsCount(value, true, false, false, ERewardsReason::DEV);
}

void DebugMethods::AddScore(int value)
{
    Player()->ChangeScoreCount(value, true);
}

void DebugMethods::OpenAllLevels()
{
    Manager()->OpenAllLevels();
    ReloadApp();
}

void DebugMethods::CloseAllLevels()
{
    Manager()->CloseAllLevels();
    ReloadApp();
}

void DebugMethods::RestartLevel()
{
    ClearLastLevelData();
    // The saved state is cleared and the flag set before the level opens, because both have to be
    // in place by the time its screen starts.
    CrossSceneController::IsRestart = true;
    OpenLevel(CurrentPlay::Level());
}

void DebugMethods::ClearLastLevelData()
{
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::current_level_time, EPrefsScope::Language, false);
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::last_saved_level_state, EPrefsScope::Language, false);
    Platform::Preferences().Save();
}

void DebugMethods::GoToNextLevel()
{
    // Held in a local, so that completing, unlocking and looking up the next level all refer to
    // the same level even if the current one changes on the way.
    LevelItem* level = CurrentPlay::Level();
    Manager()->CompleteLevel(level);
    Manager()->UnlockNextLevel(level);
    OpenLevel(Manager()->GetNextLevelItem(level));
}

void DebugMethods::CompleteNextLevels(int count)
{
    CompleteNextLevels(CurrentPlay::Level(), count);
}

void DebugMethods::CompleteNextLevels(LevelItem* level, int count)
{
    if (!level)
        return;
    const LocationItem* location = level->LevelLocation();
    // From index 4 with a count of 3, levels 4, 5 and 6 are completed and 7 opens. If the location
    // ends at 5, the lookup gives null, the loop stops early and the last level opens with the
    // location shown. A count of zero or less just opens the given level.
    for (; level && count > 0; --count)
    {
        Player()->ApplyRewardForLevel(level, false, false);
        level->SetState(ELevelState::Completed, true);
        level = location->GetLevelItemByIndex(level->LevelIndex + 1);
    }
    if (level)
        OpenLevel(level);
    else
        OpenLevel(location->GetLastLevelItem(), true);
}

void DebugMethods::SetLevel(LevelItem* level, bool clearLastLevelData)
{
    if (clearLastLevelData)
        ClearLastLevelData();
    OpenLevel(level);
}

void DebugMethods::ResetLocation(LocationItem* location)
{
    if (!location)
        return;
    Manager()->SetCurrentLevel(location->GetFirstLevelItem());
    // The stored progress has to go before the levels are initialized again, or it could be read
    // back. The location's index is part of the key, so other locations keep theirs.
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::loc, std::to_string(location->LocationIndex()),
                                  EPrefsScope::Language);
    ReinitializeAndReload();
}

void DebugMethods::CompleteLocation(const LocationItem* location)
{
    if (!location)
        return;
    Manager()->OpenLevels(location->LocationIndex(), location->LevelsCount(), true, true);
    ReinitializeAndReload();
}

void DebugMethods::UpgradeLocation(LocationItem* location, bool clearScores)
{
    if (!location->WithUpgrades())
        return;

    LocationUpgradesItems* upgrades = location->UpgradesItem();
    // Counted before the tiers are raised, so that keys are given just for the new ones: going
    // from 5 to 12 adds 7, and a second run adds none.
    const int tiersBefore = upgrades->UpgradedCount();
    for (const auto& [item, upgrade] : upgrades->Items())
        upgrades->SetUpgradeState(item, EUpgradeState::Fourth);
    Rewards::KeysAndChestsController::Instance()->AddKeys(upgrades->UpgradedCount() - tiersBefore);
    if (clearScores)
        Player()->ChangeScoreCount(-Player()->GetScore(location->LocationIndex()), false);
}

void DebugMethods::NextLocation(LocationItem* location)
{
    // The location must not be null, since it is used without a check both in this call and below.
    UpgradeLocation(location, true);
    LevelItem* next = Manager()->GetNextLevelItem(location->GetLastLevelItem());
    // With no level to go on to, nothing opens, but the upgrades made above remain.
    if (!next)
        return;
    Manager()->OpenLevels(next->LocationIndex, next->LevelIndex, true, true);
    OpenLevel(next);
}

void DebugMethods::SetLocation(const LocationItem* location)
{
    // An empty location is turned away here because the fallback below needs a last level to open.
    if (!location || location->Levels().empty())
        return;
    const auto isAhead = [](const LevelItem* level)
    { return level->State == ELevelState::Locked || level->State == ELevelState::Current; };
    // Picks the first level in order that is locked or current. With the states completed,
    // completed, current, locked, that is the third; if none qualifies, the last level opens.
    const auto ahead = std::ranges::find_if(location->Levels(), isAhead);
    OpenLevel(ahead != location->Levels().end() ? *ahead : location->GetLastLevelItem());
}

void DebugMethods::ResetUpgrades()
{
    LocationItem* location = CurrentPlay::Location();
    location->UpgradesItem()->ResetUpgrades();
    // Initializing reads the stored tiers back.
    location->SaveState();
    ReinitializeAndReload();
}

void DebugMethods::RequestNotificationPermission()
{
    NotificationManager::Instance()->InitializeAndAllowNext();
}

void DebugMethods::RequestNarrativeNotificationPermission()
{
    Story::NarrativeController::ShowNotificationRequest(
        [](ENarrativeAnswer answer)
        {
            // Any other answer ends here without the permission request.
            if (answer == ENarrativeAnswer::YES)
                RequestNotificationPermission();
        });
}

void DebugMethods::Schedule1DayRetentionNotification()
{
    NotificationManager::Instance()->Schedule1DayRetentionNotification(ENotificationId::TestNotification,
                                                                       TestDeliveryTime());
}

void DebugMethods::ScheduleHintWordNotification()
{
    // The hint needs the words still to be found, so nothing is scheduled when no letter selector
    // exists.
    if (const auto controller = Words::SelectorLettersController::Instance())
        NotificationManager::Instance()->ScheduleHintWordNotification(
            controller->GetNonCompletedWordsStatus(), ENotificationId::TestNotification, TestDeliveryTime());
}
} // namespace VELKO::DevTools
