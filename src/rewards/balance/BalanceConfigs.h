#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/BaseProjectConfigs.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
class BalanceConfigs : public Object
{
public:
    static Ref<BalanceConfigs> Instance()
    {
        static BalanceConfigs configs;
        return &configs;
    }
    std::shared_ptr<RewardModel> GetReward(const std::string& /*text*/, bool /*byUID*/, bool /*onlyActives*/)
    {
        return nullptr;
    }
};
} // namespace VELKO::Rewards
