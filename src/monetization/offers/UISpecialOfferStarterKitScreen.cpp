/*
 * Runs a limited offer from a single stored time, that of its last activation. Two spans are
 * measured from it: AlarmTime adds the window in which the kit is active, and CanShow adds the
 * interval before it may be offered again. NeedShow adds the test for low coins, and Activate
 * moves the stored time to now, which starts both spans afresh. The time is read from the
 * preferences once and then kept in a static field, which cleared data must reset.
 */
#include "monetization/offers/UISpecialOfferStarterKitScreen.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/state/GameStateController.h"
#include "foundation/timers/BaseUITimerText.h"
#include "foundation/timers/StoredTime.h"
#include "monetization/shop/ShopDataConfigs.h"

namespace VELKO::Shop
{
using namespace App;

REGISTER_COMPONENT(UISpecialOfferStarterKitScreen);

namespace
{
constexpr auto LastTimeKey = EPlayerPrefsKey::special_offer_starter_kit_last_time;

TimeSpan Interval()
{
    return TimeSpan::FromHours(RemoteConfigValues::special_offer_starter_kit_interval());
}
} // namespace

DateTime UISpecialOfferStarterKitScreen::LastTime()
{
    // MinValue means that nothing has been read yet, so the preferences are asked only until a
    // time is known.
    if (_lastTime != DateTime::MinValue())
        return _lastTime;
    // With nothing stored, a time one whole interval back is saved. The wait in CanShow is then
    // already over for a new player, instead of starting at the first question.
    if (PlayerPrefsManager::HasKey(LastTimeKey, EPrefsScope::Global))
        _lastTime = PlayerPrefsManager::GetDateTime(LastTimeKey, {}, EPrefsScope::Global);
    else
        SetLastTime(Clock::Now() - Interval());
    return _lastTime;
}

void UISpecialOfferStarterKitScreen::SetLastTime(DateTime time)
{
    _lastTime = time;
    PlayerPrefsManager::SetDateTime(LastTimeKey, time, EPrefsScope::Global);
}

DateTime UISpecialOfferStarterKitScreen::AlarmTime()
{
    return StoredTime::EndFrom(LastTime(), TimeSpan::FromHours(RemoteConfigValues::special_offer_starter_kit_time()),
                               Clock::Now(), "special_offer_starter_kit_last_time");
}

// The interval runs from the start of the last window, not from its end. With a window of 2 hours
// and an interval of 24, the kit may return 22 hours after the window closed.
bool UISpecialOfferStarterKitScreen::CanShow()
{
    const DateTime now = Clock::Now();
    return !GameStateController::Instance()->InIapPopups &&
           StoredTime::EndFrom(LastTime(), Interval(), now, "special_offer_starter_kit_last_time") <= now;
}

bool UISpecialOfferStarterKitScreen::NeedShow()
{
    auto* player = ApplicationController::PlayerDataManager();
    return CanShow() && player && player->CoinsCount() < RemoteConfigValues::special_offer_starter_kit_min_coins();
}

void UISpecialOfferStarterKitScreen::Activate()
{
    // A running window is left alone, so a second call can't prolong it. The interval and the
    // coins are not tested here; callers ask NeedShow for that.
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::give_first_coins, false, EPrefsScope::Global) && !IsActive())
        SetLastTime(Clock::Now());
}

void UISpecialOfferStarterKitScreen::Show(bool animated, bool force)
{
    Show(ShopDataConfigs::ItemIdOf(RemoteConfigValues::special_offer_starter_kit_id(),
                                   EInAppPurchaseItem::special_offer_starter_kit),
         animated, force);
}

void UISpecialOfferStarterKitScreen::Show(EInAppPurchaseItem itemId, bool animated, bool force)
{
    // A wrapper only loads the real screen and hands the call on, so the item is stored in the
    // screen that is shown.
    if (IsResourcesWrapper())
        return Load()->Show(itemId, animated, force);
    _itemId = itemId;
    UIBaseSpecialOfferScreen::Show(animated, force);
}

void UISpecialOfferStarterKitScreen::BindScreen(Fields& fields)
{
    UIBaseSpecialOfferScreen::BindScreen(fields);
    fields.Required("timerText", _timerText);
    fields.Optional("timerPanel", _timerPanel);
}

void UISpecialOfferStarterKitScreen::OnBeforeShow()
{
    // A kit that is not active, as when it is opened without an activation, has no window to count down.
    const auto setPanel = [panel = _timerPanel](bool visible)
    {
        if (panel)
            panel->SetActive(visible);
    };
    // The panel is turned on before the timer starts, because the end of the timer turns it off.
    // In the other order, a time that is already up could leave the panel visible.
    setPanel(true);
    _timerText->StartTimer(AlarmTime(), false, [setPanel] { setPanel(false); });
    UIBaseSpecialOfferScreen::OnBeforeShow();
}

void UISpecialOfferStarterKitScreen::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // Without this, the old time would outlive the cleared preferences, since LastTime prefers the
    // field to the store.
    if (action == EGameAction::ClearData)
        _lastTime = DateTime::MinValue();
}
} // namespace VELKO::Shop
