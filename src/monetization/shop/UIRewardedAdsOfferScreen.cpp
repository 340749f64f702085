/*
 * Shows a popup that pays coins for watching a rewarded video. CanShow tells whether the offer may
 * appear; once it is open, the OK button asks for the video and OnAdResult decides what follows.
 * Only a completed video pays and closes the popup, while a failed or skipped one leaves it open
 * for another try. Reward, cooldown and readiness come from CoinsForVideo, which the shop's own
 * video button uses as well.
 */
#include "monetization/shop/UIRewardedAdsOfferScreen.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/ui/ButtonFeedback.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/shop/CoinsForVideo.h"

namespace VELKO::Shop
{
using namespace App;

REGISTER_COMPONENT(UIRewardedAdsOfferScreen);

// All three must hold: a balance strictly below the remote limit, a video that is ready and no
// cooldown running.
bool UIRewardedAdsOfferScreen::CanShow()
{
    // The offer pays what the shop's video pays, so it waits out the same cooldown.
    return ApplicationController::PlayerDataManager()->CoinsCount() <
               RemoteConfigValues::rewarded_offer_after_shop_less_coins() &&
           CoinsForVideo::IsReady() && !CoinsForVideo::CooldownEnd();
}

void UIRewardedAdsOfferScreen::Start()
{
    IResourcesPopupScreen::Start();
    _okButton->onClick.Add(this, &UIRewardedAdsOfferScreen::OnOkButtonClick);
}

void UIRewardedAdsOfferScreen::BindScreen(Fields& fields)
{
    fields.Required("okButton", _okButton);
    fields.Required("valueText", _valueText);
}

void UIRewardedAdsOfferScreen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::screens_rewarded_ads_show_time, Clock::Now(), EPrefsScope::Global);
    // Set on each showing, so the text follows a reward that has changed since the last one.
    _valueText->SetText(CoinsForVideo::RewardText());
    _okButton->SetInteractable(true);
}

void UIRewardedAdsOfferScreen::OnAfterHide()
{
    if (_showEvent)
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    IResourcesPopupScreen::OnAfterHide();
}

void UIRewardedAdsOfferScreen::OnOkButtonClick()
{
    // Clicks that arrive before the popup is open or after it has begun to close are ignored.
    if (ScreenState() != Screens::EScreenState::OPEN)
        return;
    ButtonFeedback::Light();
    // A false return is turned into a failed result, so the player gets the error message for a
    // video that was not started.
    if (!Ads::AdsManager::ShowRewardedVideo(
            CoinsForVideo::Placement, Guarded(this, [this](EAdsShownResult result) { OnAdResult(result); }), false))
        OnAdResult(EAdsShownResult::Failed);
}

void UIRewardedAdsOfferScreen::OnAdResult(EAdsShownResult result)
{
    constexpr std::string_view Line = "UIRewardedAdsOfferScreen -> OnOkButtonClick -> result = '{}'";
    if (result == EAdsShownResult::Failed)
    {
        Log::Error(Line, result);
        CoinsForVideo::ShowError();
    }
    else if (result == EAdsShownResult::Skipped)
        Log::Warning(Line, result);
    else if (result == EAdsShownResult::Shown)
    {
        // Only a video watched to its end starts the wait that the shop and the hints share.
        CoinsForVideo::StartCooldown();
        CoinsForVideo::Pay();
        Hide(true, false);
    }
}
} // namespace VELKO::Shop
