#pragma once

#include "rewards/tasks/ITaskItem.h"

namespace VELKO::Rewards
{
/// Stops counting once it is complete.
class DailyTaskItem : public ITaskItem
{
public:
    using ITaskItem::ITaskItem;
};

/// Adds the number that comes with its action.
class DailyCountTaskItem : public DailyTaskItem
{
public:
    using DailyTaskItem::DailyTaskItem;

protected:
    int CountOf(const ActionData& data) const override { return data.As<int>().value_or(1); }
};

/// Counts the opened cells that hold the letter named in its row's params.
class DailyLettersCollectTaskItem : public DailyTaskItem
{
public:
    struct Params
    {
        char16_t Letter = 0;
        void Describe(JsonMembers& json);
    };

    DailyLettersCollectTaskItem(TaskRowPtr achievement, const RewardModel& reward, EGameAction action);
    bool HasLetter() const { return IsLetter(_params.Letter); }
    std::string GetName() const override;

private:
    Params _params;
};

/// Counts on after its completion and claim, since the count carries over to the achievement's next step.
class AchievementTaskItem : public ITaskItem
{
public:
    using ITaskItem::ITaskItem;

protected:
    bool CanIncrement(EGameAction action, const ActionData& data) const override { return Matches(action, data); }
};

/// Adds the number that comes with its action.
class AchievementCountTaskItem : public AchievementTaskItem
{
public:
    using AchievementTaskItem::AchievementTaskItem;

protected:
    int CountOf(const ActionData& data) const override { return data.As<int>().value_or(1); }
};

/// A chest that counts keys.
class KeysAndChestsTaskItem : public ITaskItem
{
public:
    using ITaskItem::ITaskItem;

protected:
    bool CanIncrement(EGameAction action, const ActionData& data) const override { return Matches(action, data); }
    int CountOf(const ActionData& data) const override { return data.As<int>().value_or(1); }
};
} // namespace VELKO::Rewards
