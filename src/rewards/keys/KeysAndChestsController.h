#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Rewards
{

VELKO_ENUM(EAchievementType, int, keys);

/// Counts the keys that open the story's chests.
class KeysAndChestsController : public AutoSingleton<KeysAndChestsController>
{
public:
    void Initialize(EAchievementType) {}
    std::vector<std::string> TasksCompleted() const { return {}; }
    static void AddKeys(int count);
};

} // namespace VELKO::Rewards
