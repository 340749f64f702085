#pragma once

#include "engine/Engine.h"
#include "monetization/ads/BaseAdsAdapter.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Ads
{
/// The game's one way to interstitials, rewarded videos and the banner.
class AdsManager : public Object
{
public:
    /// Makes the manager over this adapter and starts the adapter.
    static void Create(std::unique_ptr<BaseAdsAdapter> adapter);
    /// Empty before the ads are started.
    static Ref<AdsManager> Instance() { return _instance.get(); }
    bool IsInitialized() const { return _adsAdapter != nullptr; }

    static bool IsReadyInterstitialAd(EAdsPlacement placement);
    static bool IsReadyRewardedAd(EAdsPlacement placement);
    static bool IsReadyBannerAd(EAdsPlacement placement);

    /// When these return false because no ad is ready, the callback is never called. Before the ads are started it
    /// gets Failed at once. Game time stands still during an interstitial.
    static bool ShowInterstitial(EAdsPlacement placement, AdsCallback callback = {}, bool sendSuccessGameEvent = true);
    static bool ShowRewardedVideo(EAdsPlacement placement, AdsCallback callback, bool sendSuccessGameEvent = true);
    /// True from the acceptance of a full-screen ad until its result.
    static bool IsShowVideoAd() { return _isShowVideoAd; }

    /// Whether the banner may show in the current level; with `canShowHide` it is also shown or hidden.
    static bool CheckShowAdsBanner(bool canShowHide);
    static bool CheckShowAdsBanner(const Levels::LevelItem* levelItem, bool canShowHide);
    static void ShowBanner(EAdsPlacement placement, bool sendGameEvent);
    /// Without the game event the banner is only hidden for a while, and layouts keep its room.
    static void HideBanner(bool sendGameEvent);
    static bool IsShowBanner() { return _isShowBanner; }
    static bool IsHideBanner() { return _isHideBanner; }
    /// A refused banner waits for its next load.
    static bool NeedShowBanner() { return _needShowBanner; }
    /// In pixels.
    static float GetBannerHeight();

    /// Developer mode switches it on in a release build.
    static inline bool EnableLogs = DiagnosticLogsAtStart;

    static inline Event<EAdsType> onAdOpening;
    static inline Event<EAdsType> onAdClosed;
    static inline Event<EAdsType> onAdLoaded;
    static inline Event<bool> onBannerShow;

private:
    static BaseAdsAdapter* Adapter();
    static void OnAdsOpened(EAdsType type);
    static void ReportRewardedShown();
    static void OnAdsClosed(EAdsType type);
    static void OnAdLoaded(EAdsType type);
    static void StartWaitAds(float seconds);
    static void StopWaitAds();
    static Task WaitAds(float seconds);

    static std::unique_ptr<AdsManager> _instance;
    static inline bool _isShowVideoAd = false;
    /// The placement of an accepted rewarded video that has not yet shown or failed.
    static inline std::optional<EAdsPlacement> _unreportedRewarded;
    static inline bool _isShowBanner = false;
    static inline bool _isHideBanner = false;
    static inline bool _needShowBanner = false;
    static inline TaskHandle _waitAds;

    std::unique_ptr<BaseAdsAdapter> _adsAdapter;
};
} // namespace VELKO::Ads
