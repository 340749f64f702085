/*
 * Drives the shop's button that pays coins for a rewarded video. It has three states: ready,
 * blocked because no video is ready, and waiting for the cooldown, when a second button with a
 * countdown takes its place. CheckWatchAdsButton works out the state from CoinsForVideo and runs
 * again when a video loads outside the cooldown, when the countdown ends and after the result of
 * an attempt.
 */
#include "monetization/shop/UIShopAdsRewardButton.h"

#include "app/localization/LocalizationManager.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/timers/BaseUITimerText.h"
#include "foundation/ui/ButtonFeedback.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/shop/CoinsForVideo.h"
#include "screens/messages/UIMessagesScreen.h"

namespace VELKO::Shop
{
using namespace App;
using Ads::AdsManager;

REGISTER_COMPONENT(UIShopAdsRewardButton);

void UIShopAdsRewardButton::CheckWatchAdsButton()
{
    _coinsForShowAds->SetText(CoinsForVideo::RewardText());
    // Has to come first, since it sets the _waitAdsTimer that the lines below read.
    CheckTimer();
    const bool isBlocked = !_waitAdsTimer && !CoinsForVideo::IsReady();
    _watchAdsBlockButton->SetActive(isBlocked);
    if (!_waitAdsTimer)
        _watchAdsButton->SetInteractable(!isBlocked);
}

void UIShopAdsRewardButton::Bind(Fields& fields)
{
    fields.Required("watchButton", _watchAdsButton);
    fields.Required("waitButton", _waitAdsButton);
    fields.Required("block", _watchAdsBlockButton);
    fields.Required("coinsText", _coinsForShowAds);
    fields.Required("timerText", _timerText);
}

void UIShopAdsRewardButton::OnEnable()
{
    AdsManager::onAdLoaded.Add(this, &UIShopAdsRewardButton::OnAdLoaded);
    PlayerPrefsManager::onChangeValue.Add(this, &UIShopAdsRewardButton::OnPreferenceChanged);
}

void UIShopAdsRewardButton::Start()
{
    _watchAdsButton->onClick.Add(this, &UIShopAdsRewardButton::OnShowRewardedAdClick);
    _waitAdsButton->onClick.Add(this, &UIShopAdsRewardButton::OnWaitButtonClick);
}

void UIShopAdsRewardButton::OnDisable()
{
    // Stops the countdown as well. OnEnable does not restore the waiting state; the next
    // CheckWatchAdsButton does.
    SetWaiting(false);
    AdsManager::onAdLoaded.RemoveAll(this);
    PlayerPrefsManager::onChangeValue.RemoveAll(this);
}

void UIShopAdsRewardButton::CheckTimer()
{
    const auto end = CoinsForVideo::CooldownEnd();
    // SetWaiting stops the timer, so it has to run before StartTimer, or the new countdown would
    // be stopped at once.
    SetWaiting(end.has_value());
    if (end)
        _timerText->StartTimer(*end, false, [this] { CheckWatchAdsButton(); });
}

void UIShopAdsRewardButton::SetWaiting(bool waiting)
{
    _waitAdsTimer = waiting;
    _timerText->StopTimer();
    _waitAdsButton->Owner()->SetActive(waiting);
    _watchAdsButton->Owner()->SetActive(!waiting);
}

void UIShopAdsRewardButton::OnAdLoaded(EAdsType type)
{
    if (type == EAdsType::REWARDED_VIDEO && !_waitAdsTimer)
        CheckWatchAdsButton();
}

void UIShopAdsRewardButton::OnPreferenceChanged(EPlayerPrefsKey key, const PlayerPrefsManager::Value&)
{
    // The wait is shared with other places that show videos, so a change of this key makes the
    // button read the cooldown's end again.
    if (key == EPlayerPrefsKey::ads_rewarded_show_time_shop_hint)
        CheckTimer();
}

void UIShopAdsRewardButton::OnWaitButtonClick()
{
    ButtonFeedback::Light();
    if (const auto messages = Screens::UIMessagesScreen::Instance())
        messages->ShowMessage(Format(LocalizationManager::GetLocalization(ELocalizationItem::Message_AdsRewarded_Timer),
                                     _timerText->GetTimeString()));
}

void UIShopAdsRewardButton::OnShowRewardedAdClick()
{
    constexpr float Patience = 2;
    ButtonFeedback::Light(EScreenId::Shop, EButtonId::Ads);
    // Set before the video is asked for, so that a result given at once can clear it and giveUp
    // then finds nothing to do.
    _waitReward = true;
    if (!CoinsForVideo::IsReady())
        return OnAdResult(EAdsShownResult::Failed);

    const auto giveUp = [this]
    {
        if (_waitReward)
            OnAdResult(EAdsShownResult::Failed);
    };
    // If no result has come after 2 seconds, the attempt counts as failed. OnAdResult does not
    // look at _waitReward, so a later result is still handled and a completed video still pays.
    CoroutineExecutor::Perform(giveUp, Patience, this);
    AdsManager::ShowRewardedVideo(CoinsForVideo::Placement,
                                  Guarded(this, [this](EAdsShownResult result) { OnAdResult(result); }), true);
}

void UIShopAdsRewardButton::OnAdResult(EAdsShownResult result)
{
    _waitReward = false;
    if (result == EAdsShownResult::Failed)
    {
        Log::Warning("The ad failed to be shown.");
        CoinsForVideo::ShowError();
    }
    else if (result == EAdsShownResult::Skipped)
    {
        Log::Warning("The ad was skipped before reaching the end.");
        if (const auto messages = Screens::UIMessagesScreen::Instance())
            messages->ShowMessage(LocalizationManager::GetLocalization(ELocalizationItem::Message_AdsRewarded_Closed));
    }
    else if (result == EAdsShownResult::Shown)
    {
        // Only a video watched to its end starts the wait for the next one.
        CoinsForVideo::StartCooldown();
        CoinsForVideo::Pay();
    }
    // Runs after every result: the cooldown of a paid video switches the button to waiting, and a
    // failure may leave it blocked.
    CheckWatchAdsButton();
}
} // namespace VELKO::Shop
