#pragma once

#include "engine/Engine.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/backend/BackendService.h"

namespace VELKO::Services
{
using SuccessCallback = std::function<void(bool succeeded)>;
/// Gets nothing when the request failed or its result has another shape.
template <class T>
using ResultCallback = std::function<void(const std::optional<T>&)>;

/// Makes the callback of a backend request, which logs the answer under these names and passes it on.
struct BackendReply
{
    BackendService::Callback ToSuccess(SuccessCallback callback) const;

    template <class T>
    BackendService::Callback ToResult(ResultCallback<T> callback) const
    {
        return [reply = *this, callback = std::move(callback)](const BackendAnswer& answer)
        {
            reply.WriteLog(answer);
            Invoke(callback, answer.succeeded ? JsonExtensions::SafeDeserializeObject<std::optional<T>>(answer.json)
                                              : std::nullopt);
        };
    }

    void WriteLog(const BackendAnswer& answer) const;

    const char* className;
    const char* method;
};
} // namespace VELKO::Services
