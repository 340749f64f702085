/*
 * Sends a vibration to one shared wrapper when the device can vibrate and either the setting or
 * `force` allows it.
 */
#include "app/vibration/VibrationManager.h"

#include "app/vibration/VibrationWrappers.h"

namespace VELKO::App
{
namespace
{
IVibrationWrapper& Wrapper()
{
    // Built on first use, so the device is queried once and the answers are kept.
    static AndroidVibrationWrapper wrapper;
    return wrapper;
}
} // namespace

bool VibrationManager::IsAvailable()
{
    return Wrapper().IsAvailable();
}

void VibrationManager::Play(EVibrationMode mode, bool force)
{
    if (IsAvailable() && (_isEnable || force))
        Wrapper().Play(mode);
}
} // namespace VELKO::App
