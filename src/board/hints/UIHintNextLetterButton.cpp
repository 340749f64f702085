/*
 * Runs the next-letter hint button, whose price, icon and timers depend on coins, a timed discount
 * and a video cooldown. CheckPriceAndAvailable is the central refresh: it settles the discount,
 * then chooses between hint and video, then writes the price. Changes of coins, loaded ads and
 * stored keys lead back to it. Discount seconds are banked in the preferences and become a start
 * and an end time once spent, so a run outlasts the button itself. The enabled state of the help
 * icon doubles as the flag for whether a video is on offer.
 */
#include "board/hints/UIHintNextLetterButton.h"

#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "board/bonuses/UITempBoosterItem.h"
#include "board/hints/HintLevels.h"
#include "board/inventory/InventoryController.h"
#include "foundation/timers/StoredTime.h"
#include "foundation/timers/UITimerText.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/shop/CoinsForVideo.h"
#include "screens/messages/UIMessagesScreen.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Board
{
using namespace App;

REGISTER_COMPONENT(UIHintNextLetterButton);

namespace
{
constexpr auto Global = EPrefsScope::Global;
constexpr auto LastVideoKey = EPlayerPrefsKey::ads_rewarded_show_time_shop_hint;
constexpr auto DiscountSecondsKey = EPlayerPrefsKey::hint_next_letter_discount_seconds;
constexpr auto DiscountStartKey = EPlayerPrefsKey::hint_next_letter_discount_start_time;
constexpr auto DiscountEndKey = EPlayerPrefsKey::hint_next_letter_discount_time;

DateTime Stored(EPlayerPrefsKey key)
{
    // A missing time reads as MinValue, which lies before the present and so counts as long over.
    return PlayerPrefsManager::GetDateTime(key, DateTime::MinValue(), Global);
}

int BankedDiscountSeconds()
{
    return PlayerPrefsManager::GetInt(DiscountSecondsKey, 0, Global);
}

/// Stores and gives the end of a discount that the banked seconds prolong from `from`.
DateTime SpendBankedSeconds(DateTime from)
{
    // The seconds are read before their key is deleted, so they count once. From 12:00 with 600
    // banked the end is 12:10; with nothing banked it is `from` itself.
    const DateTime end = from.AddSeconds(BankedDiscountSeconds());
    PlayerPrefsManager::DeleteKey(DiscountSecondsKey, Global, false);
    PlayerPrefsManager::SetDateTime(DiscountEndKey, end, Global);
    return end;
}

void StopHintDiscount()
{
    PlayerPrefsManager::DeleteKey(DiscountStartKey, Global, false);
    PlayerPrefsManager::DeleteKey(DiscountEndKey, Global);
}
} // namespace

bool UIHintNextLetterButton::ClickedOnce()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::hint_clicked_once, false, Global);
}

void UIHintNextLetterButton::SetClickedOnce(bool clicked)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::hint_clicked_once, clicked, Global);
}

bool UIHintNextLetterButton::UsedForceTutorial()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::hint_use_force_tutorial, false, Global);
}

void UIHintNextLetterButton::SetUsedForceTutorial(bool used)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::hint_use_force_tutorial, used, Global);
}

int UIHintNextLetterButton::GetCoinsPrice() const
{
    const int price = UIHintWithPriceButton::GetCoinsPrice();
    // A factor of 0 stands for no discount. At 0.7 a price of 50 becomes 35, and a price of 0
    // stays 0.
    const bool isDiscounted = price > 0 && _discountValue > 0 && _discountValue < 1;
    // A price rounded down to nothing would be a change of no coins, which is refused, so the hint could not be had.
    return isDiscounted ? std::max(RoundToInt(static_cast<float>(price) * _discountValue), 1) : price;
}

void UIHintNextLetterButton::CheckInteractive()
{
    SetInteractable(_tempBoosterItem->CheckInteractive());
    CheckPriceAndAvailable();
}

void UIHintNextLetterButton::ResetStatus(const Levels::LevelItem* level)
{
    // The kind must be set before the base class runs, because visibility and price are looked up
    // by it.
    _inventoryItem = HintLevels::IsSpecial(level) ? EInventoryItem::LETTER_NEXT_SPECIAL : EInventoryItem::LETTER_NEXT;
    UIHintWithPriceButton::ResetStatus(level);
    CheckPriceAndAvailable();
}

void UIHintNextLetterButton::OnButtonClick()
{
    const Action press = Guarded(this, [this] { UIHintButton::OnButtonClick(); });
    // While seconds are banked, a tap starts the discount and does not use the hint; the next tap
    // can then buy at the lower price.
    if (BankedDiscountSeconds() > 0)
        StartHintDiscount();
    else if (!UsedForceTutorial() && BeginTutorial(ETutorialStep::FirstHint))
        Story::NarrativeController::ShowHintLetterNext(press);
    else
        press();
}

void UIHintNextLetterButton::OnGameActionHandler(EGameAction action, const ActionData& data)
{
    UIHintWithPriceButton::OnGameActionHandler(action, data);
    if (action == EGameAction::Hint_LetterNext)
        SetClickedOnce(true);
    else if (action == EGameAction::ChangeCoins)
        CheckPriceAndAvailable();
}

void UIHintNextLetterButton::OnChangeBonusStatus(bool state)
{
    constexpr float fadeTime = 0.25f;
    SetInteractable(!state);
    _buttonAnimator->SetEnabled(!state);
    FadeFace(state, fadeTime);
}

void UIHintNextLetterButton::OnChangePlayerPrefsKey(EPlayerPrefsKey key, const PlayerPrefsManager::Value& value)
{
    // Only a change that carries a number is acted on; others on this key, such as one without an
    // int, are passed over.
    if (key == DiscountSecondsKey && std::holds_alternative<int>(value))
        CheckCanStartHintDiscount(true);
    else if (key == LastVideoKey)
        CheckPriceAndAvailable();
}

void UIHintNextLetterButton::CheckPriceAndAvailable()
{
    // The discount comes first because it sets the factor that GetCoinsPrice reads below. Passing
    // false keeps the two methods from calling each other without end.
    CheckCanStartHintDiscount(false);
    const bool offersVideo = CanShowAdsForHint() &&
                             Ads::AdsManager::IsReadyRewardedAd(EAdsPlacement::rewarded_hint_coins) &&
                             ApplicationController::PlayerDataManager()->CoinsCount() < GetCoinsPrice();
    // CanShowRewardForCoins reads this icon, so it must be set before CheckCoinsPrice, which picks
    // the label by it. With 40 coins and a price cut from 50 to 35, the icon stays on and the hint
    // can be bought.
    _helpIcon->SetEnabled(!offersVideo);
    CanvasGroupAdvancedMethods::SetState(_adsIconCanvasGroup, offersVideo, false);
    CheckCoinsPrice();
}

void UIHintNextLetterButton::SetCoinsPrice(int price)
{
    if (!CanShowRewardForCoins())
    {
        UIHintWithPriceButton::SetCoinsPrice(price);
        return StopAdsTimer();
    }
    CheckAdsTimer();
    // The paid label floats up only after coins were spent, so it keeps telling what they cost.
    SetPriceTexts(fmt::format("+{}", InventoryController::GetCoinsPriceForAds(_inventoryItem)),
                  fmt::format("-{}", price));
}

bool UIHintNextLetterButton::CanShowAdsForHint() const
{
    return InventoryController::GetCoinsPriceForAds(_inventoryItem) > 0;
}

void UIHintNextLetterButton::OnPlayAdsClick()
{
    if (!_waitAdsTimer)
    {
        PlayerPrefsManager::SetDateTime(LastVideoKey, Clock::Now(), Global);
        return UIHintButton::OnPlayAdsClick();
    }
    // Taps during the cooldown alternate: the first shows the time left, the second opens the
    // shop, the third shows the time again. The flag is not reset when a cooldown ends, so the
    // turn carries over to the next one.
    if (std::exchange(_canOpenShop, !_canOpenShop))
        return OnOpenShopClick();
    const std::string text = LocalizationManager::GetLocalization(ELocalizationItem::Message_AdsRewarded_Timer);
    Screens::UIMessagesScreen::Instance()->ShowMessage(Format(text, _adsTimerText->GetTimeString()));
}

void UIHintNextLetterButton::OnAdsLoadedHandler(EAdsType type)
{
    // During the cooldown a loaded video changes nothing on the button, so the refresh is left
    // out.
    if (type == EAdsType::REWARDED_VIDEO && !_waitAdsTimer)
        CheckPriceAndAvailable();
}

void UIHintNextLetterButton::CheckAdsTimer()
{
    // The display returns to the price first, so when no cooldown is left the early return below
    // already leaves the right state. The timer calls this method again when it ends, which either
    // clears the wait or starts a new one.
    StopAdsTimer();
    // The shop's video shares this cooldown, so both read it in one place.
    const auto end = Shop::CoinsForVideo::CooldownEnd();
    if (!end)
        return;
    SetWaitAdsTimer(true);
    _adsTimerText->StartTimer(*end, false, [this] { CheckAdsTimer(); });
}

void UIHintNextLetterButton::SetWaitAdsTimer(bool waiting)
{
    _waitAdsTimer = waiting;
    _coinsPricePanel->SetActive(!waiting);
    _adsTimerObject->SetActive(waiting);
}

void UIHintNextLetterButton::StopAdsTimer()
{
    SetWaitAdsTimer(false);
    _adsTimerText->StopTimer();
}

void UIHintNextLetterButton::CheckCanStartHintDiscount(bool resetPrices)
{
    const bool hasBanked = BankedDiscountSeconds() > 0;
    const DateTime now = Clock::Now();
    DateTime start = Stored(DiscountStartKey);
    // If both times are missing, the run length passed below is zero. For a run from 12:00 to
    // 12:10 with the clock put back to 11:00, the new times are 11:00 and 11:10; `start` is
    // changed in the callback too, as the slider needs it.
    const DateTime stored = Stored(DiscountEndKey);
    // A run that a clock put back has left ahead runs its whole length from now.
    const DateTime end = StoredTime::End(stored, now + (stored - start), "hint_next_letter_discount_time",
                                         [&start, now](DateTime latest)
                                         {
                                             PlayerPrefsManager::SetDateTime(DiscountStartKey, start = now, Global);
                                             PlayerPrefsManager::SetDateTime(DiscountEndKey, latest, Global);
                                         });
    // Seconds banked during a run are added at once, without a tap. With 4 minutes left and 600
    // seconds banked, 14 minutes remain. The start is kept, so if 6 minutes have passed the slider
    // stands at 14 of 20, or 0.7.
    if (end > now)
        CheckHintDiscount(start, hasBanked ? SpendBankedSeconds(end) : end);
    else
    {
        StopHintDiscount();
        StopDiscountDisplay();
        // With no run, the discount object serves as an offer: it shows the percentage and a full
        // slider if seconds are banked, and is hidden otherwise.
        _discountObject->SetActive(hasBanked);
        _discountText->Owner()->SetActive(hasBanked);
        _discountProgressSlider->SetValue(1);
    }
    if (resetPrices)
        CheckPriceAndAvailable();
}

void UIHintNextLetterButton::StartHintDiscount()
{
    const DateTime now = Clock::Now();
    // If a run is still going, the banked seconds are added to its end and not to the present, so
    // no remaining time is lost.
    SpendBankedSeconds(std::max(Stored(DiscountEndKey), now));
    PlayerPrefsManager::SetDateTime(DiscountStartKey, now, Global);
    CheckCanStartHintDiscount(true);
}

void UIHintNextLetterButton::CheckHintDiscount(DateTime start, DateTime end)
{
    // This also zeroes the factor, so it must come before the new one is set. A configured
    // discount of 30 gives 0.7.
    StopDiscountDisplay();
    _discountValue = 1 - static_cast<float>(RemoteConfigValues::hint_letter_next_discount()) / 100;
    _discountText->Owner()->SetActive(false);
    _discountObject->SetActive(true);
    _discountTask = StartTask(DrainDiscountSlider(static_cast<float>((end - Clock::Now()).TotalSeconds()),
                                                  static_cast<float>((end - start).TotalSeconds())));
    // When the time is up, the check finds the end passed, clears the stored times and brings back
    // the full price.
    _discountTimerText->StartTimer(end, false, [this] { CheckCanStartHintDiscount(true); });
}

void UIHintNextLetterButton::StopDiscountDisplay()
{
    _discountValue = 0;
    _discountTimerText->StopTimer();
    _discountTask.Stop();
}

Task UIHintNextLetterButton::DrainDiscountSlider(float remaining, float total)
{
    constexpr float step = 0.25f;
    // The task counts down by its own steps and does not read the clock; the timer text decides
    // when the discount ends. The test on `total` also rules out a division by zero.
    for (; remaining > 0 && total > 0; remaining -= step)
    {
        _discountProgressSlider->SetValue(remaining / total);
        co_await WaitForSeconds(step);
    }
}

void UIHintNextLetterButton::Bind(Fields& fields)
{
    UIHintWithPriceButton::Bind(fields);
    fields.Required("helpIcon", _helpIcon);
    fields.Required("adsIcon", _adsIconCanvasGroup);
    fields.Required("coinsPricePanel", _coinsPricePanel);
    fields.Required("tempBoosterItem", _tempBoosterItem);
    fields.Required("adsTimer", _adsTimerObject);
    fields.Required("adsTimerText", _adsTimerText);
    fields.Required("discount", _discountObject);
    fields.Required("discountText", _discountText);
    fields.Required("discountTimerText", _discountTimerText);
    fields.Required("discountProgressSlider", _discountProgressSlider);
}

void UIHintNextLetterButton::OnCreate()
{
    UIHintWithPriceButton::OnCreate();
    _discountText->SetText(fmt::format("-{}%", RemoteConfigValues::hint_letter_next_discount()));
    _tempBoosterItem->onChangeStatus.Add(this, &UIHintNextLetterButton::OnChangeBonusStatus);
    Ads::AdsManager::onAdLoaded.Add(this, &UIHintNextLetterButton::OnAdsLoadedHandler);
    PlayerPrefsManager::onChangeValue.Add(this, &UIHintNextLetterButton::OnChangePlayerPrefsKey);
}
} // namespace VELKO::Board
