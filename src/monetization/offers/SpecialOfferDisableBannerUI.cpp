#include "monetization/offers/SpecialOfferDisableBannerUI.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "foundation/state/GameStateController.h"

namespace VELKO::Shop
{
using namespace App;

REGISTER_COMPONENT(SpecialOfferDisableBannerUI);

namespace
{
constexpr auto LevelsKey = EPlayerPrefsKey::offer_disable_banner_levels_completed_for_show;
constexpr auto InterstitialsKey = EPlayerPrefsKey::offer_disable_banner_inters_completed_for_show;

/// Starts a counter again when it has reached its threshold; a threshold of 0 or less is never reached.
bool TakeCounter(EPlayerPrefsKey key, int threshold)
{
    if (threshold <= 0 || PlayerPrefsManager::GetInt(key, 0, EPrefsScope::Global) < threshold)
        return false;
    PlayerPrefsManager::SetInt(key, 0, EPrefsScope::Global);
    return true;
}
} // namespace

bool SpecialOfferDisableBannerUI::NeedShow(std::string& reason)
{
    reason.clear();
    if (GameStateController::Instance()->InIapPopups)
        return false;

    if (TakeCounter(LevelsKey, RemoteConfigValues::offer_disable_banner_levels_completed_for_show()))
        reason = "frc_offer_disable_banner_levels_completed_for_show";
    else if (TakeCounter(InterstitialsKey, RemoteConfigValues::offer_disable_banner_inters_completed_for_show()))
        reason = "frc_offer_disable_banner_inters_completed_for_show";
    else if (RemoteConfigValues::offer_disable_banner_show_after_first_inter() && _interstitialCompleted > 0)
    {
        _interstitialCompleted = 0;
        reason = "frc_offer_disable_banner_show_after_first_inter";
    }
    else if (RemoteConfigValues::offer_disable_banner_delay_time_for_show() > 0 && _interShowTime &&
             *_interShowTime <= Clock::Now())
    {
        _interShowTime.reset();
        reason = "frc_offer_disable_banner_delay_time_for_show";
    }
    return !reason.empty();
}

void SpecialOfferDisableBannerUI::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::SessionStart || action == EGameAction::ClearData)
    {
        _interShowTime.reset();
        _interstitialCompleted = 0;
    }
    else if (action == EGameAction::LevelRewarded)
        PlayerPrefsManager::IncInt(LevelsKey, 1, EPrefsScope::Global);
    else if (action == EGameAction::Ads_Interstitial_Shown)
    {
        _interShowTime = Clock::Now().AddMinutes(RemoteConfigValues::offer_disable_banner_delay_time_for_show());
        ++_interstitialCompleted;
        PlayerPrefsManager::IncInt(InterstitialsKey, 1, EPrefsScope::Global);
    }
}
} // namespace VELKO::Shop
