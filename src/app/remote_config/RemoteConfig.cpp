#include "app/remote_config/RemoteConfig.h"

#include "app/remote_config/RemoteConfigController.h"

namespace VELKO::App
{
void RemoteConfig::Describe(JsonMembers& json)
{
    _items = ToRemoteConfigDictionary(json.Value().Raw());
}

RemoteConfigItem* RemoteConfig::GetItem(ERemoteConfigKey key, bool canCreate)
{
    if (const auto found = _items.find(key); found != _items.end())
        return &found->second;
    return canCreate ? &_items[key] : nullptr;
}

void RemoteConfig::SetValue(ERemoteConfigKey key, const std::string& value)
{
    if (RemoteConfigController::EnableLogs)
        Log::Info("RemoteConfig -> SetValue: {0} - {1}", key, value);
    GetItem(key, true)->StringValue = value;
}
} // namespace VELKO::App
