#pragma once

#include "foundation/events/ActionData.h"
#include "foundation/vocabulary/EGameAction.h"
#include "rewards/balance/AchievementTaskModel.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
/// One counted goal, made from a task row. Setters with `isInit` restore saved state and raise nothing.
class ITaskItem
{
public:
    /// What the data of an action must be for it to count, if anything.
    using Param = std::variant<std::monostate, int, char16_t>;

    ITaskItem(TaskRowPtr achievement, const RewardModel& reward, EGameAction action);
    virtual ~ITaskItem() = default;

    const TaskRowPtr& Achievement() const { return _achievement; }
    /// Moves on to another row and keeps the count, which may complete the task at once.
    void SetAchievement(TaskRowPtr achievement);
    EAchievementTaskItem AchievementId() const;
    bool IsDailyTask() const;
    bool IsAchievementTask() const;
    int TargetCount() const { return _achievement ? _achievement->Count() : 0; }
    const std::string& RewardUID() const { return _rewardUID; }
    void SetReward(std::string rewardUID) { _rewardUID = std::move(rewardUID); }
    EGameAction Action() const { return _action; }
    ActionData ParamData() const;
    void SetParam(Param value) { _paramData = value; }
    virtual std::string GetName() const;

    int CurrentCount() const { return _currentCount; }
    void SetCount(int count, bool isInit);
    void IncCount(int count) { SetCount(_currentCount + count, false); }
    float CurrentProgress() const;
    bool IsComplete() const { return _isComplete; }
    void SetIsComplete(bool complete);
    bool IsWillComplete(int count) const { return _achievement && count >= _achievement->Count(); }
    /// False when it was complete already.
    bool ForceComplete();
    bool IsCollect() const { return _isCollect; }
    void SetCollect(bool collect, bool isInit);
    bool CanCollect() const { return _isComplete && !_isCollect; }
    /// The session in which it was completed.
    int SessionComplete() const { return _sessionComplete; }
    void SetSessionComplete(int session) { _sessionComplete = session; }

    void CheckAction(EGameAction action, const ActionData& data);

    Event<ITaskItem*> onComplete;
    Event<ITaskItem*> onClaim;

protected:
    virtual bool CanIncrement(EGameAction action, const ActionData& data) const;
    /// How much one action adds.
    virtual int CountOf(const ActionData&) const { return 1; }
    bool Matches(EGameAction action, const ActionData& data) const;

private:
    TaskRowPtr _achievement;
    std::string _rewardUID;
    Param _paramData;
    EGameAction _action;
    int _currentCount = 0;
    bool _isComplete = false;
    bool _isCollect = false;
    int _sessionComplete = 0;
};

using TaskPtr = std::shared_ptr<ITaskItem>;
using TaskList = std::vector<TaskPtr>;
} // namespace VELKO::Rewards
