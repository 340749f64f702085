/*
 * Links a rewarded video to a coin payment through a callback, which also plays the effects and
 * reports the reward.
 */
#include "board/hints/CoinsForVideo.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "board/effects/EffectsManager.h"
#include "foundation/events/GameEventsManager.h"
#include "monetization/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Board
{
using namespace App;

void ShowVideoForCoins(EAdsPlacement placement, int coins)
{
    // Captures by value, since the callback may run after the function's parameters are gone.
    const auto pay = [placement, coins](EAdsShownResult result)
    {
        // Any other result pays nothing and sends neither the event nor the analytics.
        if (result != EAdsShownResult::Shown)
            return;
        ApplicationController::PlayerDataManager()->ChangeCoinsCount(coins, true, true, ERewardsReason::GAME_HINT_ADS);
        // The particles are optional: without an EffectsManager the payment still goes through.
        if (const auto effects = EffectsManager::Instance())
            effects->Play(EEffect::COINS_3);
        SoundManager::PlaySound(ESound::wheel_manycoins);
        GameEventsManager::LogActionHandler(EGameAction::AddCoinsByHintReward);
        Services::AnalyticsController::TrackAdsRewardedForCoins(placement, coins);
    };
    Ads::AdsManager::ShowRewardedVideo(placement, pay);
}
} // namespace VELKO::Board
