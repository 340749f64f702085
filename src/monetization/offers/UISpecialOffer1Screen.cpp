#include "monetization/offers/UISpecialOffer1Screen.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "monetization/shop/ShopDataConfigs.h"

namespace VELKO::Shop
{
using namespace App;

REGISTER_COMPONENT(UISpecialOffer1Screen);

DateTime UISpecialOffer1Screen::LastTime()
{
    if (_lastTime == DateTime::MinValue())
        _lastTime =
            PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::special_offer_1_last_time, {}, EPrefsScope::Global);
    return _lastTime;
}

void UISpecialOffer1Screen::SetLastTime(DateTime time)
{
    _lastTime = time;
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::special_offer_1_last_time, time, EPrefsScope::Global);
}

DateTime UISpecialOffer1Screen::ActiveTime()
{
    if (_activeTime != DateTime::MinValue())
        return _activeTime;
    if (PlayerPrefsManager::HasKey(EPlayerPrefsKey::special_offer_1_active_time, EPrefsScope::Global))
        _activeTime =
            PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::special_offer_1_active_time, {}, EPrefsScope::Global);
    else
        SetActiveTime(Clock::Now() - TimeSpan::FromHours(RemoteConfigValues::special_offer_1_interval()) -
                      TimeSpan::FromHours(RemoteConfigValues::special_offer_1_delay_interval()));
    return _activeTime;
}

void UISpecialOffer1Screen::SetActiveTime(DateTime time)
{
    _activeTime = time;
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::special_offer_1_active_time, time, EPrefsScope::Global);
}

DateTime UISpecialOffer1Screen::PauseTime()
{
    return ActiveTime().AddHours(RemoteConfigValues::special_offer_1_interval());
}

bool UISpecialOffer1Screen::IsActive()
{
    return ActiveTime() <= Clock::Now() && Clock::Now() <= PauseTime();
}

void UISpecialOffer1Screen::Activate()
{
    if (!PlayerPrefsManager::GetBool(EPlayerPrefsKey::give_first_coins, false, EPrefsScope::Global) || IsActive())
        return;
    SetLastTime(Clock::Now());
    SetActiveTime(Clock::Now());
}

bool UISpecialOffer1Screen::CheckShow()
{
    constexpr int DaysAway = 3;
    constexpr int LevelStarts = 2;
    const DateTime lastSession =
        PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::last_session_time, Clock::UtcNow(), EPrefsScope::Global);
    const bool wasAway = (Clock::Today() - Clock::ToLocal(lastSession).Date()).Days() >= DaysAway;
    if (wasAway)
    {
        _isArmed = true;
        _levelStartsLeft = LevelStarts;
    }
    return wasAway;
}

bool UISpecialOffer1Screen::ShowIfDue()
{
    const auto offer = Instance();
    if (!IsDue() || !offer)
        return false;
    _isArmed = false;
    offer->Show();
    return true;
}

void UISpecialOffer1Screen::Show(bool, bool)
{
    Show(ShopDataConfigs::ItemIdOf(RemoteConfigValues::special_offer_1_id(), EInAppPurchaseItem::special_offer_1));
}

void UISpecialOffer1Screen::Show(EInAppPurchaseItem itemId)
{
    if (IsResourcesWrapper())
        return Load()->Show(itemId);
    _itemId = itemId;
    UIBaseSpecialOfferScreen::Show(true, false);
}

void UISpecialOffer1Screen::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::LevelStart && _levelStartsLeft > 0)
        --_levelStartsLeft;
}

void UISpecialOffer1Screen::OnBeforeShow()
{
    // Shown by any way, the offer has had its showing for this return.
    _isArmed = false;
    Activate();
    UIBaseSpecialOfferScreen::OnBeforeShow();
}
} // namespace VELKO::Shop
