#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/ERewardsReason.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
class RewardsController
{
public:
    static void AddReward(const std::shared_ptr<RewardModel>& bundle, ERewardsReason reason, bool updateCoins, bool checkLow, bool applyReward);
};
} // namespace VELKO::Rewards
