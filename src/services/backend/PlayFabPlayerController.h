#pragma once

#include "engine/Engine.h"
#include "services/backend/BackendModels.h"
#include "services/backend/BackendReply.h"

namespace VELKO::Services
{
/// The player's inventory on the backend.
class PlayFabPlayerController
{
public:
    static void GetUserInventory(ResultCallback<std::vector<ItemInstance>> callback);
    /// Calls back with the uses that remain, or -1 on failure.
    static void ConsumeItem(const std::string& itemInstanceId, int count, std::function<void(int)> callback);
};
} // namespace VELKO::Services
