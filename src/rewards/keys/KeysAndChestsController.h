#pragma once

#include "foundation/singletons/AutoSingleton.h"
#include "rewards/tasks/ITaskItem.h"

namespace VELKO::Rewards
{
/// Every upgrade of a story location earns a key. The keys fill a chain of chests, which is kept a page at a time.
class KeysAndChestsController : public AutoSingleton<KeysAndChestsController>
{
public:
    static constexpr int CountCurrentTasks = 5;

    void Initialize(EAchievementType type);
    void ReInit();

    /// The keys not yet spent; -1 before Initialize.
    int CountKeys() const { return _countKeys; }
    void SetCountKeys(int count);
    void AddKeys(int count);
    const TaskList& CurrentTasks() const { return _currentTasks; }
    /// The uids of the opened chests.
    const std::vector<std::string>& TasksCompleted() const { return _tasksCompleted; }

    /// Books a chest as opened and spends its keys. This may turn the page.
    void OnTaskCollect(ITaskItem* task, bool save, bool sendEvent);
    void SaveTasksCompleted() const;

    Event<int> onChangeKeysCount;
    Event<ITaskItem*> onTaskComplete;
    Event<ITaskItem*> onTaskCollect;
    Event<> onTasksUpdate;

    void OnCreate() override;

private:
    /// The rows that have a reward, in the order of opening.
    std::vector<TaskRowPtr> GetChain() const;
    int GetCountKeys();
    /// Turns the upgrades of a game from before there were keys into opened chests and keys.
    int GetCompletedUpgrades();
    TaskList GetCurrentTasks();
    void GenerateCurrentTasks();
    void OnGameEventHandler(EGameAction action, const ActionData& data);

    int _countKeys = -1;
    EAchievementType _achievementType = EAchievementType::none;
    TaskList _currentTasks;
    std::vector<std::string> _tasksCompleted;
};
} // namespace VELKO::Rewards
