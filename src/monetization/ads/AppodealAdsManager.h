#pragma once

#include "monetization/ads/BaseAdsAdapter.h"

namespace VELKO::Ads
{
/// The adapter of the ads test scene: it says yes to every request and shows nothing.
class AppodealAdsManager : public BaseAdsAdapter
{
public:
    AppodealAdsManager(std::string appKey, bool isDebug);

    /// The service's name of a placement: the remote one if there is any, else the built-in one, else empty.
    static std::string GetPlacement(EAdsPlacement placement);

    void Initialize() override;
    bool CanInterstitial(EAdsPlacement) override { return true; }
    bool ShowInterstitial(EAdsPlacement, AdsCallback) override { return true; }
    bool CanReward(EAdsPlacement) override { return true; }
    bool ShowReward(EAdsPlacement, AdsCallback) override { return true; }
    bool CanBanner(EAdsPlacement) override { return true; }
    bool ShowBanner(EAdsPlacement, AdsCallback) override { return true; }
    /// It shows no banner, so there is none to hide.
    void HideBanner() override {}

    bool CanAds(EAdsType, EAdsPlacement) const { return false; }
    /// Reports a failure in the next frame.
    bool ShowAds(EAdsType type, EAdsPlacement placement, AdsCallback callback);

    // What the service reports.
    void onInterstitialLoaded(bool isPrecache);
    void onInterstitialFailedToLoad() { Note("onInterstitialFailedToLoad"); }
    void onInterstitialShowFailed() { Note("onInterstitialShowFailed"); }
    void onInterstitialShown() { Note("onInterstitialShown"); }
    void onInterstitialClosed() { Note("onInterstitialClosed"); }
    void onInterstitialClicked() { Note("onInterstitialClicked"); }
    void onInterstitialExpired() { Note("onInterstitialExpired"); }
    void onRewardedVideoLoaded(bool precache);
    void onRewardedVideoFailedToLoad() { Note("onRewardedVideoFailedToLoad"); }
    void onRewardedVideoShowFailed() { onRewardedVideoFailedToLoad(); }
    void onRewardedVideoShown() { Note("onRewardedVideoShown"); }
    void onRewardedVideoFinished(double amount, const std::string& name);
    void onRewardedVideoClosed(bool finished);
    void onRewardedVideoExpired() { Note("onRewardedVideoExpired"); }
    void onRewardedVideoClicked() { Note("onRewardedVideoClicked"); }
    void onBannerLoaded(int height, bool isPrecache);
    void onBannerFailedToLoad() { Note("onBannerFailedToLoad"); }
    void onBannerShown() { Note("onBannerShown"); }
    void onBannerClicked() { Note("onBannerClicked"); }
    void onBannerExpired() { Note("onBannerExpired"); }

protected:
    void OnAdOpened(EAdsType type) override;
    void OnAdClosed(EAdsType type) override;
    void OnAdLoaded(EAdsType type) override;

private:
    void OnApplicationFocus(bool) {}
    static void Note(std::string_view line);
    void Queue(Action action);

    std::map<EAdsType, AdsCallback> _callbacks;
    std::string _appKey;
    bool _isDebug;
};
} // namespace VELKO::Ads
