#pragma once

#include "engine/core/Event.h"
#include "foundation/vocabulary/ELanguage.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::DevTools
{
/// The developer actions. Ordinary play uses ClearDataPath, SetLanguage and UpgradeLocation too.
class DebugMethods
{
public:
    /// Runs the action at once, or when the scene load underway has ended. Whatever replaces the scenes waits so: its
    /// own load would be refused meanwhile, and the scene being loaded would lose the application root under it.
    static void WhenNoSceneLoads(Action action);

    /// With `force` the boot scene loads at once, without the fade.
    static void ReloadApp(bool force = false);
    static void ClearAppData();
    static void ClearDataPath();
    static void SetLanguage(ELanguage language);
    static void ClearLocationsBalance();
    static void AddCoins(int value);
    static void AddScore(int value);

    static void OpenAllLevels();
    static void CloseAllLevels();
    static void RestartLevel();
    static void ClearLastLevelData();
    static void GoToNextLevel();
    /// Pays their rewards, and stops at the end of the location.
    static void CompleteNextLevels(int count);
    static void CompleteNextLevels(Levels::LevelItem* level, int count);
    static void SetLevel(Levels::LevelItem* level, bool clearLastLevelData);

    static void ResetLocation(Levels::LocationItem* location);
    static void CompleteLocation(const Levels::LocationItem* location);
    /// Raises every item to its last tier, with a key for each step. Storing the location is left to the caller.
    static void UpgradeLocation(Levels::LocationItem* location, bool clearScores);
    static void NextLocation(Levels::LocationItem* location);
    static void SetLocation(const Levels::LocationItem* location);
    static void ResetUpgrades();

    static void RequestNotificationPermission();
    static void RequestNarrativeNotificationPermission();
    static void Schedule1DayRetentionNotification();
    static void ScheduleHintWordNotification();
};
} // namespace VELKO::DevTools
