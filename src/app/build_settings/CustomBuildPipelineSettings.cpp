/*
 * Ties the build's version and debug fields to their member names in JSON.
 */
#include "app/build_settings/CustomBuildPipelineSettings.h"

namespace VELKO::App
{
void CustomBuildPipelineSettings::Describe(JsonMembers& json)
{
    json("buildVersion", _buildVersion);
    json("versionCode", _versionCode);
    json("debugBuild", _debugBuild);
    json("devUI", _devUI);
}
} // namespace VELKO::App
