/*
 * Loads the remote values in stages and answers reads from whatever has arrived so far. Initialize
 * applies the cache first, then waits for Firebase if it must, hands the defaults to the service
 * and starts a fetch. The end of the fetch leads through FetchComplete to UpdateValues, which
 * copies the service's values into RemoteConfig and rewrites the cache. Cache and service both go
 * through SetValue, so listeners and the campaign table learn of either. Reads ask the campaign
 * overrides before RemoteConfig. All state is static, and guard flags keep the cache load and the
 * service setup to one run each.
 */
#include "app/remote_config/RemoteConfigController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfig.h"
#include "app/remote_config/RemoteConfigCampaigns.h"
#include "app/root/ApplicationController.h"
#include "devtools/mode/DevUI.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/startup/FirebaseController.h"

namespace VELKO::App
{
namespace
{
// How old fetched values may be before the service is asked again; developer mode uses 0 instead.
constexpr int CacheExpiryHours = 4;

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args)
{
    // The message is formatted first and passed on as an argument, so braces inside a value are
    // not read as placeholders by the log.
    if (RemoteConfigController::EnableLogs)
        Log::Info("RemoteConfigController -> {0}", fmt::format(format, std::forward<Args>(args)...));
}

/// At error level, so that the times of a load show whatever the log's filter.
void TraceTime(std::string_view step)
{
    if (!RemoteConfigController::EnableLogs)
        return;
    const DateTime now = Clock::Now();
    const std::string iso = Clock::LocalToIso(now);
    // The offset is the part from the last sign on: a text ending in "+02:00" gives "+02:00". Day,
    // month and year follow in that order, so 3 May 2024, 9:05:07 prints as "03-05-24 9:05:07".
    const std::string zone = iso.substr(iso.find_last_of("+-"));
    Log::Error("RemoteConfigController -> {} -> {:02}-{:02}-{:02} {}:{:02}:{:02} {}", step, now.Day(), now.Month(),
               now.Year() % 100, now.Hour(), now.Minute(), now.Second(), zone);
}

RemoteConfigService::Values CollectDefaults()
{
    RemoteConfigService::Values defaults;
    // Read from RemoteConfig directly, so campaign overrides stay out of the list. The cache has
    // been applied by now, so a cached value stands here in place of the shipped one. A key
    // without an item is sent as an empty text.
    for (const ERemoteConfigKey key : EnumValues<ERemoteConfigKey>())
        defaults.emplace_back(EnumName(key), RemoteConfig::Instance()->GetValue<std::string>(key, ""));
    return defaults;
}

std::string_view Describe(FetchOutcome outcome)
{
    // Words for the log only; whether data is activated depends on the status of the last fetch.
    if (outcome == FetchOutcome::Canceled)
        return "Fetch canceled.";
    return outcome == FetchOutcome::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}
} // namespace

void RemoteConfigController::Initialize()
{
    // Comes before the service is touched, so that reads during the fetch already see the values
    // of the last run.
    LoadSavedRemoteConfig();
    if (Services::FirebaseController::Initialized())
        InitializeRemoteConfig();
    else
        Services::FirebaseController::onInitialized.Add(OnServiceInitialized);
}

template <class T>
T RemoteConfigController::GetValue(ERemoteConfigKey key, const T& defaultValue)
{
    if (!_isRemoteLoaded)
        Trace("Get cached value: {0}", key);

    // An override counts as soon as its key is present. A text that does not parse still wins, so
    // an int override of "abc" gives 0 and not the value in RemoteConfig.
    if (const std::optional<T> value = Campaigns().TryGetValue<T>(key))
    {
        Trace("GetValue from campaign = {0} -> {1} = {2}", Campaigns().CurrentCampaignId(), key,
              RemoteConfigConverters::GetConverter<T>().ToString(*value));
        return *value;
    }
    return RemoteConfig::Instance()->GetValue(key, defaultValue);
}

// The template's body is visible in this source alone, so a type used elsewhere must be
// instantiated here, or the program does not link.
template int RemoteConfigController::GetValue(ERemoteConfigKey, const int&);
template bool RemoteConfigController::GetValue(ERemoteConfigKey, const bool&);
template float RemoteConfigController::GetValue(ERemoteConfigKey, const float&);
template Color RemoteConfigController::GetValue(ERemoteConfigKey, const Color&);
template std::string RemoteConfigController::GetValue(ERemoteConfigKey, const std::string&);

void RemoteConfigController::SetValue(std::string_view name, const std::string& text)
{
    const std::optional<ERemoteConfigKey> key = FindRemoteConfigKey(name);
    if (!key)
        return;

    // The value is stored before the event, so a listener that reads RemoteConfig sees the new
    // text. Through GetValue it may still see a campaign override instead.
    RemoteConfig::Instance()->SetValue(*key, text);
    onSetParameter(*key, text);
    // The table is rebuilt after the listeners have run. A blank text leaves the previous table in
    // use.
    if (key == ERemoteConfigKey::campaigns && !Trim(text).empty())
        Campaigns().SetValues(text);
}

void RemoteConfigController::SetCampaign(const std::string& campaign)
{
    Campaigns().SetCampaign(campaign);
}

RemoteConfigCampaigns& RemoteConfigController::Campaigns()
{
    // Created at the first call, which lets the header get by with a forward declaration of the
    // type.
    static RemoteConfigCampaigns campaigns;
    return campaigns;
}

void RemoteConfigController::LoadSavedRemoteConfig()
{
    // Set before the work, so a second call cannot put cached texts over values fetched since.
    if (std::exchange(_isCacheLoaded, true))
        return;

    Trace("LoadSaved");
    const std::string saved = PlayerPrefsManager::GetString(EPlayerPrefsKey::remote_configs, "", EPrefsScope::Global);
    // A cached campaign table passes through SetValue too, and so selects the stored campaign
    // before any fetch.
    for (const auto& [name, text] : JsonExtensions::SafeDeserializeObject<OrderedMap<std::string, std::string>>(saved))
        SetValue(name, text);
}

void RemoteConfigController::OnServiceInitialized(bool isAvailable)
{
    // When the service is unavailable no fetch starts here, and reads go on with the cached and
    // shipped values.
    if (isAvailable)
        InitializeRemoteConfig();
}

void RemoteConfigController::InitializeRemoteConfig()
{
    // The service may report itself ready more than once; the defaults and the first fetch belong
    // to the first time.
    if (std::exchange(_isInitialized, true))
        return;

    // Start of the span that LoadingTime measures. Later fetches move just its end.
    _startLoadedTime = Clock::UtcNow();
    TraceTime("Initialize");
    Platform::RemoteConfig().SetDefaults(CollectDefaults());
    Trace("Configured and ready!");
    FetchDataAsync();

    const std::string campaign = PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign, "", EPrefsScope::Global);
    // Skipped when a cached table has already matched the stored name, as the selection would be
    // the same.
    if (!campaign.empty() && !Campaigns().IsActive())
        SetCampaign(campaign);
}

void RemoteConfigController::FetchDataAsync()
{
    Trace("Fetching data...");
    const bool isDeveloper = DevTools::DevUI::IsDeveloperMode();
    // Zero hours makes fetched values expire at once, so a developer sees a change without the
    // four-hour wait.
    Platform::RemoteConfig().Fetch(TimeSpan::FromHours(isDeveloper ? 0 : CacheExpiryHours), FetchComplete);
}

void RemoteConfigController::FetchComplete(FetchOutcome outcome)
{
    Trace("{}", Describe(outcome));

    const FetchInfo fetch = Platform::RemoteConfig().LastFetch();
    switch (fetch.status)
    {
    case FetchStatus::Pending: Trace("Latest Fetch call still pending."); break;
    case FetchStatus::Throttled: Trace("Fetch throttled until {}", fetch.throttledUntil); break;
    case FetchStatus::Error: Trace("Fetch failed for unknown reason"); break;
    case FetchStatus::Success:
        // Must come before UpdateValues, which would otherwise read the values that were active
        // before this fetch.
        Platform::RemoteConfig().ActivateFetched();
        Trace("Remote data loaded and ready; last fetch time = {}", fetch.fetchTime);
        break;
    }
    // Runs after a failed or canceled fetch as well, so that loading ends and the waiting event
    // can be sent.
    UpdateValues();
}

void RemoteConfigController::UpdateValues()
{
    TraceTime("UpdateValues");

    OrderedMap<std::string, std::string> values;
    for (const std::string& name : Platform::RemoteConfig().Keys())
    {
        // Names that match no key are cached too, though SetValue ignores them. The map is built
        // anew, so a name that the service no longer lists drops out of the cache.
        values[name] = Platform::RemoteConfig().GetValue(name);
        SetValue(name, values[name]);
    }
    // Set after the loop, so during the first load listeners of onSetParameter still find
    // IsRemoteLoaded false.
    _isRemoteLoaded = true;

    // If the values cannot be serialized, the previous cache stays.
    if (std::string text; JsonExtensions::TrySerializeObject(values, text))
        PlayerPrefsManager::SetString(EPlayerPrefsKey::remote_configs, text, EPrefsScope::Global);
    // Must precede the event below, which reports LoadingTime.
    _finishLoadedTime = Clock::UtcNow();

    // Sent at most once in a run, and just when the flag asked for it before this point.
    if (NeedSendInitializedEvent && !SendedInitializedEvent)
    {
        NeedSendInitializedEvent = false;
        SendedInitializedEvent = true;
        Services::AnalyticsController::TrackFirebaseRemoteConfigLoaded(
            false, LoadingTime(), ApplicationController::IsFirstSession(), EAnalyticsFlags::ALL);
    }
}
} // namespace VELKO::App
