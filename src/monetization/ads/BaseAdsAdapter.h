#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EAdsPlacement.h"
#include "foundation/vocabulary/EAdsShownResult.h"
#include "foundation/vocabulary/EAdsType.h"

namespace VELKO::Ads
{
using AdsCallback = std::function<void(EAdsShownResult)>;

/// What the ads manager needs of an ad network. A show tells whether it was accepted.
class BaseAdsAdapter : public Object
{
public:
    virtual void Initialize() = 0;
    virtual bool CanInterstitial(EAdsPlacement placement) = 0;
    virtual bool ShowInterstitial(EAdsPlacement placement, AdsCallback callback) = 0;
    virtual bool CanReward(EAdsPlacement placement) = 0;
    virtual bool ShowReward(EAdsPlacement placement, AdsCallback callback) = 0;
    virtual bool CanBanner(EAdsPlacement placement) = 0;
    virtual bool ShowBanner(EAdsPlacement placement, AdsCallback callback) = 0;
    virtual void HideBanner() = 0;

    Event<EAdsType> onAdOpened;
    Event<EAdsType> onAdClosed;
    Event<EAdsType> onAdLoaded;

protected:
    virtual void OnAdOpened(EAdsType type) { onAdOpened(type); }
    virtual void OnAdClosed(EAdsType type) { onAdClosed(type); }
    virtual void OnAdLoaded(EAdsType type) { onAdLoaded(type); }
};
} // namespace VELKO::Ads
