/*
 * Adds to the common level handling what only the story needs: it restarts locations that have
 * gained upgrades and finishes tutorial steps that a jump passes over. Each override does its own
 * work first and then hands over to LevelsManager.
 */
#include "levels/managers/SimpleLevelsManager.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"

namespace VELKO::Levels
{
using namespace App;

namespace
{
/// What the game had before it began to store the number.
constexpr int OriginalLocationsWithUpgrades = 9;

constexpr ETutorialStep FirstLocationSteps[] = {ETutorialStep::SwipeToLocation,
                                                ETutorialStep::FirstSwipeToGame,
                                                ETutorialStep::SwipeToGame,
                                                ETutorialStep::SwipeToGameAfterFirstUpgrade,
                                                ETutorialStep::UpgradeItem,
                                                ETutorialStep::Location_Finish_Click,
                                                ETutorialStep::FirstHint,
                                                ETutorialStep::FirstShuffle,
                                                ETutorialStep::FirstExtraWord,
                                                ETutorialStep::Comics_Chest_Action,
                                                ETutorialStep::Comics_Chest_Narrative};
} // namespace

// The restart deletes progress and resets the lists, so it must come before the base method reads
// progress into them.
void SimpleLevelsManager::ReadLocationsStates()
{
    RestartNewUpgradeLocations();
    LevelsManager::ReadLocationsStates();
}

void SimpleLevelsManager::RestartNewUpgradeLocations()
{
    constexpr EPlayerPrefsKey Key = EPlayerPrefsKey::last_location_with_upgrades;
    // The clamp keeps a negative stored number from turning into a huge offset in subspan.
    const int known = std::max(PlayerPrefsManager::GetInt(Key, OriginalLocationsWithUpgrades, EPrefsScope::Global), 0);
    const int shipped = LastLocationWithUpgrades();
    if (known >= shipped)
        return;
    // Raising the stored number makes this a single restart for each increase. With 9 known and 12
    // shipped, the tenth location and all after it start again.
    PlayerPrefsManager::SetInt(Key, shipped, EPrefsScope::Global);

    // Cannot be null here: `shipped` is above zero, so the list has locations, and those come from
    // a container.
    auto* container = LocationsContainer();
    for (LocationItem* location : std::span(GetLocations()).subspan(known))
    {
        location->RestartProgress(true, true, false);
        location->DeleteProgress();
        container->DeleteSavedLocation(location->Language(), location);
    }
    // Done after the loop, which is still walking the container's list.
    container->LoadSavedLocations();
    container->ResetRuntimeLocations();
    if (PlayerDataManager* playerData = ApplicationController::PlayerDataManager())
        playerData->SaveScores();
}

void SimpleLevelsManager::OpenLevels(int locationId, int levelId, bool withGrades, bool saveAsCurrent)
{
    // A jump to location 3 finishes the steps of 1 and 2, while the target keeps its own tutorial.
    for (const LocationItem* location : GetLocations())
    {
        if (location->LocationIndex() >= locationId)
            continue;
        TutorialData::FinishTutorialStep(TutorialData::GetStepByLocation(location->LocationIndex(), 1, true));
        if (location->LocationIndex() == FirstGameLocation())
            std::ranges::for_each(FirstLocationSteps, TutorialData::FinishTutorialStep);
    }
    LevelsManager::OpenLevels(locationId, levelId, withGrades, saveAsCurrent);
}
} // namespace VELKO::Levels
