#pragma once

#include "foundation/vocabulary/ERewardsReason.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
/// Hands every reward to the part of the game that keeps its kind.
class RewardsController
{
public:
    /// `count` becomes 0 for a kind that nobody keeps.
    static bool AddReward(EInventoryItem kind, int& count, bool updateCoins, ERewardsReason reason);
    /// Returns what was granted or, without `applyReward`, what would be; nothing for a missing or empty bundle.
    static std::optional<RewardMap> AddReward(const RewardPtr& bundle, ERewardsReason reason, bool updateCoins,
                                              bool checkLow, bool applyReward = true);
    /// True when anything was granted.
    static bool AddRewards(const RewardMap& rewards, bool updateCoins, ERewardsReason reason);
    /// The low-coins rule: a rich player gets half of a chest's coins.
    static void CheckLow(RewardModel& bundle, EInventoryItem kind, int& count);
};
} // namespace VELKO::Rewards
