/*
 * Refuses each request to show an ad and reports it as failed, while the service callbacks are
 * logged or passed on as events. Opened, closed and loaded notices go through Queue, which hands
 * them to CoroutineExecutor. GetPlacement stands apart from that path and turns a placement into
 * the name used by the service, with remote config taking precedence. Initialize starts nothing
 * and writes at most one line.
 */
#include "monetization/ads/AppodealAdsManager.h"

#include "app/lifecycle/AppLifecycleHub.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "devtools/mode/DebugProperties.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"

namespace VELKO::Ads
{
using namespace App;

namespace
{
using enum EAdsPlacement;
using Key = ERemoteConfigKey;

/// The service knows these by their own names.
constexpr EAdsPlacement Placements[] = {default_,
                                        interstitial_default,
                                        interstitial_level_end,
                                        interstitial_level_start,
                                        interstitial_swipe_to_game,
                                        rewarded_video_default,
                                        rewarded_video_store_coins,
                                        rewarded_video_daily_spin,
                                        rewarded_x2coins_levelend,
                                        rewarded_clothes_select,
                                        rewarded_fix_daily7,
                                        rewarded_hint_coins,
                                        Banner_bot_test};

// A table is needed because a key cannot be derived from the placement's name:
// rewarded_x2coins_levelend, for one, reads
// ads_placement_rewarded_video_double_coins_on_level_end. Each placement appears once, so an empty
// remote value ends the search without a name.
constexpr std::pair<EAdsPlacement, Key> RemotePlacements[] = {
    {default_, Key::ads_placement_default},
    {interstitial_default, Key::ads_placement_interstitial_default},
    {interstitial_level_end, Key::ads_placement_interstitial_level_end},
    {interstitial_level_start, Key::ads_placement_interstitial_level_start},
    {interstitial_swipe_to_game, Key::ads_placement_interstitial_swipe_to_game},
    {interstitial_close_book, Key::ads_placement_interstitial_close_book},
    {rewarded_video_default, Key::ads_placement_rewarded_video_default},
    {rewarded_video_store_coins, Key::ads_placement_rewarded_video_store_coins},
    {rewarded_video_daily_spin, Key::ads_placement_rewarded_video_daily_spin},
    {rewarded_x2coins_levelend, Key::ads_placement_rewarded_video_double_coins_on_level_end},
    {rewarded_clothes_select, Key::ads_placement_rewarded_clothes_select},
    {rewarded_hint_coins, Key::ads_placement_rewarded_hint_coins},
    {rewarded_fix_daily7, Key::ads_placement_rewarded_fix_daily7}};

// fmt would print a bool as true or false; this gives the capitalised words in the log.
const char* BoolText(bool value)
{
    return value ? "True" : "False";
}
} // namespace

// The hub must exist before this is constructed, because the constructor subscribes to it
// directly.
AppodealAdsManager::AppodealAdsManager(std::string appKey, bool isDebug) : _appKey(std::move(appKey)), _isDebug(isDebug)
{
    // A change of focus asks nothing of this service.
    App::AppLifecycleHub::Instance()->onApplicationFocus.Add(this, &AppodealAdsManager::OnApplicationFocus);
}

// A non-empty remote name wins, then the placement's own name if it is in Placements, then an
// empty string. Banner_bot_test has no remote key and gets its own name; interstitial_close_book
// has a key but is not in Placements, so without a remote value it gives an empty string.
std::string AppodealAdsManager::GetPlacement(EAdsPlacement placement)
{
    for (const auto& [own, key] : RemotePlacements)
        if (own == placement)
            if (std::string name = RemoteConfigController::GetValue<std::string>(key); !name.empty())
                return name;
    return std::ranges::count(Placements, placement) > 0 ? EnumName(placement) : "";
}

void AppodealAdsManager::Initialize()
{
    // No group of networks switches any off, so what is read here is only shown.
    if (_isDebug)
        Note(fmt::format("Initialize: group = {}, test = {}, device = {}", DevTools::DebugProperties::AdsGroup.Value(),
                         RemoteConfigValues::ab_test_group_name(), Services::AppsFlyerAnalyticsManagerCore::GetId()));
}

// The false return and the Failed result both tell of the refusal; the result goes through Queue.
bool AppodealAdsManager::ShowAds(EAdsType type, EAdsPlacement, AdsCallback callback)
{
    _callbacks[type] = std::move(callback);
    // exchange empties the slot before the callback runs, so a callback that asks for another ad
    // can store a new one.
    Queue([this, type] { Invoke(std::exchange(_callbacks[type], nullptr), EAdsShownResult::Failed); });
    return false;
}

void AppodealAdsManager::onInterstitialLoaded(bool isPrecache)
{
    Note(fmt::format("onInterstitialLoaded: isPrecache = {}", BoolText(isPrecache)));
}

// Just logged, as for an interstitial: unlike a loaded banner, it raises no loaded event here.
void AppodealAdsManager::onRewardedVideoLoaded(bool precache)
{
    Note(fmt::format("onRewardedVideoLoaded: precache = {}", BoolText(precache)));
}

// The amount and name go no further than the log, and no callback is completed here.
void AppodealAdsManager::onRewardedVideoFinished(double amount, const std::string& name)
{
    Note(fmt::format("onRewardedVideoFinished: amount = {}, name = {}", amount, name));
}

void AppodealAdsManager::onRewardedVideoClosed(bool finished)
{
    Note(fmt::format("onRewardedVideoClosed: finished = {}", BoolText(finished)));
}

void AppodealAdsManager::onBannerLoaded(int height, bool isPrecache)
{
    Note(fmt::format("onBannerLoaded: height = {} isPrecache = {}", height, BoolText(isPrecache)));
    OnAdLoaded(EAdsType::BANNER);
}

// The method differs from the event it raises by the capital letter alone: OnAdOpened queues,
// onAdOpened notifies the listeners. The next two methods work the same way.
void AppodealAdsManager::OnAdOpened(EAdsType type)
{
    Queue([this, type] { onAdOpened(type); });
}

void AppodealAdsManager::OnAdClosed(EAdsType type)
{
    Queue([this, type] { onAdClosed(type); });
}

void AppodealAdsManager::OnAdLoaded(EAdsType type)
{
    Queue([this, type] { onAdLoaded(type); });
}

// The line goes in as an argument, so braces in it are not taken as format fields.
void AppodealAdsManager::Note(std::string_view line)
{
    Log::Info("AppodealAdsManager -> {}", line);
}

void AppodealAdsManager::Queue(Action action)
{
    CoroutineExecutor::Perform(std::move(action), 0, this);
}
} // namespace VELKO::Ads
