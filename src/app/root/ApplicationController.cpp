#include "app/root/ApplicationController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "platform/Platform.h"

namespace VELKO::App
{
void ApplicationController::ClearData(bool full)
{
    if (full)
        PlayerPrefsManager::DeleteAll();
    else
    {
        PlayerPrefsManager::DeleteProgress();
        RemoteConfigController::SetCampaign("");
    }
    Platform::Files().DeleteAll();
    _playerDataManager.reset();
}
} // namespace VELKO::App
