/*
 * Filters tasks by the condition their row names, going from task to row to condition to a
 * comparison of two strings. A missing row, an empty condition id or an unknown condition lets the
 * task through.
 */
#include "rewards/tasks/TaskConditionController.h"

#include "app/localization/LocalizationManager.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/tasks/ITaskItem.h"

namespace VELKO::Rewards
{
bool TaskConditionController::IsValid(const ITaskItem& task)
{
    return !task.Achievement() || IsValid(*task.Achievement());
}

bool TaskConditionController::IsValid(const AchievementTaskModel& row)
{
    if (row.ConditionId().empty())
        return true;
    const MTaskConditionItem* condition = BalanceConfigs::Instance()->GetCondition(row.ConditionId());
    return !condition || IsValid(*condition);
}

bool TaskConditionController::IsValid(const MTaskConditionItem& condition)
{
    // Only LANGUAGE conditions are compared, using the enum name of the current language, so the
    // configured value must be spelled exactly like that name.
    return condition.Field != ETaskConditionField::LANGUAGE ||
           IsValid(condition, EnumName(App::LocalizationManager::CurrentLanguage()), condition.Value);
}

bool TaskConditionController::IsValid(const MTaskConditionItem& condition, std::string_view a, std::string_view b)
{
    return condition.Relation != ETaskConditionRelation::EQUALS || a == b;
}
} // namespace VELKO::Rewards
