#pragma once

#include "engine/core/DateTime.h"
#include "foundation/vocabulary/EAdsPlacement.h"

namespace VELKO::Shop
{
/// What the shop's video buttons and the offer after the shop have in common.
struct CoinsForVideo
{
    static constexpr EAdsPlacement Placement = EAdsPlacement::rewarded_video_store_coins;

    static bool IsReady();
    /// Such as "+30".
    static std::string RewardText();
    /// The cooldown is shared with the hint's video button and starts at the request.
    static void StartCooldown();
    /// In local time; nothing when no cooldown is running.
    static std::optional<DateTime> CooldownEnd();
    static void Pay();
    static void ShowError();
};
} // namespace VELKO::Shop
