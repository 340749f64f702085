/*
 * Keeps the player's place within one location type: it restores stored progress into the location
 * objects, chooses the current level, and opens or closes levels as play goes on. The locations
 * belong to the container that LocationsConfigs gives for LocationType(), and are asked for anew
 * at each query, so only _currentLevel is kept here. Initialize has to come first, because the
 * queries for the next available level depend on the states it reads. The methods that jump, open
 * all or close all change states and save them, but leave _currentLevel as it was.
 */
#include "levels/managers/LevelsManager.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "levels/files/LocationsConfigs.h"

namespace VELKO::Levels
{
using namespace App;

namespace
{
LevelItem* FirstLevelOf(const LocationItem* location)
{
    return location ? location->GetFirstLevelItem() : nullptr;
}

// Changes memory only, so that callers can save once for the location instead of once for each
// level.
void SetAllStates(LocationItem& location, ELevelState state)
{
    location.SetState(state, false);
    for (LevelItem* level : location.Levels())
        level->SetState(state, false);
}

void SkipLocation(LocationItem& location, bool withGrades)
{
    SetAllStates(location, ELevelState::Completed);
    if (withGrades && location.UpgradesItem())
    {
        // Without `withGrades` the tiers stay as they are here, but ReadLocationState raises them
        // to Fourth at the next read, because the location is stored as Completed.
        for (EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
            location.UpgradesItem()->SetUpgradeState(item, EUpgradeState::Fourth);
    }
    // Unlike the states, this mark goes to the preferences at once. IsCompletionPending reads it,
    // so a skipped location does not wait for its finish on the screen.
    location.SetMarkAsCompleted(true);
}

// Levels beyond the target keep their state: a jump to level 3 completes 1 and 2, makes 3 current
// and leaves 4 onwards alone.
void SkipToLevel(LocationItem& location, int levelIndex)
{
    location.SetState(ELevelState::Current, false);
    for (LevelItem* level : location.Levels())
    {
        if (level->LevelIndex <= levelIndex)
            level->SetState(level->LevelIndex < levelIndex ? ELevelState::Completed : ELevelState::Current, false);
    }
}
} // namespace

void LevelsManager::Initialize(bool force, const std::function<void()>& callback)
{
    // A container that already holds locations is not loaded again unless forced.
    if (auto* container = LocationsContainer(); container && (force || !container->HasLocations()))
        container->Initialize();
    // The search for the current level reads these states, so they have to be restored before it.
    ReadLocationsStates();

    _currentLevel = GetFirstAvailableLevelItem();
    // With `force` the first level of the game replaces whatever the search found.
    if (!_currentLevel || force)
        _currentLevel = GetFirstGameLevelItem();
    // This may move _currentLevel on to a level that it has just unlocked, so it runs after the
    // choice above and before the callback.
    FixLastLevel();

    if (callback)
        callback();
}

void LevelsManager::ReadLocationsStates()
{
    for (LocationItem* location : GetLocations())
        location->ReadLocationState(location->LoadProgress());
}

// Walks the list up to the first locked level, with `lastReached` trailing one level behind. If
// location 1 is Completed and finished while location 2 is Locked, 2_1 is unlocked and becomes
// current. If location 1 is finished but its state was never set to Completed, the walk stops at
// the locked 2_1 and closes location 1 through its last level.
void LevelsManager::FixLastLevel()
{
    const LocationItem* previous = nullptr;
    LevelItem* lastReached = nullptr;
    for (LocationItem* location : GetLocations())
    {
        // A renovated location is finished only once the player has completed it on its screen.
        const bool isPreviousFinished = previous && previous->IsFullComplete() && !IsCompletionPending(previous);
        if (isPreviousFinished && previous->LocationState() == ELevelState::Completed &&
            location->LocationState() == ELevelState::Locked && location->GetFirstLevelItem())
        {
            _currentLevel = location->GetFirstLevelItem();
            UnlockLevel(_currentLevel);
        }

        for (LevelItem* level : location->Levels())
        {
            if (level->State == ELevelState::Locked)
            {
                // When the locked level is the first of its location, `lastReached` is still the
                // last level of the previous one, and completing it closes that location.
                if (isPreviousFinished && lastReached && lastReached->IsCompleted())
                    CompleteLevel(lastReached);
                return;
            }
            lastReached = level;
        }
        previous = location;
    }

    // Nothing is locked, so the last location has no later level to open. A quit between winning its last level and
    // that level's end left it open with every level won; closed, it lets the menu go on to free play.
    if (lastReached && lastReached->IsCompleted() && lastReached->IsTheLastInLocation())
    {
        const LocationItem* last = lastReached->LevelLocation();
        if (last->LocationState() != ELevelState::Completed && !last->WithUpgrades())
            CompleteLevel(lastReached);
    }
}

// The result may be null, and it is a plain pointer that owns nothing: the reference to the
// configs ends with this call.
Levels::LocationsContainer* LevelsManager::LocationsContainer() const
{
    const Ref<LocationsConfigs> configs = LocationsConfigs::Instance();
    return configs ? configs->GetLocationContainer(LocationType()) : nullptr;
}

// The static empty list gives callers a valid reference when there is no container, so their loops
// simply do nothing.
const LocationList& LevelsManager::GetLocations() const
{
    static const LocationList none;
    auto* container = LocationsContainer();
    return container ? container->GetLocations() : none;
}

// The distance to the first location without upgrades equals the count before it: with, with,
// without, with gives 2.
int LevelsManager::LastLocationWithUpgrades() const
{
    const LocationList& locations = GetLocations();
    return static_cast<int>(std::ranges::find_if_not(locations, &LocationItem::WithUpgrades) - locations.begin());
}

LocationItem* LevelsManager::CurrentLocation() const
{
    return _currentLevel ? _currentLevel->LevelLocation() : GetLocation(FirstGameLocation());
}

ELocationType LevelsManager::CurrentLocationType() const
{
    const LocationItem* location = CurrentLocation();
    return location ? location->LocationType() : ELocationType::None;
}

LocationItem* LevelsManager::GetLocation(int locationIndex) const
{
    auto* container = LocationsContainer();
    return container ? container->GetLocation(locationIndex) : nullptr;
}

LocationItem* LevelsManager::GetPreviousLocation(const LocationItem* location) const
{
    return location ? GetLocation(location->LocationIndex() - 1) : nullptr;
}

LocationItem* LevelsManager::GetNextLocation(const LocationItem* location) const
{
    return location ? GetLocation(location->LocationIndex() + 1) : nullptr;
}

LevelItem* LevelsManager::GetFirstGameLevelItem() const
{
    return FirstLevelOf(GetLocation(FirstGameLocation()));
}

LevelItem* LevelsManager::GetLastGameLevelItem() const
{
    return GetLocations().empty() ? nullptr : GetLocations().back()->GetLastLevelItem();
}

// LocationItem's own search gives its last level while every level is won but the location is not
// Completed, so such a location also holds the player back. Null means that nothing is left to
// play.
LevelItem* LevelsManager::GetFirstAvailableLevelItem() const
{
    for (const LocationItem* location : GetLocations())
    {
        // A quit before the finish of a renovated location brings the player back to finish it.
        if (IsCompletionPending(location))
            return location->GetLastLevelItem();
        if (LevelItem* level = location->GetFirstAvailableLevelItem())
            return level;
    }
    return nullptr;
}

// The location must not be null.
bool LevelsManager::IsCompletionPending(const LocationItem* location) const
{
    if (location->LocationType() != ELocationType::Simple || !location->WithUpgrades() || !location->IsFullComplete() ||
        location->MarkAsCompleted())
        return false;
    // The completion opens the next level; a next level opened some other way has left this location behind.
    const LevelItem* next = FirstLevelOf(GetNextLocation(location));
    // The last location has no next level, so there only the completion mark ends the wait.
    return !next || next->State == ELevelState::Locked;
}
LevelItem* LevelsManager::GetLevelItem(int locationIndex, int levelIndex) const
{
    if (GetLocations().empty())
    {
        Log::Error("LevelsManager -> GetLevelItem -> ReadCurrentLevel: _locationLevels is bad");
        return nullptr;
    }

    Log::Info("LevelsManager -> GetLevelItem -> level = {}_{}", locationIndex, levelIndex);
    // With 20 locations, index 25 gives the last one. An event's index, such as 1001, is also
    // above its count of 1, and the last location is then the event's only one.
    const LocationItem* location =
        locationIndex > LocationsCount() ? GetLocations().back() : GetLocation(locationIndex);
    if (!location)
        return nullptr;
    return levelIndex > location->LevelsCount() ? location->GetLastLevelItem()
                                                : location->GetLevelItemByIndex(levelIndex);
}

// Text that cannot be read is parsed as 1_1, so it asks for that level and does not fail.
LevelItem* LevelsManager::GetLevelItem(std::string_view levelValue) const
{
    const auto [location, level] = LevelItemExtensions::ParseLevelIndexString(levelValue);
    return GetLevelItem(location, level);
}

LevelItem* LevelsManager::GetNextLevelItem(const LevelItem* level) const
{
    if (!level || !level->LevelLocation())
        return nullptr;
    // This test comes before the next one, since the last level of the game also ends its location
    // and would otherwise look for a location that does not exist.
    if (IsLevelTheLastInGame(level))
        return GetFirstGameLevelItem();
    if (level->IsTheLastInLocation())
        return FirstLevelOf(GetNextLocation(level->LevelLocation()));
    return level->LevelLocation()->GetLevelItemByIndex(level->LevelIndex + 1);
}

bool LevelsManager::IsLevelTheLastInGame(const LevelItem* level) const
{
    return level && IsLastLocation(level->LocationIndex) && level->IsTheLastInLocation();
}

// Does not open the next level; that is left to UnlockNextLevel. The last level of a location
// causes two saves, one for itself and one for the location.
void LevelsManager::CompleteLevel(LevelItem* level)
{
    if (!level)
        return;
    level->SetState(ELevelState::Completed, true);
    Log::Warning("LevelsManager -> currentLevel -> Level Completed: {} ", level->LevelIndexString());
    if (level->IsTheLastInLocation())
        level->LevelLocation()->SetState(ELevelState::Completed, true);
}

// Only Locked changes to Opened, so a level that is current or completed never falls back and a
// second call does nothing.
void LevelsManager::UnlockLevel(LevelItem* level)
{
    if (!level)
        return;
    if (LocationItem* location = level->LevelLocation(); location && location->LocationState() == ELevelState::Locked)
    {
        Log::Info("LevelsManager -> UnlockLevel -> LocationIndex = {}", location->LocationIndex());
        location->SetState(ELevelState::Opened, true);
    }
    if (level->State == ELevelState::Locked)
    {
        Log::Info("LevelsManager -> UnlockLevel -> levelItem = {}", level->LevelIndexString());
        level->SetState(ELevelState::Opened, true);
    }
}

void LevelsManager::OpenLevels(int locationId, int levelId, bool withGrades, bool saveAsCurrent)
{
    if (saveAsCurrent)
        PlayerPrefsManager::SetString(LastSavedLevelPrefsKey(),
                                      LevelItemExtensions::ToLevelIndexString(locationId, levelId),
                                      EPrefsScope::Language);

    for (LocationItem* location : GetLocations())
    {
        if (location->LocationIndex() < locationId)
            SkipLocation(*location, withGrades);
        else if (location->LocationIndex() == locationId)
            SkipToLevel(*location, levelId);
        // Locations after the target are not changed, but they are saved as well.
        location->SaveState();
    }
}

// Sets everything to Completed, not to Opened. Upgrade tiers and completion marks are not touched
// here.
void LevelsManager::OpenAllLevels()
{
    for (LocationItem* location : GetLocations())
    {
        SetAllStates(*location, ELevelState::Completed);
        location->SaveState();
    }
}

void LevelsManager::CloseAllLevels()
{
    for (LocationItem* location : GetLocations())
    {
        SetAllStates(*location, ELevelState::Locked);
        // Saving a Locked location also drops its saved balance, through SaveCurrentBalanceState.
        location->SaveState();
    }
    if (LevelItem* first = GetFirstGameLevelItem())
    {
        // Not saved here, because the level's save on the next line stores the whole location. In
        // the opposite order the stored record would still say Locked.
        first->LevelLocation()->SetState(ELevelState::Opened, false);
        first->SetState(ELevelState::Opened, true);
    }
}
} // namespace VELKO::Levels
