#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EAdsShownResult.h"
#include "foundation/vocabulary/EAdsType.h"
#include "platform/ads/AdService.h"

namespace VELKO::Ads
{
/// One kind of ad of the mediation service.
class IApplovinAdsItem : public Object
{
public:
    /// The ad unit's id.
    virtual const std::string& Placement() const = 0;
    virtual EAdsType AdsType() const = 0;
    virtual bool CanShow() const = 0;
    /// False when no ad is ready.
    virtual bool Show() = 0;

    /// Carries whether the load succeeded, and else the error.
    Event<EAdsType, bool, const std::string&> onAdLoaded;
    Event<EAdsType> onAdOpened;
    Event<EAdsType> onAdClosed;
    Event<EAdsType> onAdClick;
    Event<EAdsType, EAdsShownResult> onAdShowResult;
};

class BaseApplovinAdsItem : public IApplovinAdsItem
{
public:
    const std::string& Placement() const override { return _adUnitId; }
    EAdsType AdsType() const override { return _adsType; }

protected:
    BaseApplovinAdsItem(EAdsType adsType, std::string adUnitId) : _adsType(adsType), _adUnitId(std::move(adUnitId)) {}

private:
    EAdsType _adsType;
    std::string _adUnitId;
};

/// Keeps an ad loaded: after each showing at once, and after a failed load with a growing pause.
class FullScreenApplovinAdsItem : public BaseApplovinAdsItem
{
public:
    bool CanShow() const override { return _ad.IsReady(Placement()); }
    bool Show() override;

protected:
    FullScreenApplovinAdsItem(EAdsType adsType, std::string adUnitId, FullScreenAd& ad, const char* loadErrorName);

    void Load() { _ad.Load(Placement()); }
    virtual void OnDisplayed() { onAdOpened(AdsType()); }
    virtual void OnDisplayFailed(int errorCode) = 0;
    virtual void OnHidden() = 0;

private:
    void OnLoaded();
    void OnLoadFailed(int errorCode);

    FullScreenAd& _ad;
    const char* _loadErrorName;
    int _retryAttempt = 0;
};

class InterApplovinAdsItem : public FullScreenApplovinAdsItem
{
public:
    explicit InterApplovinAdsItem(std::string adUnitId);

private:
    void OnDisplayFailed(int errorCode) override;
    void OnHidden() override;
};

class RewardedApplovinAdsItem : public FullScreenApplovinAdsItem
{
public:
    explicit RewardedApplovinAdsItem(std::string adUnitId);
    bool Show() override;

private:
    void OnDisplayed() override;
    void OnDisplayFailed(int errorCode) override;
    void OnRewardReceived();
    void OnHidden() override;

    /// The reward came during the current showing.
    bool _sendSuccess = false;
};

class BannerApplovinAdsItem : public BaseApplovinAdsItem
{
public:
    explicit BannerApplovinAdsItem(std::string adUnitId);

    bool CanShow() const override { return true; }
    bool Show() override;
    void HideBanner();
};
} // namespace VELKO::Ads
