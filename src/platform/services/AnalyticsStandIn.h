#pragma once

#include "platform/services/AnalyticsService.h"

namespace VELKO
{

class StandIns;

/// Service "analytics". The script's "conversion_data" (an object or a raw text) and "app_open_link" are delivered
/// once, after the call "start_attribution".
class AnalyticsStandIn final : public AnalyticsService
{
public:
    AnalyticsStandIn(StandIns& standIns, std::string deviceId);

    void Start(std::string_view provider, std::string_view key) override;
    void StartAttribution(std::string_view provider, std::string_view key, bool debug) override;
    void LogEvent(std::string_view provider, std::string_view name, const AnalyticsParameters& parameters) override;
    void LogRevenue(std::string_view provider, double price, std::string_view currency) override;
    void LogActivation(std::string_view provider) override;
    void SetUserProperty(std::string_view provider, std::string_view name, std::string_view value) override;
    void SendBufferedEvents(std::string_view provider) override;
    std::string InstallId(std::string_view provider) override;

private:
    void DeliverAttribution();

    StandIns& _standIns;
    std::string _deviceId;
    bool _isAttributionStarted = false;
};

} // namespace VELKO
