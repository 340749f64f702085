/*
 * Sends title and player events to the backend with their data serialized as JSON, and logs each
 * answer before the caller's callback gets the result.
 */
#include "services/backend/PlayFabAnalyticsController.h"

#include "platform/Platform.h"

namespace VELKO::Services
{
namespace
{
// The method name is a parameter because __func__ has to be evaluated in the calling method; used
// in here, it would put "Reply" in the log.
BackendReply Reply(const char* method)
{
    return {"PlayFabAnalyticsController", method};
}
} // namespace

void PlayFabAnalyticsController::WriteTitleEventRequest(const std::string& eventName, const Body& data,
                                                        SuccessCallback callback)
{
    Platform::Backend().WriteTitleEvent(eventName, JsonExtensions::SafeSerializeObject(data),
                                        Reply(__func__).ToSuccess(std::move(callback)));
}

void PlayFabAnalyticsController::WriteClientPlayerEventRequest(const std::string& eventName, const Body& data,
                                                               SuccessCallback callback)
{
    Platform::Backend().WritePlayerEvent(eventName, JsonExtensions::SafeSerializeObject(data),
                                         Reply(__func__).ToSuccess(std::move(callback)));
}
} // namespace VELKO::Services
