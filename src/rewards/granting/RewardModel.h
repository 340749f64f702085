#pragma once

#include "engine/Engine.h"

namespace VELKO::Rewards
{
/// A bundle of rewards.
class RewardModel
{
public:
    std::string uid;
};
} // namespace VELKO::Rewards
