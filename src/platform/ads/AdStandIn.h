#pragma once

#include "platform/ads/AdService.h"

#include <optional>

namespace VELKO
{

class StandIns;

/// Service "ads": calls "initialize", "load_interstitial", "show_interstitial", "load_rewarded", "show_rewarded" and
/// the banner's. The script's "no_ad" fails loads only, and "seconds" is how long a full-screen ad lasts.
/// This is the state alone; `AdPlaceholders` shows it.
class AdStandIn final : public AdService
{
public:
    struct Showing
    {
        bool isRewarded;
        float seconds;
        float secondsLeft;
        bool isCloseRequested = false;
    };

    explicit AdStandIn(StandIns& standIns) : _standIns(standIns) {}

    void SetKey(std::string_view key) override;
    void Initialize() override;
    FullScreenAd& Interstitial() override { return _interstitial; }
    FullScreenAd& Rewarded() override { return _rewarded; }
    void CreateBanner(std::string_view adUnitId, Color background) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void ShowMediationDebugger() override;

    /// The full-screen ad that covers the game.
    const std::optional<Showing>& CurrentShowing() const { return _showing; }
    bool IsBannerShown() const { return _bannerBackground && _isBannerShown; }
    Color BannerBackground() const { return _bannerBackground.value_or(Color{}); }

    /// Counts the ad down and ends it when its time is up.
    void Update(float seconds);
    /// The player's taps. Closing a rewarded ad early forfeits its reward.
    void RequestClose();
    void Click();
    void ClickBanner();

    /// Raised as a full-screen ad covers the game and as it uncovers it, before the ad's own events.
    Event<> onCoverChanged;

private:
    class Slot final : public FullScreenAd
    {
    public:
        Slot(AdStandIn& owner, std::string kind) : _owner(owner), _kind(std::move(kind)) {}

        void Load(std::string_view adUnitId) override;
        bool IsReady(std::string_view) const override { return _isReady; }
        void Show(std::string_view adUnitId) override;

    private:
        AdStandIn& _owner;
        std::string _kind;
        bool _isReady = false;
    };

    void Open(Slot& slot, float seconds);
    void Close();
    Slot& ShowingSlot() { return _showing->isRewarded ? _rewarded : _interstitial; }

    StandIns& _standIns;
    Slot _interstitial{*this, "interstitial"};
    Slot _rewarded{*this, "rewarded"};
    std::optional<Showing> _showing;
    std::optional<Color> _bannerBackground;
    bool _isBannerShown = false;
};

} // namespace VELKO
