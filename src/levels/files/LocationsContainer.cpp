/*
 * Decides which locations of one type the player gets in a language. Initialize reads the saved
 * copies and the text of the shipped files, which are grouped by language and then by balance. The
 * first request for a language picks a balance, puts saved copies in place of shipped locations
 * where they still fit, and keeps the resulting list. Lookups by index, of a neighbour or of the
 * last location all go through that list, so they agree on the same objects until it is reset.
 */
#include "levels/files/LocationsContainer.h"

#include "app/localization/LocalizationManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "levels/files/LocationFile.h"
#include "levels/files/LocationsConfigs.h"
#include "platform/Platform.h"

namespace VELKO::Levels
{
using namespace App;

namespace
{
/// For the lists of pairs that stand in for maps whose order matters.
template <class Key, class Value>
Value* FindIn(std::vector<std::pair<Key, Value>>& entries, const Key& key)
{
    const auto entry = std::ranges::find(entries, key, &std::pair<Key, Value>::first);
    return entry == entries.end() ? nullptr : &entry->second;
}

// Adds at the end, which keeps the entries in the order of their first use. The reference lasts
// until the next addition to the same list, since that may move the entries.
template <class Key, class Value>
Value& FindOrAdd(std::vector<std::pair<Key, Value>>& entries, const Key& key)
{
    Value* value = FindIn(entries, key);
    return value ? *value : entries.emplace_back(key, Value()).second;
}

/// A copy that does not parse is deleted, so that the shipped file is used and copied afresh.
std::shared_ptr<LocationItem> ReadSavedCopy(const LocationStreamingItem& fileItem)
{
    const std::string path = LocationsConfigs::SavedCopyPath(fileItem.Language, fileItem.LocationIndex);
    const std::optional<std::string> text = Platform::Files().Read(path);
    // No file simply means that no copy was saved, so nothing is logged.
    if (!text)
        return nullptr;
    try
    {
        return LocationFile::Read(*text);
    }
    catch (const std::exception& error)
    {
        Log::Error("LocationsContainer -> ReadSavedCopy -> '{}' does not read ({}); the shipped file takes its place",
                   path, error.what());
        Platform::Files().Delete(path);
        return nullptr;
    }
}
} // namespace

void LocationsContainer::Describe(JsonMembers& json)
{
    json.ByName("remoteKey", _remoteKey);
    json("useSavedLocations", _useSavedLocations);
    json("files", _locationStreamingItems);
}

// The runtime lists are emptied here and filled again at the next request, from what is loaded
// now. The current balance is kept, so it has to be cleared beforehand if it is to be chosen anew.
void LocationsContainer::Initialize()
{
    ResetRuntimeLocations();
    LoadSavedLocations();
    LoadResourcesLocations();
}

// Leaves the runtime lists as they are: those already built keep answering requests until
// Initialize empties them.
void LocationsContainer::Deinitialize()
{
    _resourcesLocations.clear();
    _savedLocations.clear();
}

void LocationsContainer::LoadSavedLocations()
{
    _savedLocations.clear();
    for (const LocationStreamingItem& fileItem : _locationStreamingItems)
    {
        // The path of a copy holds the language and index but not the balance, so files that
        // differ only in balance share one copy. Once it is read for one of them, the others skip
        // it.
        if (!_savedLocations.contains({fileItem.Language, fileItem.LocationIndex}))
            AddSavedLocation(fileItem.Language, ReadSavedCopy(fileItem), false);
    }
}

void LocationsContainer::LoadResourcesLocations()
{
    _resourcesLocations.clear();
    for (const LocationStreamingItem& fileItem : _locationStreamingItems)
    {
        std::string text = Content::Read(fileItem.File).value_or("");
        if (text.empty())
            continue;
        // Reached only with a text in hand, so a language gets an entry together with its first
        // balance. GetRuntimeLocations relies on this when it takes the front of the list.
        Balances& balances = FindOrAdd(_resourcesLocations, fileItem.Language);
        FindOrAdd(balances, fileItem.Balance).AddLocationBridge(fileItem, std::move(text));
    }
}

const std::string& LocationsContainer::CurrentBalance()
{
    // The remote value is kept once it is found, so a later change of it has no effect until the
    // balance is cleared.
    if (_currentBalance.empty())
        _currentBalance = RemoteConfigController::GetValue<std::string>(_remoteKey, "");
    if (_currentBalance.empty())
        _currentBalance = DefaultBalance;
    return _currentBalance;
}

LocationsContainer::Balances* LocationsContainer::GetBalances(ELanguage language)
{
    if (Balances* balances = FindIn(_resourcesLocations, language))
        return balances;
    // A language without files of its own gets those of the first language listed.
    return _resourcesLocations.empty() ? nullptr : &_resourcesLocations.front().second;
}

std::vector<std::string> LocationsContainer::GetBalancesKeys()
{
    std::vector<std::string> names;
    if (const Balances* balances = GetBalances(LocalizationManager::CurrentLanguage()))
    {
        for (const auto& [name, balance] : *balances)
            names.push_back(name);
    }
    return names;
}

const LocationList& LocationsContainer::GetLocations()
{
    return GetLocations(LocalizationManager::CurrentLanguage());
}

const LocationList& LocationsContainer::GetLocations(ELanguage language)
{
    LocationList& locations = _runtimeLocations[language];
    // An empty list counts as not built yet, which is how a reset list is filled again. If there
    // is nothing to show, each request tries anew.
    if (locations.empty())
        locations = GetRuntimeLocations(language, true);
    return locations;
}

LocationList LocationsContainer::GetRuntimeLocations(ELanguage language, bool checkSaves)
{
    Balances* balances = GetBalances(language);
    if (!balances)
        return {};

    // The wanted balance comes first, then the default, then the first one shipped, which is sure
    // to exist. The names are copied before the loop starts, so the assignment below does not
    // alter them.
    for (const std::string& name : {CurrentBalance(), std::string(DefaultBalance), balances->front().first})
    {
        // Set before the attempt, so that it ends up naming the balance in use, which the next
        // language then tries first.
        _currentBalance = name;
        if (std::optional<LocationList> locations =
                GetLocations(language, *balances, name, checkSaves && _useSavedLocations))
            return *locations;
    }
    return {};
}

std::optional<LocationList> LocationsContainer::GetLocations(ELanguage language, Balances& balances,
                                                             const std::string& balanceId, bool checkSaves)
{
    LocationBalanceItem* balance = FindIn(balances, balanceId);
    // No value tells the caller to try the next name. A known balance whose texts are all faulty
    // gives an empty list instead, and that ends the search.
    if (!balance)
    {
        Log::Warning("LocationsContainer -> GetLocations -> balanceId = {}", balanceId);
        return std::nullopt;
    }

    LocationList locations;
    for (const std::shared_ptr<LocationItem>& shipped : balance->Locations())
    {
        const std::shared_ptr<LocationItem> location = checkSaves ? SavedCopyOr(language, shipped) : shipped;
        // The list holds plain pointers, so the shared pointer is recorded here as well.
        _handedOut.insert(location);
        locations.push_back(location.get());
    }
    return locations;
}

// Gives the saved copy if it agrees with the shipped location on having upgrades and breaks no
// level rule. Any other copy is forgotten and its file deleted, and the shipped location is
// returned.
std::shared_ptr<LocationItem> LocationsContainer::SavedCopyOr(ELanguage language, std::shared_ptr<LocationItem> shipped)
{
    const auto saved = _savedLocations.find({language, shipped->LocationIndex()});
    if (saved == _savedLocations.end())
        return shipped;
    // This refers into the map entry, so it must not be used after the erase below. It is null
    // when the copy came as a text that does not parse.
    const auto& copy = saved->second.Location();
    if (copy && copy->WithUpgrades() == shipped->WithUpgrades())
    {
        // A damaged or edited copy could credit a level without play or hold one that can't be finished. The
        // progress is kept apart from the copy, so the shipped levels take its place. Another count of levels than
        // the shipped file's is no fault: it is the version the player started, which an update leaves them, with
        // the words found in the level they are on.
        const std::optional<std::string> fault = LocationFile::FindFault(*copy);
        if (!fault)
            return copy;
        Log::Error("LocationsContainer -> SavedCopyOr -> the saved copy of location {} breaks a level rule ({}); the "
                   "shipped file takes its place",
                   shipped->LocationIndex(), *fault);
    }

    // An update has given the location a scene to renovate or taken it away, and the copy no longer fits the game.
    _savedLocations.erase(saved);
    // This removes the file of the saved copy and not the shipped one: the argument only supplies
    // the language and index for the path.
    LocationsConfigs::DeleteLocationBalance(shipped.get());
    return shipped;
}

LocationItem* LocationsContainer::GetLocation(int locationIndex)
{
    return GetLocation(locationIndex, LocalizationManager::CurrentLanguage());
}

LocationItem* LocationsContainer::GetLocation(int locationIndex, ELanguage language)
{
    const LocationList& locations = GetLocations(language);
    // Searches by index, since a faulty file leaves a gap and a position then no longer matches
    // the index.
    const auto found = std::ranges::find(locations, locationIndex, &LocationItem::LocationIndex);
    return found == locations.end() ? nullptr : *found;
}

LocationItem* LocationsContainer::GetNextLocation(const LocationItem* location)
{
    return location ? GetNextLocation(location->LocationIndex(), ListLanguageOf(location)) : nullptr;
}

LocationItem* LocationsContainer::GetNextLocation(int locationIndex, ELanguage language)
{
    // A gap ends the chain: with locations 1, 2 and 4, the one after 2 is null.
    return GetLocation(locationIndex + 1, language);
}

LocationItem* LocationsContainer::GetPreviousLocation(const LocationItem* location)
{
    return location ? GetPreviousLocation(location->LocationIndex(), ListLanguageOf(location)) : nullptr;
}

LocationItem* LocationsContainer::GetPreviousLocation(int locationIndex, ELanguage language)
{
    return GetLocation(locationIndex - 1, language);
}

// Where a language borrows the files of another, Language() names the other one, whose list may
// hold different objects. A location found in the current list therefore takes its neighbours from
// there.
ELanguage LocationsContainer::ListLanguageOf(const LocationItem* location)
{
    const bool isBeingPlayed = GetLocation(location->LocationIndex()) == location;
    return isBeingPlayed ? LocalizationManager::CurrentLanguage() : location->Language();
}

LocationItem* LocationsContainer::GetLastLocation()
{
    return GetLastLocation(LocalizationManager::CurrentLanguage());
}

LocationItem* LocationsContainer::GetLastLocation(ELanguage language)
{
    const LocationList& locations = GetLocations(language);
    // The last in the order of the files, which need not be the highest index.
    return locations.empty() ? nullptr : locations.back();
}

bool LocationsContainer::AddSavedLocation(ELanguage language, const LocationStreamingItem& fileItem, std::string text,
                                          bool force)
{
    return AddSavedLocation({language, fileItem.LocationIndex}, LocationItemBridge(fileItem, std::move(text)), force);
}

bool LocationsContainer::AddSavedLocation(ELanguage language, std::shared_ptr<LocationItem> location, bool force)
{
    // A null location is refused, so LoadSavedLocations can pass on the result of ReadSavedCopy
    // unchecked.
    return location && AddSavedLocation({language, location->LocationIndex()}, LocationItemBridge(location), force);
}

// Without force the copy registered first stays and the result is false. A runtime list that is
// already built does not change; the new copy shows once the list is reset.
bool LocationsContainer::AddSavedLocation(SavedKey key, LocationItemBridge bridge, bool force)
{
    if (!force && _savedLocations.contains(key))
        return false;
    _savedLocations.insert_or_assign(key, std::move(bridge));
    return true;
}

// Forgets the copy in memory only. Its file stays, and so does its place in a list already built.
void LocationsContainer::DeleteSavedLocation(ELanguage language, const LocationItem* location)
{
    _savedLocations.erase({language, location->LocationIndex()});
}

void LocationsContainer::ResetRuntimeLocations()
{
    // Emptied rather than erased: callers may hold a reference to a list.
    for (auto& [language, locations] : _runtimeLocations)
        locations.clear();
}

// The bridges keep the locations they have parsed, so the next request gathers the same objects
// again.
void LocationsContainer::ResetBalancesLocations()
{
    for (auto& [language, balances] : _resourcesLocations)
    {
        for (auto& [name, balance] : balances)
            balance.ClearLocations();
    }
}
} // namespace VELKO::Levels
