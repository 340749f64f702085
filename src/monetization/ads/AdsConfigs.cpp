/*
 * Lists the JSON names of the ad keys and starts the ads by putting an ApplovinAdsManager, built
 * over these configs, into AdsManager.
 */
#include "monetization/ads/AdsConfigs.h"

#include "monetization/ads/AdsManager.h"
#include "monetization/ads/ApplovinAdsManager.h"

namespace VELKO::Ads
{
void AdsConfigs::Keys::Describe(JsonMembers& json)
{
    json("applovinInter", applovinInter);
    json("applovinRewarded", applovinRewarded);
    json("applovinBanner", applovinBanner);
}

void AdsConfigs::Describe(JsonMembers& json)
{
    json("applovinSDKKey", _applovinSDKKey);
    json("iosKeys", _iosKeys);
    json("androidKeys", _androidKeys);
}

void AdsConfigs::Initialize() const
{
    // A manager already in place is kept, since a second Create would replace it along with its
    // adapter.
    if (AdsManager::Instance())
        return;
    Log::Info("Ads: Initialize");
    AdsManager::Create(std::make_unique<ApplovinAdsManager>(*this));
}
} // namespace VELKO::Ads
