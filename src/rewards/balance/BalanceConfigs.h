#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/BaseProjectConfigs.h"
#include "foundation/vocabulary/EClothesType.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Story
{
struct ClothesModel;
}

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
    std::vector<Story::ClothesModel> GetClothes(EClothesType type) const;
    int GetClothesCount() const;
    std::shared_ptr<RewardModel> GetReward(const std::string& /*text*/, bool /*byUID*/, bool /*onlyActives*/)
    {
        return nullptr;
    }
};
} // namespace VELKO::Rewards
