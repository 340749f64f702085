/*
 * Reads a task row from JSON, then derives the enums and the target from the texts, which must
 * therefore be read first. Unknown names become none.
 */
#include "rewards/balance/AchievementTaskModel.h"

#include "foundation/json/JsonMembers.h"

namespace VELKO::Rewards
{
void AchievementTaskModel::Describe(JsonMembers& json)
{
    json("uid", _uid);
    json("id", _achievementIdText);
    json("type", _typeText);
    json("group_id", _groupId);
    json("count", _countText);
    json("reward_id", _rewardId);
    json("active", _active);
    json("params", _params);
    json("condition_id", _conditionId);

    _achievementId = ParseEnum<EAchievementTaskItem>(_achievementIdText).value_or(EAchievementTaskItem::none);
    _type = ParseEnum<EAchievementType>(_typeText).value_or(EAchievementType::none);
    // An empty text gives -1 and "12" gives 12. Active() needs more than 0, so a row without a
    // target is never active.
    _count = _countText.empty() ? -1 : ParseInt(_countText).value_or(0);
}
} // namespace VELKO::Rewards
