/*
 * Records which builds have run on this installation, collects the saved state of the locations,
 * and hands log files to the platform for sharing. The build history lives in global preferences
 * and is copied into static fields, so the version getters stay empty until UpdateBuildVersion has
 * run. Location states are read through the level managers that ApplicationController owns.
 */
#include "app/root/AppDataManager.h"

#include "app/build_settings/CustomBuildPipelineSettings.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "devtools/logger/DebugLogger.h"
#include "devtools/mode/DebugProperties.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "platform/Platform.h"

namespace VELKO::App
{

using namespace Levels;
using DevTools::DebugLogger;

namespace
{

void ShareLogs(std::string title, std::vector<std::string> files)
{
    Platform::Sharing().Share({.title = std::move(title), .subject = "Logs", .files = std::move(files)});
}

} // namespace

AppDataManager::BuildStatus AppDataManager::UpdateBuildVersion()
{
    // Written only while the key is missing, so later starts keep the first date.
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::install_time, EPrefsScope::Global))
        PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::install_time, Clock::UtcNow(), EPrefsScope::Global);

    _buildVersion = PlayerPrefsManager::GetString(EPlayerPrefsKey::buildVersion, "", EPrefsScope::Global);
    _buildVersions = JsonExtensions::SafeDeserializeObject<std::vector<std::string>>(
        PlayerPrefsManager::GetString(EPlayerPrefsKey::build_versions, "", EPrefsScope::Global));

    const auto settings = CustomBuildPipelineSettings::Instance();
    const std::string& current = settings ? settings->BuildVersion() : Platform::Device().applicationVersion;
    // Both flags are worked out before the list grows. With nothing stored, build 1.0 gives both;
    // with 1.0 and 1.1 listed, 1.1 gives neither and 1.2 gives newVersion alone.
    const BuildStatus status{.firstSession = _buildVersion.empty() && _buildVersions.empty(),
                             .newVersion = current != _buildVersion && !Contains(_buildVersions, current)};
    if (status.newVersion)
    {
        _buildVersions.push_back(current);
        PlayerPrefsManager::SetString(EPlayerPrefsKey::build_versions,
                                      JsonExtensions::SafeSerializeObject(_buildVersions), EPrefsScope::Global);
    }
    return status;
}

bool AppDataManager::IsWeakDevice()
{
    return DevTools::DebugProperties::ForceWeakDevice || Platform::Device().isWeak;
}

std::map<int, LocationStateModel> AppDataManager::GetLocationsStates()
{
    if (const auto root = ApplicationController::Instance())
        root->InitializeBeforeGame();

    std::map<int, LocationStateModel> states;
    // The key is the map's size before the insertion, so keys run on across the types: three story
    // locations take 0 to 2, two Paris ones then 3 and 4. A type without a manager leaves no gap,
    // and FreeGame is not included.
    for (const ELocationType type : {ELocationType::Simple, ELocationType::Special_Paris, ELocationType::Special_Zoo,
                                     ELocationType::Special_Clinic})
        if (const LevelsManager* manager = ApplicationController::GetLevelManager(type))
            for (const auto& location : manager->GetLocations())
                states.emplace(Count(states), location->GetSerializedState());
    return states;
}

void AppDataManager::ShareLogsCurrent()
{
    // Flushed first, so that the file holds the latest lines when its path is handed over.
    DebugLogger::FlushLogsFile();
    if (const std::string& path = DebugLogger::LogFilePath(); !path.empty())
        ShareLogs(path, {path});
}

void AppDataManager::ShareLogsAll()
{
    DebugLogger::FlushLogsFile();
    if (!Platform::Files().Exists(DebugLogger::LogsFolder))
        return;

    std::vector<std::string> files;
    for (const std::string& file : Platform::Files().List(DebugLogger::LogsFolder, ".log"))
        files.push_back(Platform::Files().FullPath(file));
    ShareLogs("ShareLogsAll", std::move(files));
}

} // namespace VELKO::App
