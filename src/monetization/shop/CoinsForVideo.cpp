/*
 * Holds the steps of trading a rewarded video for coins: whether an ad is ready, the text of the
 * reward, the cooldown, the payment and the error message. StartCooldown stores a time and
 * CooldownEnd reads it back. Pay neither checks nor starts the cooldown, so the caller has to
 * bring the steps together.
 */
#include "monetization/shop/CoinsForVideo.h"

#include "app/localization/GameStrings.h"
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "board/effects/EffectsManager.h"
#include "foundation/timers/StoredTime.h"
#include "monetization/ads/AdsManager.h"
#include "screens/messages/UIMessagesScreen.h"

namespace VELKO::Shop
{
using namespace App;

bool CoinsForVideo::IsReady()
{
    return Ads::AdsManager::IsReadyRewardedAd(Placement);
}

std::string CoinsForVideo::RewardText()
{
    // The same configured number that Pay adds, so that the label and the payment agree.
    return fmt::format("+{}", RemoteConfigValues::coins_for_shop_ads());
}

void CoinsForVideo::StartCooldown()
{
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::ads_rewarded_show_time_shop_hint, Clock::Now(),
                                    EPrefsScope::Global);
}

std::optional<DateTime> CoinsForVideo::CooldownEnd()
{
    constexpr auto LastVideoKey = EPlayerPrefsKey::ads_rewarded_show_time_shop_hint;
    const int seconds = RemoteConfigValues::ads_rewarded_timer_shop_hint();
    // Zero or a negative number switches the cooldown off.
    if (seconds <= 0)
        return std::nullopt;
    const DateTime now = Clock::Now();
    DateTime shown = PlayerPrefsManager::GetDateTime(LastVideoKey, {}, EPrefsScope::Global);
    // Read as over, a video that a clock put back has left ahead would pay again at once.
    if (StoredTime::IsAhead(shown, now, "ads_rewarded_show_time_shop_hint"))
        PlayerPrefsManager::SetDateTime(LastVideoKey, shown = now, EPrefsScope::Global);
    // With 300 seconds and a video at 12:00:00, the end is 12:05:00. It is returned until then,
    // and at 12:05:00 exactly there is no cooldown any more.
    const DateTime end = shown.AddSeconds(seconds);
    return end > now ? std::optional(end) : std::nullopt;
}

void CoinsForVideo::Pay()
{
    ApplicationController::PlayerDataManager()->ChangeCoinsCount(RemoteConfigValues::coins_for_shop_ads(), true, true,
                                                                 ERewardsReason::APP_SHOP_ADS);
    // The coins are already paid here, so a missing effects manager costs only the animation.
    if (const auto effects = Board::EffectsManager::Instance())
        effects->Play(Board::EEffect::COINS_3);
    SoundManager::PlaySound(ESound::wheel_manycoins);
}

void CoinsForVideo::ShowError()
{
    // Without a messages screen the error passes silently.
    if (const auto messages = Screens::UIMessagesScreen::Instance())
        messages->ShowMessage(GameStrings::GetLocalizedMessageText(EMessageType::AdsError));
}
} // namespace VELKO::Shop
