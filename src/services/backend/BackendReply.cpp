/*
 * Turns a caller's success callback into a backend callback that logs the answer first and then
 * passes on whether it succeeded.
 */
#include "services/backend/BackendReply.h"

#include "services/backend/PlayFabController.h"

namespace VELKO::Services
{
BackendService::Callback BackendReply::ToSuccess(SuccessCallback callback) const
{
    // Captures a copy of the reply, since the original is often a temporary that is gone when the
    // answer comes.
    return [reply = *this, callback = std::move(callback)](const BackendAnswer& answer)
    {
        reply.WriteLog(answer);
        Invoke(callback, answer.succeeded);
    };
}

void BackendReply::WriteLog(const BackendAnswer& answer) const
{
    if (answer.succeeded)
        PlayFabController::LogResult(className, method, answer);
    else
        PlayFabController::LogError(className, method, answer);
}
} // namespace VELKO::Services
