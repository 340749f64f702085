#pragma once

#include "engine/Engine.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
VELKO_ENUM(EChestState, std::uint8_t, CLOSE, IDLE, HIDE, OPEN);

class ChestController : public Component
{
public:
    void Initialize(EChestState state, const std::shared_ptr<RewardModel>& rewards, bool disableAnimator);
};
} // namespace VELKO::Rewards
