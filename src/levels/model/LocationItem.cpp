/*
 * Holds the levels and upgrades of one location and carries the player's progress between memory
 * and the preferences. On the way in, LoadProgress fetches the text and ReadLocationState turns it
 * into states, or makes and stores fresh ones when it cannot be parsed. On the way out, SaveState
 * writes the whole record and then keeps or drops the saved balance. The flags and coins have keys
 * of their own and are written as soon as they are set.
 */
#include "levels/model/LocationItem.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "levels/files/LocationsConfigs.h"

namespace VELKO::Levels
{
using namespace App;

namespace
{
constexpr EPrefsScope Scope = EPrefsScope::Language;
/// The value of coins_for_level that makes each level pay its own gold.
constexpr int UseLevelGold = -1;

bool ReadFlag(EPlayerPrefsKey key, int locationIndex)
{
    return PlayerPrefsManager::GetBool(key, std::to_string(locationIndex), false, Scope);
}

// False deletes the key, which reads back the same because ReadFlag defaults to false.
void WriteFlag(EPlayerPrefsKey key, int locationIndex, bool value)
{
    if (value)
        PlayerPrefsManager::SetBool(key, std::to_string(locationIndex), true, Scope);
    else
        PlayerPrefsManager::DeleteKey(key, std::to_string(locationIndex), Scope);
}

/// A number that names no state counts as missing: the tiers are counted up from what is stored.
template <class State>
State StateIn(const std::map<int, State>& states, int key, State missing)
{
    const auto state = states.find(key);
    return state == states.end() || !IsEnumDefined(state->second) ? missing : state->second;
}
} // namespace

void LocationItem::SetLocationItem(ELanguage language, std::string balance, int locationIndex,
                                   std::vector<LevelItem> levels, std::optional<LocationUpgradesItems> upgradesItem,
                                   ELocationType locationType)
{
    _language = language;
    _balance = std::move(balance);
    _locationIndex = locationIndex;
    _upgradesItem = std::move(upgradesItem);
    _locationType = locationType;
    SetLevels(std::move(levels));
}

void LocationItem::SetLevels(std::vector<LevelItem> levels)
{
    // The file need not list its levels in order. Levels with equal indexes keep their file order,
    // and GetLevelItemByIndex finds the first of them.
    std::ranges::stable_sort(levels, {}, &LevelItem::LevelIndex);
    AdoptLevels(std::move(levels));
}

// _levels points into _ownedLevels, and each level points back at this object. So _ownedLevels
// must not grow or be reordered without rebuilding _levels, and the location must stay at its
// address.
void LocationItem::AdoptLevels(std::vector<LevelItem> levels)
{
    _ownedLevels = std::move(levels);
    _levels.clear();
    for (LevelItem& level : _ownedLevels)
    {
        level.SetLocation(this);
        _levels.push_back(&level);
    }
}

std::string LocationItem::NameLocalizationKey() const
{
    return fmt::format("NameLocation_{}", _locationIndex);
}

std::string LocationItem::DescriptionLocalizationKey() const
{
    return fmt::format("DescriptionLocation_{}", _locationIndex);
}

// Upgrade data alone is not enough: free play never counts, and a story location counts only up to
// LastStoryLocationWithUpgrades.
bool LocationItem::WithUpgrades() const
{
    const bool isRenovatedStory =
        _locationType == ELocationType::Simple && _locationIndex <= LastStoryLocationWithUpgrades;
    return _upgradesItem && _upgradesItem->Count() > 0 && (isRenovatedStory || IsSpecialLocation(_locationType));
}

// Takes a position from 0, unlike GetLevelItemByIndex, which takes the LevelIndex that counts from
// 1.
LevelItem* LocationItem::GetLevelItem(int index) const
{
    return index >= 0 && index < LevelsCount() ? _levels[index] : nullptr;
}

LevelItem* LocationItem::GetLevelItemByIndex(int levelIndex) const
{
    const auto level = std::ranges::find(_levels, levelIndex, &LevelItem::LevelIndex);
    return level == _levels.end() ? nullptr : *level;
}

LevelItem* LocationItem::GetLevelItemByUID(int uid) const
{
    const auto level = std::ranges::find(_levels, uid, &LevelItem::LevelUID);
    return level == _levels.end() ? nullptr : *level;
}

LevelItem* LocationItem::GetFirstAvailableLevelItem() const
{
    if (const auto level = std::ranges::find_if_not(_levels, &LevelItem::IsCompleted); level != _levels.end())
        return *level;
    // All levels are won here. A location that is still open gives its last level, so the player
    // can return to finish it.
    return _locationState == ELevelState::Completed ? nullptr : GetLastLevelItem();
}

int LocationItem::CompletedLevels() const
{
    return static_cast<int>(std::ranges::count_if(_levels, &LevelItem::IsCompleted));
}

// From 0 to 1: three of four levels give 0.75. A location without levels gives 0, which avoids a
// division by zero and keeps it from ever being full complete.
float LocationItem::GetProgress() const
{
    return _levels.empty() ? 0 : static_cast<float>(CompletedLevels()) / static_cast<float>(LevelsCount());
}

int LocationItem::GetAllScore() const
{
    int score = 0;
    for (const LevelItem* level : _levels)
        score += level->Score;
    return score;
}

int LocationItem::GetEarnedScore() const
{
    int score = 0;
    for (const LevelItem* level : _levels)
        score += level->IsCompleted() ? level->Score : 0;
    return score;
}

int LocationItem::GetEarnedCoins() const
{
    // A configured 5 with three levels won gives 15, whatever gold the levels carry. A configured
    // 0 gives nothing.
    if (const int coinsForLevel = RemoteConfigValues::coins_for_level(); coinsForLevel != UseLevelGold)
        return coinsForLevel * CompletedLevels();
    int coins = 0;
    for (const LevelItem* level : _levels)
        coins += level->IsCompleted() ? level->Gold : 0;
    return coins;
}

// False without an upgrades item, even when every level is won.
bool LocationItem::IsFullComplete() const
{
    return GetProgress() >= 1 && _upgradesItem && _upgradesItem->AllUpgradesAreDone();
}

void LocationItem::SetState(ELevelState state, bool saveState)
{
    Log::Info("LocationItem -> SetState -> LocationIndex = '{}' state = '{}'", _locationIndex, state);
    _locationState = state;
    if (saveState)
        SaveState();
}

bool LocationItem::MarkAsCompleted() const
{
    return ReadFlag(EPlayerPrefsKey::completed_location, _locationIndex);
}

void LocationItem::SetMarkAsCompleted(bool isCompleted)
{
    WriteFlag(EPlayerPrefsKey::completed_location, _locationIndex, isCompleted);
}

bool LocationItem::ShownDontUseStarsForLocation() const
{
    return ReadFlag(EPlayerPrefsKey::show_dont_use_stars_for_location, _locationIndex);
}

void LocationItem::SetShownDontUseStarsForLocation(bool isShown)
{
    WriteFlag(EPlayerPrefsKey::show_dont_use_stars_for_location, _locationIndex, isShown);
}

int LocationItem::CoinsByLocation() const
{
    // A negative member means that the value has not been read yet; after that the preferences are
    // not asked again.
    if (_coinsByLocation < 0)
        _coinsByLocation =
            PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins_by_location, std::to_string(_locationIndex), 0, Scope);
    return _coinsByLocation;
}

void LocationItem::SetCoinsByLocation(int coins)
{
    _coinsByLocation = coins;
    // Zero needs no key, since it is the default when reading.
    if (coins > 0)
        PlayerPrefsManager::SetInt(EPlayerPrefsKey::coins_by_location, std::to_string(_locationIndex), coins, Scope);
    else
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::coins_by_location, std::to_string(_locationIndex), Scope);
}

std::string LocationItem::LoadProgress() const
{
    Log::Info("LocationItem -> LoadProgress -> LocationIndex = {}", _locationIndex);
    return PlayerPrefsManager::GetString(EPlayerPrefsKey::loc, std::to_string(_locationIndex), "", Scope);
}

void LocationItem::SaveProgress() const
{
    Log::Info("LocationItem -> SaveProgress -> LocationIndex = {}", _locationIndex);
    PlayerPrefsManager::SetString(EPlayerPrefsKey::loc, std::to_string(_locationIndex),
                                  GetSerializedState().Serialize(), Scope);
}

// Use SaveProgress instead when the saved balance must stay as it is.
void LocationItem::SaveState()
{
    SaveProgress();
    SaveCurrentBalanceState(_locationState);
}

// A location that has been opened keeps its balance saved, and a Locked one gives it up. A state
// outside the enum does neither.
void LocationItem::SaveCurrentBalanceState(ELevelState state)
{
    if (state == ELevelState::Locked)
        LocationsConfigs::DeleteLocationBalance(this);
    else if (const Ref<LocationsConfigs> configs = LocationsConfigs::Instance(); configs && IsEnumDefined(state))
        configs->SaveLocationBalance(this);
}

LocationStateModel LocationItem::GetSerializedState() const
{
    LocationStateModel record{_locationState};
    // Keyed by LevelIndex and not by position, so the record still fits when levels are added.
    for (const LevelItem* level : _levels)
        record.LevelStates[level->LevelIndex] = level->State;
    if (_upgradesItem)
    {
        for (EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
            record.UpgradeStates[ToInt(item)] = _upgradesItem->GetStateForItem(item);
    }
    return record;
}

void LocationItem::ReadLocationState(std::string_view text)
{
    if (const std::optional<LocationStateModel> record = LocationStateModel::Deserialize(text))
    {
        ReadLocationState(*record);
        return;
    }
    GenerateLocationState();
    SaveProgress();
}

// A Completed record also covers what it does not list: if it holds levels 1 to 10 and the file
// now has 11, the new level counts as won. Only a level stored as Current keeps its state.
void LocationItem::ReadLocationState(const LocationStateModel& record)
{
    const bool wasCompleted = record.LocationState == ELevelState::Completed;
    for (LevelItem* level : _levels)
    {
        const ELevelState stored = StateIn(record.LevelStates, level->LevelIndex, ELevelState::Locked);
        level->State = wasCompleted && stored != ELevelState::Current ? ELevelState::Completed : stored;
    }

    bool isRenovated = false;
    if (_upgradesItem)
    {
        for (EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
        {
            const EUpgradeState stored = StateIn(record.UpgradeStates, ToInt(item), EUpgradeState::Empty);
            _upgradesItem->SetUpgradeState(item, wasCompleted ? EUpgradeState::Fourth : stored);
        }
        // Tests the record and not the tiers just set. The comparison of counts rules out an
        // incomplete record, and also an empty one, for which all_of would be true.
        isRenovated = _upgradesItem->Count() > 0 && _upgradesItem->Count() == std::ssize(record.UpgradeStates) &&
                      std::ranges::all_of(record.UpgradeStates,
                                          [](const auto& entry) { return entry.second == EUpgradeState::Fourth; });
    }
    // A record with every tier at Fourth closes the location even if it was stored as open.
    // Reading saves nothing.
    SetState(isRenovated ? ELevelState::Completed : record.LocationState, false);
}

void LocationItem::GenerateLocationState()
{
    _locationState = ELevelState::Locked;
    RestartProgress(true, true, false);
}

void LocationItem::GenerateLevelsState()
{
    for (LevelItem* level : _levels)
        level->State = ELevelState::Locked;
}

void LocationItem::GenerateUpgradesState()
{
    if (_upgradesItem)
        _upgradesItem->ResetUpgrades();
}

// Leaves the location's own state alone; GenerateLocationState and DeleteProgress lock it
// themselves. `save` writes the progress record but does not touch the saved balance.
void LocationItem::RestartProgress(bool levels, bool upgrades, bool save)
{
    if (levels)
        GenerateLevelsState();
    if (upgrades)
        GenerateUpgradesState();
    if (save)
        SaveProgress();
}

// Clears what is stored for the location, but not the level states and tiers in memory; call
// RestartProgress first to reset those.
void LocationItem::DeleteProgress()
{
    Log::Info("LocationItem -> DeleteProgress -> LocationIndex = {}", _locationIndex);
    // This save drops the balance of the now Locked location, but it also writes a progress
    // record. The key must therefore be deleted after it, or the record would remain.
    SetState(ELevelState::Locked, true);
    SetMarkAsCompleted(false);
    SetCoinsByLocation(0);
    SetShownDontUseStarsForLocation(false);
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::loc, std::to_string(_locationIndex), Scope);
    if (PlayerDataManager* playerData = ApplicationController::PlayerDataManager())
        playerData->SetScore(_locationIndex, 0, false);
}
} // namespace VELKO::Levels
