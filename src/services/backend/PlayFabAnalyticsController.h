#pragma once

#include "engine/Engine.h"
#include "services/backend/BackendReply.h"

namespace VELKO::Services
{
/// Events that are written to the backend rather than to the analytics services.
class PlayFabAnalyticsController
{
public:
    using Body = OrderedMap<std::string, std::string>;

    static void WriteTitleEventRequest(const std::string& eventName, const Body& data = {},
                                       SuccessCallback callback = {});
    static void WriteClientPlayerEventRequest(const std::string& eventName, const Body& data = {},
                                              SuccessCallback callback = {});
};
} // namespace VELKO::Services
