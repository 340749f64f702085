#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Rewards
{

class ITaskItem;

/// Keeps the achievements and the daily tasks.
class AchievementsController : public AutoSingleton<AchievementsController>
{
public:
    void Initialize() {}
    bool IsEnableAchievements() const { return false; }
    bool HasReward() const;
    int CountRewards() const;

    Event<ITaskItem*> onClaim;
};

} // namespace VELKO::Rewards
