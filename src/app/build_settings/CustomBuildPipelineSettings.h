#pragma once

#include "foundation/singletons/BaseProjectConfigs.h"

namespace VELKO::App
{
/// An asset that is written for each build and lies at `T::PREFAB_PATH`. A build may have none.
template <class T>
class ICustomBuildConfigs : public BaseProjectConfigs<T>
{
public:
    static Ref<T> Instance() { return AssetSingleton<T>::GetInstance(T::PREFAB_PATH); }
};

class CustomBuildPipelineSettings : public ICustomBuildConfigs<CustomBuildPipelineSettings>
{
public:
    static constexpr std::string_view PREFAB_PATH = "Configs/CustomBuildPipelineSettings";

    void Describe(JsonMembers& json);

    const std::string& BuildVersion() const { return _buildVersion; }
    int VersionCode() const { return _versionCode; }
    bool DebugBuild() const { return _debugBuild; }
    bool DevUI() const { return _devUI; }

private:
    std::string _buildVersion;
    int _versionCode = 0;
    bool _debugBuild = false;
    bool _devUI = false;
};
} // namespace VELKO::App
