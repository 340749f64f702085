#include "levels/files/LocationsConfigs.h"

#include "platform/Platform.h"

namespace VELKO::Levels
{
namespace
{
std::string LanguageFolder(ELanguage language)
{
    return fmt::format("{}/{}", LocationsConfigs::ConfigsFolder, language);
}
} // namespace

void LocationsConfigs::Describe(JsonMembers& json)
{
    json.ByName("filesFormatting", _filesFormatting);
    json("locationsContainers", _locationsContainers);
}

LocationsContainer* LocationsConfigs::GetLocationContainer(ELocationType locationType)
{
    const auto container = _locationsContainers.find(locationType);
    return container == _locationsContainers.end() ? nullptr : &container->second;
}

void LocationsConfigs::Initialize()
{
    for (auto& [type, container] : _locationsContainers)
        container.Initialize();
}

void LocationsConfigs::Deinitialize()
{
    for (auto& [type, container] : _locationsContainers)
        container.Deinitialize();
}

void LocationsConfigs::ClearLocationsBalances()
{
    for (auto& [type, container] : _locationsContainers)
        container.SetCurrentBalance({});
    Platform::Files().Delete(ConfigsFolder);
}

bool LocationsConfigs::SaveLocationBalance(LocationItem* location)
{
    LocationsContainer* container = GetLocationContainer(location->LocationType());
    if (!container || !container->UseSavedLocations())
        return false;

    // Registered only once it is on disk: a copy that could not be written is tried again at the next save. A
    // registered copy whose file was deleted since (the location was locked, as when free play starts over) is
    // written again: the run goes on with it, and so must the next. The file operations keep their order, so a
    // deletion asked for earlier has happened by now.
    DataFolder& files = Platform::Files();
    const std::string path = SavedCopyPath(location->Language(), location->LocationIndex());
    if (files.Exists(path))
    {
        container->AddSavedLocation(location->Language(), location->weak_from_this().lock(), false);
        return false;
    }
    if (!files.Write(path, LocationFile::Write(*location, _filesFormatting)))
        return false;
    container->AddSavedLocation(location->Language(), location->weak_from_this().lock(), false);
    return true;
}

void LocationsConfigs::DeleteLocationBalance(const LocationItem* location)
{
    Platform::Files().DeleteInBackground(SavedCopyPath(location->Language(), location->LocationIndex()));
}

std::string LocationsConfigs::SavedCopyPath(ELanguage language, int locationIndex)
{
    return fmt::format("{}/{}", LanguageFolder(language), LocationStreamingItem::GetFileName(locationIndex));
}
} // namespace VELKO::Levels
