#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/SceneSingleton.h"
#include "services/analytics/AnalyticsCore.h"
#include "services/analytics/EAnalyticsEvent.h"

namespace VELKO::Services
{
/// Hands each event to the cores of the services that its flags name. Until the cores exist, events wait in order.
class AnalyticsManager : public SceneSingleton<AnalyticsManager>
{
public:
    /// Builds the configured cores and reports the launch.
    void Initialize();
    void Initialize(AnalyticsCores cores);
    void InitializeSocial();

    void TrackEvent(EAnalyticsEvent eventId, EAnalyticsFlags flags);
    void TrackEvent(EAnalyticsEvent eventId, const std::optional<AnalyticsParameters>& parameters,
                    EAnalyticsFlags flags);
    void TrackPayment(const AnalyticsPayment& payment, EAnalyticsFlags flags);

    /// False in developer mode, unless sending is forced.
    static bool CanSendAnalytics();
    /// Switches the revenue reports of these services.
    static void SetEnableAnalytics(EAnalyticsFlags flags, bool enable);

    static inline bool ForceSendAnalyticsForDev = false;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    static void ApplyDisabledAnalytics(EAnalyticsFlags& flags);
    bool CheckCanSendEvent(EAnalyticsEvent eventId, bool hasCores);
    void AddCachedEvent(Action action);
    void CheckCachedEvents();

    static inline EAnalyticsFlags _disablesAnalytics = EAnalyticsFlags::NONE;

    std::string _analyticsConfigs = "Configs/AnalyticsConfigs";
    AnalyticsCores _cores;
    std::vector<IAnalyticsManagerEvent*> _eventsManagers;
    std::vector<IAnalyticsManagerPurchase*> _purchaseManagers;
    std::vector<Action> _cachedEvents;
    bool _isReplaying = false;
};
} // namespace VELKO::Services
