#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace VELKO
{

/// One kind of full-screen ad. A showing raises displayed, then for a rewarded ad that was watched to its end the
/// reward, then hidden; or else only the failure to display. The application is paused from before displayed until
/// just before the reward.
class FullScreenAd
{
public:
    virtual ~FullScreenAd() = default;

    virtual void Load(std::string_view adUnitId) = 0;
    virtual bool IsReady(std::string_view adUnitId) const = 0;
    virtual void Show(std::string_view adUnitId) = 0;

    Event<> onLoaded;
    /// Carries the error code.
    Event<int> onLoadFailed;
    Event<> onDisplayed;
    /// Carries the error code.
    Event<int> onDisplayFailed;
    Event<> onClicked;
    Event<> onRewardReceived;
    Event<> onHidden;
};

struct AdServiceConfiguration
{
    std::string consentDialogState;
};

/// The ads mediation service. Every event is raised on the main thread, on a later frame than its cause.
class AdService
{
public:
    virtual ~AdService() = default;

    virtual void SetKey(std::string_view key) = 0;
    virtual void Initialize() = 0;

    virtual FullScreenAd& Interstitial() = 0;
    virtual FullScreenAd& Rewarded() = 0;

    /// The banner lies at the bottom of the screen, 50 density-independent pixels high.
    virtual void CreateBanner(std::string_view adUnitId, Color background) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;

    Event<const AdServiceConfiguration&> onInitialized;
};

} // namespace VELKO
