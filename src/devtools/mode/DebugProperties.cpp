/*
 * Keeps the start-in-developer-mode flag in step with its marker file, whose existence alone
 * carries the setting.
 */
#include "devtools/mode/DebugProperties.h"

#include "platform/Platform.h"

namespace VELKO::DevTools
{
bool DebugProperties::CheckEnableByDefaultFile()
{
    return Platform::Files().Exists(ENABLE_BY_DEFAULT_FILE_NAME);
}

void DebugProperties::SetIsEnableByDefault(bool enable)
{
    // The old value comes back from exchange, so an unchanged flag touches no file.
    if (std::exchange(_isEnableByDefault, enable) == enable)
        return;
    if (enable)
        Platform::Files().Write(ENABLE_BY_DEFAULT_FILE_NAME, "");
    else
        Platform::Files().Delete(ENABLE_BY_DEFAULT_FILE_NAME);
}
} // namespace VELKO::DevTools
