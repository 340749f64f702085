#pragma once

#include "app/preferences/EPlayerPrefsKey.h"
#include "levels/files/LocationsContainer.h"
#include "levels/model/LevelItemExtensions.h"

#include <functional>

namespace VELKO::Levels
{
/// The levels and locations of one location type in the current language: where the player is, and what opens next.
/// A query gives null when there is no such level or location.
class LevelsManager
{
public:
    virtual ~LevelsManager() = default;

    virtual int FirstGameLocation() const = 0;
    /// Where the id of the last level saved with this manager is stored.
    virtual App::EPlayerPrefsKey LastSavedLevelPrefsKey() const = 0;
    virtual ELocationType LocationType() const = 0;

    /// Restores the progress and finds the current level. `force` loads the files anew.
    void Initialize(bool force = false, const std::function<void()>& callback = {});
    virtual void ReadLocationsStates();
    /// Repairs a location that was finished without being closed, or without opening the next one.
    void FixLastLevel();

    Levels::LocationsContainer* LocationsContainer() const;
    const LocationList& GetLocations() const;
    int LocationsCount() const { return static_cast<int>(GetLocations().size()); }
    /// How many locations at the start of the list have upgrades.
    int LastLocationWithUpgrades() const;

    LevelItem* CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(LevelItem* level) { _currentLevel = level; }
    LocationItem* CurrentLocation() const;
    ELocationType CurrentLocationType() const;

    LocationItem* GetLocation(int locationIndex) const;
    LocationItem* GetPreviousLocation(const LocationItem* location) const;
    LocationItem* GetNextLocation(const LocationItem* location) const;
    bool IsLastLocation(int locationIndex) const { return !GetLocation(locationIndex + 1); }

    LevelItem* GetFirstGameLevelItem() const;
    LevelItem* GetLastGameLevelItem() const;
    LevelItem* GetFirstAvailableLevelItem() const;
    /// A story location with every level won and every tier bought that the player has not yet finished on its
    /// screen, and that nothing else has left behind.
    bool IsCompletionPending(const LocationItem* location) const;
    /// An index beyond the end means the last location, or the last level.
    LevelItem* GetLevelItem(int locationIndex, int levelIndex) const;
    LevelItem* GetLevelItem(std::string_view levelValue) const;
    /// After the last level of the game comes the first.
    LevelItem* GetNextLevelItem(const LevelItem* level) const;
    bool IsLevelTheLastInGame(const LevelItem* level) const;

    /// Completes its location too when it is the last level there.
    void CompleteLevel(LevelItem* level);
    static void UnlockLevel(LevelItem* level);
    void UnlockNextLevel() { UnlockNextLevel(_currentLevel); }
    void UnlockNextLevel(const LevelItem* level) { UnlockLevel(GetNextLevelItem(level)); }

    /// Jumps to a level, completing all before it. Follow it with Initialize.
    virtual void OpenLevels(int locationId, int levelId, bool withGrades, bool saveAsCurrent);
    void OpenAllLevels();
    /// Starts over: only the first level stays open.
    void CloseAllLevels();

private:
    LevelItem* _currentLevel = nullptr;
};
} // namespace VELKO::Levels
