#pragma once

#include "engine/Engine.h"
#include "services/analytics/AnalyticsCore.h"

namespace VELKO::Services
{
/// Receives the attribution service's callbacks for the whole run.
class AppsFlyerTrackerCallbacks : public Component
{
public:
    void OnCreate() override;

    /// Carries JSON text.
    Event<const std::string&> onReceiveConversionData;
    Event<const std::string&> onReceiveAppOpenAttribution;
};

/// The attribution service: it takes events as texts and tells which campaign brought the player.
class AppsFlyerAnalyticsManagerCore : public IAnalyticsManagerCoreBase, public IAnalyticsManagerEvent
{
public:
    AppsFlyerAnalyticsManagerCore(const std::string& devKey, bool debug);

    /// The service's own id of this device.
    static std::string GetId();
    /// The app-open links that came while nobody listened.
    static const std::vector<std::string>& GetReceivedAppOpenAttribution() { return _receivedAppOpenAttribution; }
    static void ClearReceivedAppOpenAttribution() { _receivedAppOpenAttribution.clear(); }

    bool IsInitialized() const override { return _appsFlyerTrackerCallbacks != nullptr; }
    void TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters) override;

    static inline Event<const std::string&> onReceiveAppOpenAttribution;

private:
    static void OnReceiveConversionData(const std::string& text);
    static void OnReceiveAppOpenAttribution(const std::string& link);
    /// Campaigns are judged by events whose names carry the location or the day.
    void TrackMilestone(const std::string& eventName, const AnalyticsParameters& parameters);

    static inline Ref<AppsFlyerTrackerCallbacks> _appsFlyerTrackerCallbacks;
    static inline std::vector<std::string> _receivedAppOpenAttribution;
};
} // namespace VELKO::Services
