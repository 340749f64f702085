#pragma once

#include "foundation/vocabulary/ELanguage.h"
#include "levels/model/LevelItem.h"
#include "levels/model/LocationStateModel.h"
#include "levels/upgrades/LocationUpgradesItems.h"

#include <memory>

namespace VELKO::Levels
{
/// One location: its levels, its upgrade table and the player's progress in both.
/// A location from a container, and its levels, stay valid for the rest of the run: hold them by plain pointer.
class LocationItem : public std::enable_shared_from_this<LocationItem>
{
public:
    /// Story locations after this one have no scene to renovate.
    static constexpr int LastStoryLocationWithUpgrades = 10;

    LocationItem() = default;
    LocationItem(const LocationItem&) = delete;
    LocationItem& operator=(const LocationItem&) = delete;

    void SetLocationItem(ELanguage language, std::string balance, int locationIndex, std::vector<LevelItem> levels,
                         std::optional<LocationUpgradesItems> upgradesItem, ELocationType locationType);
    /// Sorts them by level index.
    void SetLevels(std::vector<LevelItem> levels);

    ELanguage Language() const { return _language; }
    const std::string& Balance() const { return _balance; }
    int LocationIndex() const { return _locationIndex; }
    ELocationType LocationType() const { return _locationType; }
    std::string NameLocalizationKey() const;
    std::string DescriptionLocalizationKey() const;

    /// Every shipped location has a table, if only an empty one.
    LocationUpgradesItems* UpgradesItem() { return _upgradesItem ? &*_upgradesItem : nullptr; }
    const LocationUpgradesItems* UpgradesItem() const { return _upgradesItem ? &*_upgradesItem : nullptr; }
    bool WithUpgrades() const;

    const std::vector<LevelItem*>& Levels() const { return _levels; }
    int LevelsCount() const { return static_cast<int>(_levels.size()); }
    /// By position in the list, from 0. These all give null when there is no such level.
    LevelItem* GetLevelItem(int index) const;
    LevelItem* GetLevelItemByIndex(int levelIndex) const;
    LevelItem* GetLevelItemByUID(int uid) const;
    LevelItem* GetFirstLevelItem() const { return GetLevelItem(0); }
    LevelItem* GetLastLevelItem() const { return GetLevelItem(LevelsCount() - 1); }
    /// The first level not completed; failing that the last one, until the location itself is completed.
    LevelItem* GetFirstAvailableLevelItem() const;

    int CompletedLevels() const;
    /// The share of completed levels, from 0 to 1.
    float GetProgress() const;
    int GetAllScore() const;
    int GetEarnedScore() const;
    int GetEarnedCoins() const;
    /// Every level is completed and every upgrade bought.
    bool IsFullComplete() const;

    ELevelState LocationState() const { return _locationState; }
    void SetLocationState(ELevelState state) { _locationState = state; }
    void SetState(ELevelState state, bool saveState);

    // The stored values, each for this location in the current language.
    bool MarkAsCompleted() const;
    void SetMarkAsCompleted(bool isCompleted);
    bool ShownDontUseStarsForLocation() const;
    void SetShownDontUseStarsForLocation(bool isShown);
    int CoinsByLocation() const;
    void SetCoinsByLocation(int coins);

    /// The text of the stored progress record; empty when there is none.
    std::string LoadProgress() const;
    void SaveProgress() const;
    /// Stores the progress record and brings the saved copy in line with the location's state.
    void SaveState();
    /// A locked location has no saved copy, and any other has one.
    void SaveCurrentBalanceState(ELevelState state);
    LocationStateModel GetSerializedState() const;
    /// A text that is no record resets the location and stores that.
    void ReadLocationState(std::string_view text);
    void ReadLocationState(const LocationStateModel& record);

    void GenerateLocationState();
    void GenerateLevelsState();
    void GenerateUpgradesState();
    /// Keeps the location's own state.
    void RestartProgress(bool levels, bool upgrades, bool save);
    /// Locks the location and removes all that is stored for it, its stars too.
    void DeleteProgress();

private:
    friend class LocationFile;

    void AdoptLevels(std::vector<LevelItem> levels);

    ELanguage _language = ELanguage::None;
    std::string _balance;
    int _locationIndex = 0;
    std::vector<LevelItem> _ownedLevels;
    std::vector<LevelItem*> _levels;
    std::optional<LocationUpgradesItems> _upgradesItem;
    ELocationType _locationType = ELocationType::Simple;
    ELevelState _locationState = ELevelState::Locked;
    mutable int _coinsByLocation = -1;
};
} // namespace VELKO::Levels
