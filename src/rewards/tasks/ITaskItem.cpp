/*
 * Turns game actions into progress on one goal. CheckAction asks CanIncrement, adds CountOf to the
 * count, and SetCount derives completion from the count and the row's target. Completion and claim
 * are separate flags, and each raises its event only on the change from false to true. Derived
 * classes alter which actions count and how much they add.
 */
#include "rewards/tasks/ITaskItem.h"

#include "app/localization/LocalizationManager.h"

namespace VELKO::Rewards
{
namespace
{
// The result is what Matches compares with the action's data: for collect_n_3_combo, data of 3
// counts and 2 does not. The 0 of n_levels_no_mistake is a real value to match, while the default
// is an empty param that accepts whatever data comes.
ITaskItem::Param DefaultParam(EAchievementTaskItem kind)
{
    using enum EAchievementTaskItem;
    switch (kind)
    {
    case n_levels_no_mistake: return 0;
    case collect_n_2_combo: return 2;
    case collect_n_3_combo: return 3;
    case collect_n_4_combo: return 4;
    case location_complete_1001: return 1001;
    case location_complete_1002: return 1002;
    default: return {};
    }
}
} // namespace

// AchievementId() reads _achievement, so that field must stay declared before _paramData: members
// are initialized in order of declaration.
ITaskItem::ITaskItem(TaskRowPtr achievement, const RewardModel& reward, EGameAction action)
    : _achievement(std::move(achievement)), _rewardUID(reward.UID()), _paramData(DefaultParam(AchievementId())),
      _action(action)
{
}

void ITaskItem::SetAchievement(TaskRowPtr achievement)
{
    _achievement = std::move(achievement);
    // Cleared first so that onComplete can fire again for the new row. A count of 12 completes a
    // row of 10 at once but leaves a row of 25 open. The claim flag and the reward are not touched
    // here.
    _isComplete = false;
    SetIsComplete(IsWillComplete(_currentCount));
}

EAchievementTaskItem ITaskItem::AchievementId() const
{
    return _achievement ? _achievement->AchievementId() : EAchievementTaskItem::none;
}

bool ITaskItem::IsDailyTask() const
{
    return _achievement && _achievement->Type() == EAchievementType::daily;
}

bool ITaskItem::IsAchievementTask() const
{
    return _achievement && _achievement->Type() == EAchievementType::achievement;
}

ActionData ITaskItem::ParamData() const
{
    if (const int* number = std::get_if<int>(&_paramData))
        return *number;
    if (const char16_t* letter = std::get_if<char16_t>(&_paramData))
        return *letter;
    return {};
}

std::string ITaskItem::GetName() const
{
    const std::string text =
        App::LocalizationManager::GetLocalization(_achievement->AchievementIdText(), App::ELocalizationGroup::Tasks);
    return Plurals::Fill(text, "[COUNT]", TargetCount());
}

void ITaskItem::SetCount(int count, bool isInit)
{
    _currentCount = count;
    // Restoring writes the flag directly, so a task that was saved as complete does not raise
    // onComplete again.
    if (isInit)
        _isComplete = IsWillComplete(count);
    else
        SetIsComplete(IsWillComplete(count));
}

float ITaskItem::CurrentProgress() const
{
    // The floor of 1 avoids a division by zero when there is no row or its target is 0. A count of
    // 3 out of 4 gives 0.75.
    return _isComplete ? 1 : static_cast<float>(_currentCount) / static_cast<float>(std::max(TargetCount(), 1));
}

void ITaskItem::SetIsComplete(bool complete)
{
    // The new value is stored before listeners run, so they already see the task as complete.
    if (!std::exchange(_isComplete, complete) && complete)
        onComplete(this);
}

bool ITaskItem::ForceComplete()
{
    if (_isComplete)
        return false;
    SetCount(TargetCount(), false);
    return true;
}

void ITaskItem::SetCollect(bool collect, bool isInit)
{
    if (!std::exchange(_isCollect, collect) && collect && !isInit)
        onClaim(this);
}

void ITaskItem::CheckAction(EGameAction action, const ActionData& data)
{
    if (CanIncrement(action, data))
        IncCount(CountOf(data));
}

bool ITaskItem::CanIncrement(EGameAction action, const ActionData& data) const
{
    return !_isComplete && !_isCollect && Matches(action, data);
}

bool ITaskItem::Matches(EGameAction action, const ActionData& data) const
{
    if (action != _action)
        return false;
    if (const int* number = std::get_if<int>(&_paramData))
        return data.As<int>() == *number;
    if (const char16_t* letter = std::get_if<char16_t>(&_paramData))
        return data.As<char16_t>() == *letter;
    return true;
}
} // namespace VELKO::Rewards
