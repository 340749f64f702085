#include "rewards/chests/ChestController.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(ChestController);

void ChestController::Initialize(EChestState state, const std::shared_ptr<RewardModel>&, bool)
{
    GetComponent<Image>()->SetSprite(state == EChestState::OPEN ? "icons/chest_open" : "icons/chest");
}
} // namespace VELKO::Rewards
