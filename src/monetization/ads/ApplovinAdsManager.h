/*
 * Declares the adapter between AdsManager and the mediation service. Calls from above go through
 * CanShow and ShowShowAd to the item of the kind; events from below come in through the OnAd
 * handlers, which log them and pass on what the caller needs. OnInitialized and the started flag
 * are static, so both can be used without an instance.
 */
#pragma once

#include "engine/Engine.h"
#include "monetization/ads/BaseAdsAdapter.h"
#include "platform/ads/AdService.h"

namespace VELKO::Ads
{
// Forward declarations suffice for the reference and the unique_ptr members, as long as the
// destructor is defined where the item type is complete.
class AdsConfigs;
class IApplovinAdsItem;

/// The adapter that the game runs with: one item, and one pending result, for each kind of ad.
class ApplovinAdsManager : public BaseAdsAdapter
{
public:
    explicit ApplovinAdsManager(const AdsConfigs& adsConfigs);
    ~ApplovinAdsManager() override;

    static bool Initialized() { return _initialized; }

    void Initialize() override;
    bool CanInterstitial(EAdsPlacement placement) override;
    bool ShowInterstitial(EAdsPlacement placement, AdsCallback callback) override;
    bool CanReward(EAdsPlacement placement) override;
    bool ShowReward(EAdsPlacement placement, AdsCallback callback) override;
    bool CanBanner(EAdsPlacement placement) override;
    bool ShowBanner(EAdsPlacement placement, AdsCallback callback) override;
    void HideBanner() override;

    /// Raised when the service has started, before any ad is loaded.
    static inline Event<const AdServiceConfiguration&> OnInitialized;

private:
    void OnServiceInitialized(const AdServiceConfiguration& configuration);
    void AddItem(std::unique_ptr<IApplovinAdsItem> item);
    // Null until the service has started.
    IApplovinAdsItem* Item(EAdsType type) const;
    bool CanShow(EAdsType type) const;
    bool ShowShowAd(EAdsType type, AdsCallback callback);
    void CheckCallback(EAdsType type, EAdsShownResult result);

    void OnAdDidLoad(EAdsType type, bool success, const std::string& error);
    void OnAdDidClick(EAdsType type);
    void OnAdDidClose(EAdsType type);
    void OnAdShowResult(EAdsType type, EAdsShownResult result);

    static inline bool _initialized = false;

    const AdsConfigs& _adsConfigs;
    std::map<EAdsType, std::unique_ptr<IApplovinAdsItem>> _items;
    // An entry lives from the accepted request until its result; a request without a callback adds
    // none.
    std::map<EAdsType, AdsCallback> _callbacks;
};
} // namespace VELKO::Ads
