#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace VELKO
{

using AnalyticsValue = std::variant<int, std::int64_t, bool, float, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The analytics and attribution services; `provider` names the one that a call is for.
class AnalyticsService
{
public:
    virtual ~AnalyticsService() = default;

    virtual void Start(std::string_view provider, std::string_view key = {}) = 0;
    /// Starts a provider that also tells where the player came from, through the two events below.
    virtual void StartAttribution(std::string_view provider, std::string_view key, bool debug) = 0;

    virtual void LogEvent(std::string_view provider, std::string_view name,
                          const AnalyticsParameters& parameters = {}) = 0;
    virtual void LogRevenue(std::string_view provider, double price, std::string_view currency) = 0;
    virtual void LogActivation(std::string_view provider) = 0;
    virtual void SetUserProperty(std::string_view provider, std::string_view name, std::string_view value) = 0;
    virtual void SendBufferedEvents(std::string_view provider) = 0;
    virtual std::string InstallId(std::string_view provider) = 0;

    /// Carries JSON text.
    Event<const std::string&> onConversionData;
    /// Carries the link that opened the game.
    Event<const std::string&> onAppOpenAttribution;
};

} // namespace VELKO
