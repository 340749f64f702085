#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
struct LocationStateModel;
}

namespace VELKO::App
{

/// Facts about this installation, and what is sent to support.
class AppDataManager
{
public:
    struct BuildStatus
    {
        bool firstSession = false;
        bool newVersion = false;
    };

    /// Adds the running build to the history.
    static BuildStatus UpdateBuildVersion();
    /// The one version that older builds stored.
    static const std::string& BuildVersion() { return _buildVersion; }
    static const std::vector<std::string>& BuildVersions() { return _buildVersions; }

    static bool IsWeakDevice();
    /// The story's and the events' locations, keyed by their running position.
    static std::map<int, Levels::LocationStateModel> GetLocationsStates();
    static void ShareLogsCurrent();
    static void ShareLogsAll();

private:
    static inline std::string _buildVersion;
    static inline std::vector<std::string> _buildVersions;
};

} // namespace VELKO::App
