/*
 * Forwards the player's inventory requests to the platform backend, with each callback wrapped in
 * a reply that carries the class and method name.
 */
#include "services/backend/PlayFabPlayerController.h"

#include "platform/Platform.h"

namespace VELKO::Services
{
namespace
{
BackendReply Reply(const char* method)
{
    return {"PlayFabPlayerController", method};
}
} // namespace

void PlayFabPlayerController::GetUserInventory(ResultCallback<std::vector<ItemInstance>> callback)
{
    Platform::Backend().GetInventory(Reply(__func__).ToResult(std::move(callback)));
}

void PlayFabPlayerController::ConsumeItem(const std::string& itemInstanceId, int count,
                                          std::function<void(int)> callback)
{
    // An absent result is passed on as -1, while an answer of 0 uses stays 0, so the caller can
    // tell the two apart.
    const auto answered = [callback = std::move(callback)](const std::optional<int>& uses)
    { Invoke(callback, uses.value_or(-1)); };
    Platform::Backend().ConsumeItem(itemInstanceId, count, Reply(__func__).ToResult<int>(answered));
}
} // namespace VELKO::Services
