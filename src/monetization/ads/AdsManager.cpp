/*
 * Passes requests for interstitials, rewarded videos and the banner to one adapter and turns its
 * answers into events, analytics and a few static flags. A full-screen request wraps the caller's
 * callback in a completion handler that first resets the flags and then hands on the result. An
 * interstitial also freezes game time until its result or a timeout. The banner depends on remote
 * settings, the current level and three flags: wanted, hidden, and waiting for a load. Create has
 * to run first; without an adapter the readiness checks and the banner check return false.
 */
#include "monetization/ads/AdsManager.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/managers/LevelsManager.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Ads
{
using namespace App;
using Services::AnalyticsController;

namespace
{
/// Real seconds after which game time runs again although an interstitial has not reported.
constexpr float MaxFreezeSeconds = 15;
constexpr EAdsPlacement BannerPlacement = EAdsPlacement::Banner_bot_test;
constexpr float BannerHeightInches = 50.f / 160;
constexpr float BannerMarginPixels = 3;

// Skips the formatting while logs are off, but the arguments are still evaluated by the caller, so
// keep them cheap and free of side effects.
template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args)
{
    if (AdsManager::EnableLogs)
        Log::Info(format, std::forward<Args>(args)...);
}

// The text is passed as an argument, not as the format, so braces in it are printed as they are.
void Warn(const char* text)
{
    if (AdsManager::EnableLogs)
        Log::Warning("{}", text);
}

bool TraceReadiness(const char* method, bool isReady)
{
    Trace("AdsManager -> {} -> result = '{}'", method, isReady);
    return isReady;
}

/// Once a level at or above the minimum has been tested, every level passes.
bool PassesMinLevel(const Levels::LevelItem* level)
{
    // The presence of the key counts, not its value. A missing level passes too, but without
    // saving the key.
    if (!level || PlayerPrefsManager::HasKey(EPlayerPrefsKey::ads_banner_active, EPrefsScope::Global))
        return true;
    if (Levels::LevelItemExtensions::CompareTo(level, RemoteConfigValues::ads_banner_min_level()) < 0)
        return false;
    // Saved globally, so a later, higher minimum or a return to an earlier level no longer holds
    // the banner back.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::ads_banner_active, true, EPrefsScope::Global);
    return true;
}

// Reaching the number is enough: with 5 needed, 4 completed levels fail and 5 pass.
bool HasCompletedEnoughLevels()
{
    const int completed = PlayerDataManager::CompletedLevels();
    const int needed = RemoteConfigValues::ads_banner_levels_count_from_startup();
    if (completed < needed)
        Trace("AdsManager -> CheckShowAdsBanner -> completedLevels = '{}' levelsCount = '{}'", completed, needed);
    return completed >= needed;
}

bool IsBannerAllowed(const Levels::LevelItem* level)
{
    const bool isFreeGame =
        level && level->LevelLocation() && level->LevelLocation()->LocationType() == Levels::ELocationType::FreeGame;
    const bool isOn =
        isFreeGame ? RemoteConfigValues::ads_show_banner_free_game() : RemoteConfigValues::ads_show_banner();
    // The order matters because PassesMinLevel can save its key: while the switch is off it is not
    // called, so nothing is saved. The key can be saved even when too few levels are completed
    // yet.
    return isOn && PassesMinLevel(level) && HasCompletedEnoughLevels();
}
} // namespace

// Owns the manager and through it the adapter; null until Create runs.
std::unique_ptr<AdsManager> AdsManager::_instance;

void AdsManager::Create(std::unique_ptr<BaseAdsAdapter> adapter)
{
    // Stored before the rest because Adapter() reaches the adapter through _instance.
    _instance = std::make_unique<AdsManager>();
    _instance->_adsAdapter = std::move(adapter);
    if (!Adapter())
        return;

    // The handlers go in before Initialize, so events raised during the start are not missed.
    Adapter()->onAdOpened.Add(OnAdsOpened);
    Adapter()->onAdClosed.Add(OnAdsClosed);
    Adapter()->onAdLoaded.Add(OnAdLoaded);
    Adapter()->Initialize();
    CheckShowAdsBanner(true);
}

BaseAdsAdapter* AdsManager::Adapter()
{
    return _instance ? _instance->_adsAdapter.get() : nullptr;
}

bool AdsManager::IsReadyInterstitialAd(EAdsPlacement placement)
{
    return TraceReadiness("IsReadyInterstitialAd", Adapter() && Adapter()->CanInterstitial(placement));
}

bool AdsManager::IsReadyRewardedAd(EAdsPlacement placement)
{
    return TraceReadiness("IsReadyRewardedAd", Adapter() && Adapter()->CanReward(placement));
}

bool AdsManager::IsReadyBannerAd(EAdsPlacement placement)
{
    return TraceReadiness("IsReadyBannerAd", Adapter() && Adapter()->CanBanner(placement));
}

bool AdsManager::ShowInterstitial(EAdsPlacement placement, AdsCallback callback, bool sendSuccessGameEvent)
{
    if (!Adapter())
    {
        Invoke(callback, EAdsShownResult::Failed);
        Warn("AdsManager -> ShowInterstitial");
        return false;
    }

    // Captures by value, because the result can come long after this call has returned.
    const auto complete = [=](EAdsShownResult result)
    {
        // Time and the flag are restored before the callback, so the caller continues in a running
        // game.
        StopWaitAds();
        _isShowVideoAd = false;
        Trace("AdsManager -> Complete Interstitial: {}", result);
        AnalyticsController::TrackInterstitialComplete(placement, result);
        if (result == EAdsShownResult::Shown && sendSuccessGameEvent)
            GameEventsManager::LogActionHandler(EGameAction::Ads_Interstitial_Complete);
        Invoke(callback, result);
    };
    if (!Adapter()->ShowInterstitial(placement, complete))
    {
        Warn("AdsManager -> ShowInterstitial: False");
        AnalyticsController::TrackInterstitialShowFailed(placement);
        return false;
    }

    Trace("AdsManager -> Show Interstitial");
    GameEventsManager::LogActionHandler(EGameAction::Ads_Interstitial_Shown);
    AnalyticsController::TrackInterstitialShown(placement);
    _isShowVideoAd = true;
    StartWaitAds(MaxFreezeSeconds);
    return true;
}

bool AdsManager::ShowRewardedVideo(EAdsPlacement placement, AdsCallback callback, bool sendSuccessGameEvent)
{
    if (!Adapter())
    {
        Invoke(callback, EAdsShownResult::Failed);
        Warn("AdsManager -> RewardedVideo");
        return false;
    }

    // Unlike for an interstitial, the time scale is not touched. A result other than Shown counts
    // as a failed show only while the placement is still unreported: a video that opened and was
    // then skipped has already been tracked as shown and is not tracked as failed.
    const auto complete = [=](EAdsShownResult result)
    {
        _isShowVideoAd = false;
        Trace("AdsManager -> Complete RewardedVideo: {}", result);
        if (result == EAdsShownResult::Shown)
            ReportRewardedShown();
        else if (std::exchange(_unreportedRewarded, std::nullopt))
        {
            if (EnableLogs)
                Log::Warning("AdsManager -> ShowRewardedVideo: {}", result);
            AnalyticsController::TrackRewardedShowFailed(placement);
        }
        if (result == EAdsShownResult::Shown)
        {
            AnalyticsController::TrackRewardedComplete(placement, result);
            if (sendSuccessGameEvent)
                GameEventsManager::LogActionHandler(EGameAction::Ads_Rewarded_Complete);
        }
        Invoke(callback, result);
    };
    if (!Adapter()->ShowReward(placement, complete))
    {
        Warn("AdsManager -> ShowRewardedVideo: False");
        AnalyticsController::TrackRewardedShowFailed(placement);
        return false;
    }

    Trace("AdsManager -> Show RewardedVideo");
    // An accepted video may still fail to show, so it counts as shown once it is on the screen.
    _unreportedRewarded = placement;
    _isShowVideoAd = true;
    return true;
}

// Called from both the opened event and a Shown result. Taking the placement out with exchange
// makes the report happen at most once for an accepted video, whichever of the two comes first.
void AdsManager::ReportRewardedShown()
{
    if (const auto placement = std::exchange(_unreportedRewarded, std::nullopt))
    {
        GameEventsManager::LogActionHandler(EGameAction::Ads_Rewarded_Shown);
        AnalyticsController::TrackRewardedShown(*placement);
    }
}

void AdsManager::StartWaitAds(float seconds)
{
    Trace("AdsManager -> StartWaitAds -> seconds = '{}'", seconds);
    // An older timer must go first, or it would end the new freeze too early.
    _waitAds.Stop();
    _waitAds = CoroutineExecutor::GlobalExecute(WaitAds(seconds));
    Time::SetTimeScale(0);
}

Task AdsManager::WaitAds(float seconds)
{
    // Waits in real time, since the scaled clock stands still at time scale 0.
    co_await WaitForSecondsRealtime(seconds);
    StopWaitAds();
}

void AdsManager::StopWaitAds()
{
    Trace("AdsManager -> StopWaitAds");
    // Without a handle there is no freeze to end, so the time scale is left alone. A result that
    // comes after the timeout therefore does not reset it again.
    if (!_waitAds)
        return;
    std::exchange(_waitAds, {}).Stop();
    Time::SetTimeScale(1);
}

// Without a levels manager the check runs with no level, which passes the minimum level.
bool AdsManager::CheckShowAdsBanner(bool canShowHide)
{
    const auto levels = ApplicationController::CurrentLevelsManager();
    return CheckShowAdsBanner(levels ? levels->CurrentLevel() : nullptr, canShowHide);
}

// The result tells whether the banner is allowed, not whether it is on the screen. With
// canShowHide false nothing is shown or hidden, though the minimum-level key may still be saved.
bool AdsManager::CheckShowAdsBanner(const Levels::LevelItem* levelItem, bool canShowHide)
{
    if (!Adapter())
        return false;

    const bool isAllowed = IsBannerAllowed(levelItem);
    Trace("AdsManager -> CheckShowAdsBanner -> canShowAdsBanner = '{}' canShowHide = '{}'", isAllowed, canShowHide);
    if (canShowHide && !isAllowed)
        HideBanner(true);
    else if (canShowHide && IsReadyBannerAd(BannerPlacement))
        ShowBanner(BannerPlacement, true);
    return isAllowed;
}

void AdsManager::ShowBanner(EAdsPlacement placement, bool sendGameEvent)
{
    // A banner that is up needs nothing more; one that is hidden or waiting for a load goes
    // through again.
    if (_isShowBanner && !_needShowBanner && !_isHideBanner)
        return;
    if (!Adapter())
        return Warn("AdsManager -> ShowBanner");

    _isShowBanner = true;
    _needShowBanner = false;
    _isHideBanner = false;
    // Raised before the adapter is asked, with the flags already set, so a listener sees
    // IsShowBanner as true even if the banner is then refused.
    if (sendGameEvent)
        onBannerShow(true);

    _needShowBanner = !Adapter()->ShowBanner(placement, {});
    if (_needShowBanner)
        Warn("AdsManager -> ShowBanner: False");
    else
        Trace("AdsManager -> Show ShowBanner");
}

void AdsManager::HideBanner(bool sendGameEvent)
{
    if (!_isShowBanner || !Adapter())
        return;

    Trace("AdsManager -> HideBanner");
    _isHideBanner = true;
    if (sendGameEvent)
    {
        // With the flag cleared, a second HideBanner returns at once. When no event is sent it
        // stays set, and _isHideBanner is what lets ShowBanner through again.
        _isShowBanner = false;
        onBannerShow(false);
    }
    Adapter()->HideBanner();
    _needShowBanner = false;
}

float AdsManager::GetBannerHeight()
{
    // At 320 dpi this is 320 * 0.3125 = 100, plus 3, so 103 pixels. The margin is added after
    // rounding and does not scale.
    return std::round(Screen::Dpi() * BannerHeightInches) + BannerMarginPixels;
}

void AdsManager::OnAdsOpened(EAdsType type)
{
    Trace("AdsManager -> OnAdsOpened -> adsType = '{}'", type);
    if (type == EAdsType::REWARDED_VIDEO)
        ReportRewardedShown();
    onAdOpening(type);
}

void AdsManager::OnAdsClosed(EAdsType type)
{
    Trace("AdsManager -> OnAdsClosed -> adsType = '{}'", type);
    onAdClosed(type);
}

void AdsManager::OnAdLoaded(EAdsType type)
{
    Trace("AdsManager -> OnAdLoaded -> adsType = '{}'", type);
    onAdLoaded(type);
    // Retries a banner that was wanted but refused. One hidden in the meantime is left alone,
    // since HideBanner clears _needShowBanner.
    if (type == EAdsType::BANNER && _isShowBanner && _needShowBanner)
        ShowBanner(BannerPlacement, true);
}
} // namespace VELKO::Ads
