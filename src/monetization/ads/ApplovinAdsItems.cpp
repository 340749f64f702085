/*
 * Turns the callbacks of the mediation service into the common item events. A full-screen item
 * asks for an ad as soon as it is built, then goes from load to show and, after hiding or a
 * display failure, to the next load. A failed load is repeated after a delay. The banner is
 * created once and then just shown and hidden, with no load step here.
 */
#include "monetization/ads/ApplovinAdsItems.h"

#include "foundation/tasks/CoroutineExecutor.h"
#include "platform/Platform.h"

namespace VELKO::Ads
{
namespace
{
/// The pause after a failed load doubles this many times.
constexpr int MaxRetryExponent = 6;
const Color BannerBackground{0.549f, 0.286f, 0.102f, 1};
} // namespace

FullScreenApplovinAdsItem::FullScreenApplovinAdsItem(EAdsType adsType, std::string adUnitId, FullScreenAd& ad,
                                                     const char* loadErrorName)
    : BaseApplovinAdsItem(adsType, std::move(adUnitId)), _ad(ad), _loadErrorName(loadErrorName)
{
    // The handlers are attached before the first Load, so its answer cannot be missed.
    ad.onLoaded.Add(this, &FullScreenApplovinAdsItem::OnLoaded);
    ad.onLoadFailed.Add(this, &FullScreenApplovinAdsItem::OnLoadFailed);
    ad.onDisplayed.Add(this, &FullScreenApplovinAdsItem::OnDisplayed);
    ad.onDisplayFailed.Add(this, &FullScreenApplovinAdsItem::OnDisplayFailed);
    ad.onHidden.Add(this, &FullScreenApplovinAdsItem::OnHidden);
    Load();
}

bool FullScreenApplovinAdsItem::Show()
{
    if (!CanShow())
        return false;
    _ad.Show(Placement());
    return true;
}

void FullScreenApplovinAdsItem::OnLoaded()
{
    _retryAttempt = 0;
    onAdLoaded(AdsType(), CanShow(), "");
}

void FullScreenApplovinAdsItem::OnLoadFailed(int errorCode)
{
    // The first failure gives a delay of 2, the second 4, and so on up to 64 at the sixth, where
    // it stays until a load succeeds and resets the count.
    _retryAttempt = std::min(_retryAttempt + 1, MaxRetryExponent);
    onAdLoaded(AdsType(), false, fmt::format("{} {}", _loadErrorName, errorCode));
    CoroutineExecutor::Perform([this] { Load(); }, static_cast<float>(1 << _retryAttempt), this);
}

InterApplovinAdsItem::InterApplovinAdsItem(std::string adUnitId)
    : FullScreenApplovinAdsItem(EAdsType::INTERSTITIAL, std::move(adUnitId), Platform::Ads().Interstitial(),
                                "OnInterstitialFailedEvent")
{
}

void InterApplovinAdsItem::OnDisplayFailed(int errorCode)
{
    onAdShowResult(AdsType(), EAdsShownResult::Failed);
    Log::Info("InterApplovinMAXAdsItem InterstitialFailedToDisplayEvent {}", errorCode);
    Load();
}

// An interstitial has no reward, so hiding it counts as Shown.
void InterApplovinAdsItem::OnHidden()
{
    onAdShowResult(AdsType(), EAdsShownResult::Shown);
    Load();
    onAdClosed(AdsType());
}

RewardedApplovinAdsItem::RewardedApplovinAdsItem(std::string adUnitId)
    : FullScreenApplovinAdsItem(EAdsType::REWARDED_VIDEO, std::move(adUnitId), Platform::Ads().Rewarded(),
                                "OnRewardedAdFailedEvent")
{
    // The base constructor has already started a load, but clicks and rewards come from a showing,
    // so attaching these later loses nothing.
    Platform::Ads().Rewarded().onClicked.Add(this, [this] { onAdClick(AdsType()); });
    Platform::Ads().Rewarded().onRewardReceived.Add(this, &RewardedApplovinAdsItem::OnRewardReceived);
}

bool RewardedApplovinAdsItem::Show()
{
    // Cleared only when a showing will follow; a refused call leaves the reward of a running video
    // alone.
    if (CanShow())
        _sendSuccess = false;
    return FullScreenApplovinAdsItem::Show();
}

void RewardedApplovinAdsItem::OnDisplayed()
{
    Log::Info("RewardedApplovinMAXAdsItem OnRewardedAdDisplayedEvent");
    FullScreenApplovinAdsItem::OnDisplayed();
}

void RewardedApplovinAdsItem::OnDisplayFailed(int errorCode)
{
    Load();
    onAdShowResult(AdsType(), EAdsShownResult::Failed);
    Log::Info("RewardedApplovinMAXAdsItem OnRewardedAdFailedToDisplayEvent {}", errorCode);
}

void RewardedApplovinAdsItem::OnRewardReceived()
{
    Log::Info("RewardedApplovinMAXAdsItem OnRewardedAdReceivedRewardEvent");
    _sendSuccess = true;
}

// The verdict rests on _sendSuccess, so a reward has to arrive before the video is hidden. The
// closed event goes out before the result, the reverse of the interstitial.
void RewardedApplovinAdsItem::OnHidden()
{
    Log::Info("RewardedApplovinMAXAdsItem OnRewardedAdDismissedEvent");
    Load();
    onAdClosed(AdsType());
    // Closed before its reward: the video was there, and the player left it.
    onAdShowResult(AdsType(), _sendSuccess ? EAdsShownResult::Shown : EAdsShownResult::Skipped);
}

BannerApplovinAdsItem::BannerApplovinAdsItem(std::string adUnitId)
    : BaseApplovinAdsItem(EAdsType::BANNER, std::move(adUnitId))
{
    Platform::Ads().CreateBanner(Placement(), BannerBackground);
}

bool BannerApplovinAdsItem::Show()
{
    // ShowBanner's outcome is not looked at here, so the request counts as accepted.
    Platform::Ads().ShowBanner(Placement());
    return true;
}

void BannerApplovinAdsItem::HideBanner()
{
    Platform::Ads().HideBanner(Placement());
}
} // namespace VELKO::Ads
