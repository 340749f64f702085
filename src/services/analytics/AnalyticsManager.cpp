/*
 * Routes events and payments to the analytics cores that accept them. OnCreate starts the social
 * services, and Initialize builds the cores and sorts them into event and purchase receivers. A
 * tracking call then replays what waits, checks the developer mode and sends to the receivers
 * matched by its flags. A call made before its receivers exist is stored as an action and run
 * again later. The set of disabled services is static and applies to payments.
 */
#include "services/analytics/AnalyticsManager.h"

#include "devtools/mode/DevUI.h"
#include "services/analytics/AnalyticsConfigs.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabController.h"
#include "services/social/FacebookController.h"

namespace VELKO::Services
{
REGISTER_COMPONENT(AnalyticsManager);

namespace
{
/// The parameters as a JSON object.
struct LoggedParameters
{
    void Describe(JsonMembers& json)
    {
        for (auto& parameter : values)
            std::visit([&](auto& value) { json(parameter.first, value); }, parameter.second);
    }

    AnalyticsParameters values;
};

// The parameters reach the log only in developer mode and only if they serialize; otherwise the
// event's name stands alone.
void LogEvent(EAnalyticsEvent eventId, const std::optional<AnalyticsParameters>& parameters)
{
    std::string json;
    if (!parameters)
        Log::Info("TrackEvent: {}", eventId);
    else if (DevTools::DevUI::IsDeveloperMode() &&
             JsonExtensions::TrySerializeObject(LoggedParameters{*parameters}, json))
        Log::Info("AnalyticsManager -> TrackEvent: {} -> {}", eventId, json);
    else
        Log::Info("AnalyticsManager -> TrackEvent -> eventName = {}", eventId);
}

std::string FlagNames(EAnalyticsFlags flags)
{
    // A value with a name of its own is shown by it; other combinations are listed member by
    // member.
    if (IsEnumDefined(flags))
        return EnumName(flags);
    std::vector<std::string> names;
    for (const EAnalyticsFlags flag : EnumValues<EAnalyticsFlags>())
        if (flag != EAnalyticsFlags::NONE && (flags & flag) == flag)
            names.push_back(EnumName(flag));
    return Join(names, ", ");
}
} // namespace

void AnalyticsManager::Bind(Fields& fields)
{
    fields.Optional("analyticsConfigs", _analyticsConfigs);
}

void AnalyticsManager::OnCreate()
{
    SceneSingleton::OnCreate();
    // A component that is not the singleton's instance must not start the social services again.
    if (!IsInstance())
        return;
    SetDontDestroy();
    InitializeSocial();
}

void AnalyticsManager::InitializeSocial()
{
    FacebookController::Initialize([] { PlayFabController::Instance()->InitializeIfEnable(); });
}

void AnalyticsManager::Initialize()
{
    if (const auto configs = AnalyticsConfigs::GetByPath(_analyticsConfigs))
        Initialize(configs->GetAnalytics());
    else
        Log::Error("Not found asset on {}", _analyticsConfigs);
    AnalyticsController::TrackAppLaunch();
}

void AnalyticsManager::Initialize(AnalyticsCores cores)
{
    // These lists hold raw pointers into `_cores`, so they are emptied before the old cores are
    // destroyed.
    _eventsManagers.clear();
    _purchaseManagers.clear();
    _cores = std::move(cores);
    for (const auto& core : _cores)
    {
        // A core that has both interfaces goes into both lists, and one with neither is kept but
        // receives nothing.
        if (auto* events = dynamic_cast<IAnalyticsManagerEvent*>(core.get()))
            _eventsManagers.push_back(events);
        if (auto* purchases = dynamic_cast<IAnalyticsManagerPurchase*>(core.get()))
            _purchaseManagers.push_back(purchases);
    }
}

void AnalyticsManager::TrackEvent(EAnalyticsEvent eventId, EAnalyticsFlags flags)
{
    TrackEvent(eventId, std::nullopt, flags);
}

void AnalyticsManager::TrackEvent(EAnalyticsEvent eventId, const std::optional<AnalyticsParameters>& parameters,
                                  EAnalyticsFlags flags)
{
    // The action copies the parameters, since the reference may be gone when it is replayed.
    if (!CheckCanSendEvent(eventId, !_eventsManagers.empty()))
        return AddCachedEvent([=, this] { TrackEvent(eventId, parameters, flags); });

    // Logged before the developer mode check, so a developer sees events that are not sent.
    LogEvent(eventId, parameters);
    if (!CanSendAnalytics())
        return;
    for (IAnalyticsManagerEvent* core : _eventsManagers)
        if (core->ManagerInFlags(flags))
            core->TrackEvent(EnumName(eventId), parameters ? &*parameters : nullptr);
}

void AnalyticsManager::TrackPayment(const AnalyticsPayment& payment, EAnalyticsFlags flags)
{
    if (!CheckCanSendEvent(EAnalyticsEvent::Payment, !_purchaseManagers.empty()))
        return AddCachedEvent([=, this] { TrackPayment(payment, flags); });

    if (!CanSendAnalytics())
        return;
    // Applied at the moment of sending, so a payment that waited follows the current settings and
    // not those at the time of the call.
    ApplyDisabledAnalytics(flags);
    for (IAnalyticsManagerPurchase* core : _purchaseManagers)
        if (core->ManagerInFlags(flags))
            core->TrackPayment(payment);
}

bool AnalyticsManager::CanSendAnalytics()
{
    return ForceSendAnalyticsForDev || !DevTools::DevUI::IsDeveloperMode();
}

void AnalyticsManager::SetEnableAnalytics(EAnalyticsFlags flags, bool enable)
{
    Log::Info("SetEnableStatistic: {} {}", FlagNames(flags), ParameterText(enable));
    // Enabling clears the bits of the named services and disabling sets them; other services keep
    // their state.
    _disablesAnalytics = enable ? _disablesAnalytics & EAnalyticsFlags(~ToInt(flags)) : _disablesAnalytics | flags;
}

void AnalyticsManager::ApplyDisabledAnalytics(EAnalyticsFlags& flags)
{
    flags = flags & EAnalyticsFlags(~ToInt(_disablesAnalytics));
}

bool AnalyticsManager::CheckCanSendEvent(EAnalyticsEvent eventId, bool hasCores)
{
    // Older events go out before the current one, which keeps the order.
    if (hasCores)
        CheckCachedEvents();
    else
        Log::Warning("AnalyticsManager -> Cache event: {}", eventId);
    return hasCores;
}

void AnalyticsManager::AddCachedEvent(Action action)
{
    _cachedEvents.push_back(std::move(action));
}

void AnalyticsManager::CheckCachedEvents()
{
    // Each replayed call comes through here again and must not overtake the rest.
    if (std::exchange(_isReplaying, true))
        return;
    // The list is emptied first, so an action that still has no receivers can store itself in the
    // new one without disturbing this loop.
    for (const Action& send : std::exchange(_cachedEvents, {}))
        LogExceptions(send);
    _isReplaying = false;
}
} // namespace VELKO::Services
