/*
 * Connects AdsManager to the mediation service. Initialize sets the key and starts the service;
 * when it reports back, one item per kind of ad is created and wired to the handlers here. Show
 * requests go to the item of their kind, and the placement is ignored because each kind has a
 * single ad unit. A result comes back through the item's event, takes the stored callback out of
 * the map and runs it through CoroutineExecutor. Until the service has started there are no items,
 * so the checks and shows return false.
 */
#include "monetization/ads/ApplovinAdsManager.h"

#include "foundation/tasks/CoroutineExecutor.h"
#include "monetization/ads/AdsConfigs.h"
#include "monetization/ads/ApplovinAdsItems.h"
#include "platform/Platform.h"

namespace VELKO::Ads
{
ApplovinAdsManager::ApplovinAdsManager(const AdsConfigs& adsConfigs) : _adsConfigs(adsConfigs) {}

ApplovinAdsManager::~ApplovinAdsManager() = default;

void ApplovinAdsManager::Initialize()
{
    // Subscribed before the service starts, so its answer finds the handler.
    Platform::Ads().onInitialized.Add(this, &ApplovinAdsManager::OnServiceInitialized);
    Platform::Ads().SetKey(_adsConfigs.SdkKey());
    Log::Info("ApplovinMaxNetworkAdsAdapter -> Initialize");
    Platform::Ads().Initialize();
}

void ApplovinAdsManager::OnServiceInitialized(const AdServiceConfiguration& configuration)
{
    OnInitialized(configuration);
    Log::Info("ApplovinMaxNetworkAdsAdapter -> onInitialized ConsentDialogState:{}", configuration.consentDialogState);
    AddItem(std::make_unique<InterApplovinAdsItem>(_adsConfigs.GetApplovinInter()));
    AddItem(std::make_unique<RewardedApplovinAdsItem>(_adsConfigs.GetApplovinRewarded()));
    AddItem(std::make_unique<BannerApplovinAdsItem>(_adsConfigs.GetApplovinBanner()));
    // Set last, so that Initialized() turns true only once the three items exist.
    _initialized = true;
}

void ApplovinAdsManager::AddItem(std::unique_ptr<IApplovinAdsItem> item)
{
    item->onAdLoaded.Add(this, &ApplovinAdsManager::OnAdDidLoad);
    item->onAdOpened.Add(this, &ApplovinAdsManager::OnAdOpened);
    item->onAdClick.Add(this, &ApplovinAdsManager::OnAdDidClick);
    item->onAdShowResult.Add(this, &ApplovinAdsManager::OnAdShowResult);
    item->onAdClosed.Add(this, &ApplovinAdsManager::OnAdDidClose);
    const EAdsType type = item->AdsType();
    _items[type] = std::move(item);
}

bool ApplovinAdsManager::CanInterstitial(EAdsPlacement)
{
    return CanShow(EAdsType::INTERSTITIAL);
}

bool ApplovinAdsManager::ShowInterstitial(EAdsPlacement, AdsCallback callback)
{
    return ShowShowAd(EAdsType::INTERSTITIAL, std::move(callback));
}

bool ApplovinAdsManager::CanReward(EAdsPlacement)
{
    return CanShow(EAdsType::REWARDED_VIDEO);
}

bool ApplovinAdsManager::ShowReward(EAdsPlacement, AdsCallback callback)
{
    return ShowShowAd(EAdsType::REWARDED_VIDEO, std::move(callback));
}

bool ApplovinAdsManager::CanBanner(EAdsPlacement)
{
    return CanShow(EAdsType::BANNER);
}

bool ApplovinAdsManager::ShowBanner(EAdsPlacement, AdsCallback)
{
    // No callback is stored for a banner; its caller learns the outcome from the return value.
    return ShowShowAd(EAdsType::BANNER, {});
}

void ApplovinAdsManager::HideBanner()
{
    // HideBanner is not part of the item interface, hence the cast, which also gives null when
    // there is no item yet.
    if (auto* banner = dynamic_cast<BannerApplovinAdsItem*>(Item(EAdsType::BANNER)))
        banner->HideBanner();
}

IApplovinAdsItem* ApplovinAdsManager::Item(EAdsType type) const
{
    // Uses find because operator[] would add an empty entry for a kind not yet created.
    const auto item = _items.find(type);
    return item == _items.end() ? nullptr : item->second.get();
}

bool ApplovinAdsManager::CanShow(EAdsType type) const
{
    return Item(type) && Item(type)->CanShow();
}

bool ApplovinAdsManager::ShowShowAd(EAdsType type, AdsCallback callback)
{
    // A refused show leaves the callback of a running ad in place.
    if (!CanShow(type))
        return false;
    // Stored before Show, so a result that comes at once finds it.
    if (callback)
        _callbacks[type] = std::move(callback);
    return Item(type)->Show();
}

void ApplovinAdsManager::CheckCallback(EAdsType type, EAdsShownResult result)
{
    // extract takes the callback out, so it runs at most once per request and a repeated result
    // finds nothing. Without a CoroutineExecutor it is taken out and dropped.
    if (const auto pending = _callbacks.extract(type); pending && CoroutineExecutor::Instance())
        CoroutineExecutor::RunOnMainThread([callback = pending.mapped(), result] { callback(result); });
}

void ApplovinAdsManager::OnAdDidLoad(EAdsType type, bool success, const std::string& error)
{
    Log::Info("ApplovinMAXAdsAdapter -> OnAdDidLoad -> adsType = '{}' success = '{}' error='{}'", type, success, error);
    // A failed load is logged and goes no further; a full-screen item tries again by itself.
    if (success)
        OnAdLoaded(type);
}

void ApplovinAdsManager::OnAdDidClick(EAdsType type)
{
    Log::Info("ApplovinMAXAdsAdapter -> OnAdDidClick -> adsType = '{}'", type);
}

void ApplovinAdsManager::OnAdDidClose(EAdsType type)
{
    Log::Info("ApplovinMAXAdsAdapter -> OnAdDidClose -> adsType = '{}'", type);
    OnAdClosed(type);
}

void ApplovinAdsManager::OnAdShowResult(EAdsType type, EAdsShownResult result)
{
    Log::Info("ApplovinMAXAdsAdapter -> OnAdShowResult -> adsType = '{}' result = '{}'", type, result);
    CheckCallback(type, result);
}
} // namespace VELKO::Ads
