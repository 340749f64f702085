#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/ERewardsReason.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
class UIChestOpenScreen : public Screens::IResourcesPopupScreen<UIChestOpenScreen>
{
public:
    using IResourcesPopupScreen::Show;
    void Show(const std::shared_ptr<RewardModel>& rewardModel, ERewardsReason rewardsReason, bool animated = true,
              bool force = false);
    void OnChestOpen(Action callback);
    void OnOpenFinish(Action callback);
};
} // namespace VELKO::Rewards
