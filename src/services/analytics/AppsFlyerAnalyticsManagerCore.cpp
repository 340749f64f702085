/*
 * Connects the game to the attribution service in both directions. Outgoing events have their
 * values turned into texts, and some first produce a milestone event with the location or day in
 * its name. Incoming callbacks pass from the platform through one shared component to static
 * handlers, which report the campaign to AnalyticsController or hand an app-open link to
 * listeners. The component and the stored links are static, so all instances of the core share
 * them.
 */
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"

#include "foundation/json/JsonExtensions.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsParamsNames.h"

namespace VELKO::Services
{
namespace
{
// Must stay in ascending order, because TrackMilestone uses a binary search. Day 7 is found, day 5
// is not.
constexpr std::array MilestoneDays = {0, 1, 2, 3, 4, 7, 10, 14, 30};
}

void AppsFlyerTrackerCallbacks::OnCreate()
{
    DontDestroyOnLoad(Owner());
    Platform::Analytics().onConversionData.Add(this,
                                               [this](const std::string& text) { onReceiveConversionData(text); });
    Platform::Analytics().onAppOpenAttribution.Add(this, [this](const std::string& link)
                                                   { onReceiveAppOpenAttribution(link); });
}

AppsFlyerAnalyticsManagerCore::AppsFlyerAnalyticsManagerCore(const std::string& devKey, bool debug)
    : IAnalyticsManagerCoreBase(EAnalyticsFlags::AppsFlyer)
{
    // The component is shared, so a second core must not create another or add the handlers twice,
    // which would handle each callback twice. The handlers are added before StartAttribution, so
    // an early answer finds them in place.
    if (!_appsFlyerTrackerCallbacks)
    {
        _appsFlyerTrackerCallbacks =
            GameObject::Create("AppsFlyerTrackerCallbacks")->AddComponent<AppsFlyerTrackerCallbacks>();
        _appsFlyerTrackerCallbacks->onReceiveConversionData.Add(OnReceiveConversionData);
        _appsFlyerTrackerCallbacks->onReceiveAppOpenAttribution.Add(OnReceiveAppOpenAttribution);
    }
    // Once for the application and once for the receiver of the callbacks.
    Platform::Analytics().StartAttribution(Name(), devKey, debug);
    Platform::Analytics().StartAttribution(Name(), devKey, debug);
}

// Works without an instance, so the service name comes from the flag.
std::string AppsFlyerAnalyticsManagerCore::GetId()
{
    return Platform::Analytics().InstallId(EnumName(EAnalyticsFlags::AppsFlyer));
}

void AppsFlyerAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters)
{
    AnalyticsParameters texts;
    if (parameters)
    {
        // The milestone goes out before the event itself. It comes back into TrackEvent with null
        // parameters, skips this block and so cannot recurse further.
        TrackMilestone(eventName, *parameters);
        for (const auto& [key, value] : *parameters)
            texts.emplace_back(key, ParameterText(value));
    }
    Platform::Analytics().LogEvent(Name(), eventName, texts);
}

void AppsFlyerAnalyticsManagerCore::TrackMilestone(const std::string& eventName, const AnalyticsParameters& parameters)
{
    // A location whose text is "5" gives "LocationComplete5", with no separator.
    if (eventName == EnumName(EAnalyticsEvent::LocationComplete))
    {
        if (const AnalyticsValue* location = FindParameter(parameters, AnalyticsParamsNames::Location))
            TrackEvent(eventName + ParameterText(*location), nullptr);
    }
    else if (eventName == EnumName(EAnalyticsEvent::AppLaunchInDay))
    {
        // FindParameter's result may be null; std::get_if accepts that and returns null, as it
        // does for a value that is not an int. Day 7 gives "AppLaunchInDay_7".
        const int* day = std::get_if<int>(FindParameter(parameters, AnalyticsParamsNames::GameDay));
        if (day && std::ranges::binary_search(MilestoneDays, *day))
            TrackEvent(fmt::format("{}_{}", eventName, *day), nullptr);
    }
}

void AppsFlyerAnalyticsManagerCore::OnReceiveConversionData(const std::string& text)
{
    auto data = JsonExtensions::SafeDeserializeObject<std::map<std::string, std::string>>(text);
    // Indexing a missing "campaign" adds an empty text, so data without a campaign reports
    // nothing. Lower case makes "Summer" and "SUMMER" one campaign.
    if (const std::string campaign = ToLower(data["campaign"]); !campaign.empty())
        AnalyticsController::TrackCampaign(campaign);
}

void AppsFlyerAnalyticsManagerCore::OnReceiveAppOpenAttribution(const std::string& link)
{
    // A link is either delivered or stored, never both. Stored links are not replayed to a later
    // listener, which has to read them with GetReceivedAppOpenAttribution and then clear them.
    if (onReceiveAppOpenAttribution.HasListeners())
        onReceiveAppOpenAttribution(link);
    else
        _receivedAppOpenAttribution.push_back(link);
}
} // namespace VELKO::Services
