#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace VELKO
{

struct PushMessage
{
    std::string id;
    std::string type;
    bool openedApplication = false;
};

class PushService
{
public:
    virtual ~PushService() = default;

    /// The token that addresses this installation; nothing when the request failed.
    virtual void RequestToken(std::function<void(const std::optional<std::string>&)> completed) = 0;

    /// Messages wait until this has a listener. The service may deliver an event without a message.
    Event<const std::optional<PushMessage>&> onMessageReceived;
};

} // namespace VELKO
