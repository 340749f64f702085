#pragma once

#include "app/remote_config/ERemoteConfigKey.h"
#include "levels/files/LocationBalanceItem.h"

#include <set>

namespace VELKO::Levels
{
using LocationList = std::vector<LocationItem*>;

/// The locations of one type in every language and balance. The player keeps the version of a location that they
/// started: a saved copy of it stands in for the shipped file.
class LocationsContainer
{
public:
    /// In the order in which they were loaded.
    using Balances = std::vector<std::pair<std::string, LocationBalanceItem>>;

    static constexpr std::string_view DefaultBalance = "DEFAULT";

    void Describe(JsonMembers& json);

    /// Loads the saved copies and the shipped texts; the texts are parsed when they are first needed.
    void Initialize();
    void Deinitialize();
    void LoadSavedLocations();

    bool UseSavedLocations() const { return _useSavedLocations; }
    bool HasLocations() const { return CountLocations() != 0; }
    /// The number of languages with shipped texts loaded.
    int CountLocations() const { return static_cast<int>(_resourcesLocations.size()); }

    const std::string& CurrentBalance();
    /// Takes effect when a language's list is next built. An empty name asks the remote configuration again.
    void SetCurrentBalance(std::string balance) { _currentBalance = std::move(balance); }
    /// Those of the first language loaded when this one has none; null when nothing is loaded.
    Balances* GetBalances(ELanguage language);
    std::vector<std::string> GetBalancesKeys();

    /// The list in use for a language, by default the current one.
    const LocationList& GetLocations();
    const LocationList& GetLocations(ELanguage language);
    LocationList GetRuntimeLocations(ELanguage language, bool checkSaves);
    std::optional<LocationList> GetLocations(ELanguage language, Balances& balances, const std::string& balanceId,
                                             bool checkSaves);

    LocationItem* GetLocation(int locationIndex);
    LocationItem* GetLocation(int locationIndex, ELanguage language);
    LocationItem* GetNextLocation(const LocationItem* location);
    LocationItem* GetNextLocation(int locationIndex, ELanguage language);
    LocationItem* GetPreviousLocation(const LocationItem* location);
    LocationItem* GetPreviousLocation(int locationIndex, ELanguage language);
    LocationItem* GetLastLocation();
    LocationItem* GetLastLocation(ELanguage language);

    /// These register and forget saved copies, and touch no file. Without `force` the first copy stays.
    bool AddSavedLocation(ELanguage language, const LocationStreamingItem& fileItem, std::string text, bool force);
    bool AddSavedLocation(ELanguage language, std::shared_ptr<LocationItem> location, bool force);
    void DeleteSavedLocation(ELanguage language, const LocationItem* location);

    void ResetRuntimeLocations();
    void ResetBalancesLocations();
    void AddLocationFile(LocationStreamingItem fileItem) { _locationStreamingItems.push_back(std::move(fileItem)); }
    void ClearLocationsFiles() { _locationStreamingItems.clear(); }

private:
    using SavedKey = std::pair<ELanguage, int>;

    void LoadResourcesLocations();
    /// A language without files of its own plays those of another, so the language in a file does not tell the list.
    ELanguage ListLanguageOf(const LocationItem* location);
    bool AddSavedLocation(SavedKey key, LocationItemBridge bridge, bool force);
    std::shared_ptr<LocationItem> SavedCopyOr(ELanguage language, std::shared_ptr<LocationItem> shipped);

    App::ERemoteConfigKey _remoteKey = App::ERemoteConfigKey::locations_balance;
    bool _useSavedLocations = true;
    std::vector<LocationStreamingItem> _locationStreamingItems;
    std::vector<std::pair<ELanguage, Balances>> _resourcesLocations;
    std::map<SavedKey, LocationItemBridge> _savedLocations;
    std::string _currentBalance;
    std::map<ELanguage, LocationList> _runtimeLocations;
    /// Screens may still point at a location after the container was loaded anew, which happens a few times in a run
    /// at most. So whatever was handed out lives as long as the container.
    std::set<std::shared_ptr<LocationItem>> _handedOut;
};
} // namespace VELKO::Levels
