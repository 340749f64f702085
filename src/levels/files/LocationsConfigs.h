#pragma once

#include "foundation/singletons/BaseProjectConfigs.h"
#include "levels/files/LocationFile.h"
#include "levels/files/LocationsContainer.h"

namespace VELKO::Levels
{
/// The container of each location type, and the files of the saved copies.
class LocationsConfigs : public BaseSingletonProjectConfigs<LocationsConfigs>
{
public:
    static constexpr std::string_view PREFAB_PATH = "Configs/LocationsConfigs";
    /// In the persistent data folder.
    static constexpr std::string_view ConfigsFolder = "Locations/Configs";

    void Describe(JsonMembers& json);

    /// Null for a type that is not configured.
    LocationsContainer* GetLocationContainer(ELocationType locationType);

    void Initialize();
    void Deinitialize();
    /// Forgets the chosen balances and deletes every saved copy. Follow it with Initialize.
    void ClearLocationsBalances();

    /// Writes the location's saved copy, unless its file is there already; true when it did.
    bool SaveLocationBalance(LocationItem* location);
    /// Starts to delete the file. The container keeps using the copy until it is loaded again, and writes it again
    /// at the next save in an open state.
    static void DeleteLocationBalance(const LocationItem* location);
    static std::string SavedCopyPath(ELanguage language, int locationIndex);

private:
    std::map<ELocationType, LocationsContainer> _locationsContainers;
    EFilesFormatting _filesFormatting = EFilesFormatting::None;
};
} // namespace VELKO::Levels
