#pragma once

#include "engine/core/Event.h"

#include <string>

namespace VELKO
{

/// Links that open the game or reach it while it runs.
class DeepLinkService
{
public:
    virtual ~DeepLinkService() = default;

    /// Links wait until this has a listener.
    Event<const std::string&> onLinkReceived;
};

} // namespace VELKO
