#pragma once

#include "rewards/balance/MTaskConditionItem.h"

namespace VELKO::Rewards
{
class AchievementTaskModel;
class ITaskItem;

/// Decides whether a task applies to this player. Whatever it does not understand applies.
struct TaskConditionController
{
    static bool IsValid(const ITaskItem& task);
    static bool IsValid(const AchievementTaskModel& row);
    static bool IsValid(const MTaskConditionItem& condition);
    static bool IsValid(const MTaskConditionItem& condition, std::string_view a, std::string_view b);
};
} // namespace VELKO::Rewards
