/*
 * Stands in for the ad service: calls are recorded, and StandIns decides when and how loading,
 * showing and initialization are answered. Load makes a slot ready, Show uses that readiness up,
 * and Open fills _showing, which both kinds of ad share, so only one can be up at a time. Update
 * then counts the showing down until Close ends it and raises the closing events.
 */
#include "platform/ads/AdStandIn.h"

#include "platform/services/StandIns.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* Service = "ads";
constexpr float DefaultSeconds = 3;
constexpr int NoAdError = 204;
constexpr int CannotDisplayError = -24;
} // namespace

void AdStandIn::SetKey(std::string_view /*key*/)
{
    _standIns.Record(Service, "set_key");
}

void AdStandIn::Initialize()
{
    _standIns.Record(Service, "initialize");
    _standIns.Answer(Service, "initialize",
                     [this](bool succeeded)
                     {
                         // A failed start raises no event at all.
                         if (succeeded)
                             onInitialized({.consentDialogState = "DoesNotApply"});
                     });
}

void AdStandIn::CreateBanner(std::string_view adUnitId, Color background)
{
    _standIns.Record(Service, "create_banner", {{"unit", adUnitId}});
    // Creating a banner only stores its colour; it stays hidden until ShowBanner.
    _bannerBackground = background;
}

void AdStandIn::ShowBanner(std::string_view adUnitId)
{
    _standIns.Record(Service, "show_banner", {{"unit", adUnitId}});
    _isBannerShown = true;
}

void AdStandIn::HideBanner(std::string_view adUnitId)
{
    _standIns.Record(Service, "hide_banner", {{"unit", adUnitId}});
    _isBannerShown = false;
}

void AdStandIn::ShowMediationDebugger()
{
    _standIns.Record(Service, "mediation_debugger");
}

void AdStandIn::Update(float seconds)
{
    if (!_showing)
        return;
    _showing->secondsLeft -= seconds;
    // A 3-second ad stepped by 0.5 closes on the sixth update, or on the next one after a close
    // request.
    if (_showing->secondsLeft <= 0 || _showing->isCloseRequested)
        Close();
}

// Only leaves a mark, so the closing events come from Update and not from within the tap's
// handler.
void AdStandIn::RequestClose()
{
    if (_showing)
        _showing->isCloseRequested = true;
}

void AdStandIn::Close()
{
    // The slot and the reward are worked out before reset(), which discards the showing they
    // depend on.
    Slot& slot = ShowingSlot();
    // Time alone earns the reward: closing with 1 second left gives none, but a request made in
    // the frame where the time runs out does not cost it.
    const bool isRewardEarned = _showing->isRewarded && _showing->secondsLeft <= 0;
    _standIns.Record(Service, "hidden", {{"rewarded", isRewardEarned}});
    _showing.reset();

    // Listeners read CurrentShowing, so this must follow reset(). Coming before the other events,
    // it lets the game resume before it handles the reward.
    onCoverChanged();
    if (isRewardEarned)
        slot.onRewardReceived();
    slot.onHidden();
}

void AdStandIn::Click()
{
    if (!_showing)
        return;
    _standIns.Record(Service, "click");
    ShowingSlot().onClicked();
}

void AdStandIn::ClickBanner()
{
    _standIns.Record(Service, "click_banner");
}

void AdStandIn::Open(Slot& slot, float seconds)
{
    // The slot's address tells which kind of ad it is. _showing is filled before onCoverChanged
    // because Application::UpdatePause looks at it to pause the game.
    _showing = Showing{.isRewarded = &slot == &_rewarded, .seconds = seconds, .secondsLeft = seconds};
    onCoverChanged();
    slot.onDisplayed();
}

void AdStandIn::Slot::Load(std::string_view adUnitId)
{
    const std::string call = "load_" + _kind;
    StandIns& standIns = _owner._standIns;
    standIns.Record(Service, call, {{"unit", adUnitId}});
    // "no_ad" is read when Load is called, not when the answer comes. A failed load also clears
    // the readiness left by an earlier one.
    standIns.Answer(Service, call,
                    [this, hasAd = !standIns.Flag(Service, call, "no_ad", false)](bool succeeded)
                    {
                        _isReady = succeeded && hasAd;
                        if (_isReady)
                            onLoaded();
                        else
                            onLoadFailed(NoAdError);
                    });
}

void AdStandIn::Slot::Show(std::string_view adUnitId)
{
    const std::string call = "show_" + _kind;
    StandIns& standIns = _owner._standIns;
    standIns.Record(Service, call, {{"unit", adUnitId}});

    // Readiness is spent at the call, whatever the answer, so a second Show without a new load
    // ends in onDisplayFailed.
    const bool wasReady = std::exchange(_isReady, false);
    const float seconds = standIns.Number(Service, call, "seconds", DefaultSeconds);
    standIns.Answer(Service, call,
                    [this, wasReady, seconds](bool succeeded)
                    {
                        // _showing is checked when the answer arrives, since the other slot may
                        // have opened its ad after this Show was called.
                        if (succeeded && wasReady && !_owner._showing)
                            _owner.Open(*this, seconds);
                        else
                            onDisplayFailed(CannotDisplayError);
                    });
}

} // namespace VELKO
