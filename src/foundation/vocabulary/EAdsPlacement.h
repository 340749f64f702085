#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// Where an ad is asked for; the name goes to analytics.
VELKO_ENUM(EAdsPlacement, int, default_, interstitial_default, interstitial_level_end, interstitial_swipe_to_game,
           interstitial_close_book = 5, interstitial_level_start, interstitial_solved_words, interstitial_shuffle,
           interstitial_from_min, interstitial_open_achiev = 100, interstitial_open_extra, interstitial_booster_use,
           interstitial_sticker_select, rewarded_video_default = 11, rewarded_video_store_coins,
           rewarded_video_daily_spin, rewarded_x2coins_levelend, rewarded_clothes_select, rewarded_hint_coins,
           rewarded_fix_daily7, rewarded_chest_double, rewarded_sticker_select, Banner_bot_test);
} // namespace VELKO
