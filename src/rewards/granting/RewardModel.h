#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO::Rewards
{
/// A bundle of rewards.
class RewardModel
{
public:
    std::string uid;

    bool HaveInvemntoryItem(EInventoryItem kind) const;
    int GetRewardCount(EInventoryItem kind) const;
};
} // namespace VELKO::Rewards
