#pragma once

#include "rewards/granting/RewardModel.h"

namespace VELKO
{
class JsonValue;
}

namespace VELKO::Rewards
{
/// Reads reward rows, which have one column for each kind of item that they hold. It cannot write them.
struct RewardsConverter
{
    static std::vector<RewardPtr> ReadJson(JsonValue json);
};
} // namespace VELKO::Rewards
