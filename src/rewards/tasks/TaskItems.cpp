/*
 * Makes a daily task count a single letter, which is read from the JSON params of its row, used to
 * match actions and written into the displayed name.
 */
#include "rewards/tasks/TaskItems.h"

#include "foundation/json/JsonExtensions.h"

namespace VELKO::Rewards
{
void DailyLettersCollectTaskItem::Params::Describe(JsonMembers& json)
{
    json("letter", Letter);
}

// The params are read through Achievement() because the `achievement` argument has already been
// moved into the base.
DailyLettersCollectTaskItem::DailyLettersCollectTaskItem(TaskRowPtr achievement, const RewardModel& reward,
                                                         EGameAction action)
    : DailyTaskItem(std::move(achievement), reward, action),
      _params(JsonExtensions::SafeDeserializeObject<Params>(Achievement()->Params()))
{
    // Replaces the param that the base constructor chose from the achievement id.
    SetParam(_params.Letter);
}

std::string DailyLettersCollectTaskItem::GetName() const
{
    return Replace(DailyTaskItem::GetName(), "{[LETTER]}", ToUtf8(_params.Letter));
}
} // namespace VELKO::Rewards
