#pragma once

#include "foundation/singletons/AutoSingleton.h"
#include "rewards/tasks/ITaskItem.h"

namespace VELKO::Rewards
{
struct ITaskSaveModel;

VELKO_ENUM(EAchievementTaskType, std::uint8_t, NONE, DAILY_DEFAULT, DAILY_COUNT, ACHIEVEMENT_DEFAULT,
           ACHIEVEMENT_COUNT);

/// Keeps the daily tasks and the achievements, and counts the game's actions into them.
class AchievementsController : public AutoSingleton<AchievementsController>
{
public:
    static constexpr int CountDailyTasks = 6;

    static EGameAction GetTaskAction(const AchievementTaskModel& row);
    static EAchievementTaskType GetTaskType(const AchievementTaskModel& row);

    void Initialize();
    /// Asking switches the feature on, for good, once the player has come far enough.
    bool IsEnableAchievements();

    /// The screen sorts these in place.
    TaskList& GetDailyTasks() { return _dailyTasks; }
    TaskList& GetAchievementTasks() { return _achievementTasks; }
    bool HasReward() const { return CountRewards() > 0; }
    int CountRewards() const;

    // For developers.
    void ResetDailyTasks();
    void CompleteNextDailyTask();
    void ResetAchievementsTasks(bool createNew);
    void CompleteNextAchievementTask();
    void PrintProgress() const;

    /// In local time.
    DateTime ExpirationDailyTasksDate;
    /// When the daily tasks are renewed; never further ahead than a set of them lasts.
    DateTime DailyTasksExpiry();
    bool CompletedAllDaily = false;
    Event<ITaskItem*> onComplete;
    Event<ITaskItem*> onClaim;

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void LoadDailyTasks();
    void LoadAchievementsTasks();
    void SaveDailyTasks() const;
    void SaveAchievementsTasks() const;

    /// Without a reward one is drawn for the row. Null unless the row makes a task of class T.
    template <class T>
    TaskPtr CreateTask(const TaskRowPtr& row, RewardPtr reward = nullptr);
    template <class T>
    TaskList RestoreTasks(const std::vector<ITaskSaveModel>& saved);

    void CheckExpirationDailyTasks();
    void CreateNewDailyTasks();
    TaskList InitializeNewDailyTasks(int count);
    void CreateAchievementsTasks();
    /// Completes the achievements of event locations that were finished before the feature came on.
    void CheckAchievements();
    /// Points the combo tasks at the streak lengths whose messages the player sees.
    void PatchComboTasks();
    void CheckCompletedAllDaily();

    void OnHappenedActionHandler(EGameAction action, const ActionData& data);
    void OnTaskComplete(ITaskItem* task);
    void OnTaskCollect(ITaskItem* task);
    void OnClearData();

    TaskList _dailyTasks;
    TaskList _achievementTasks;
    bool _isEnableAchievements = false;
};
} // namespace VELKO::Rewards
