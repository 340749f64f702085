#pragma once

#include "rewards/tasks/ITaskItem.h"

namespace VELKO::Rewards
{
/// One stored task.
struct ITaskSaveModel
{
    std::string AchievementUID;
    std::string RewardUID;
    int Count = 0;
    bool IsCollect = false;
    int SessionComplete = 0;

    void Describe(JsonMembers& json);
};

struct BaseTasksSaveModel
{
    std::vector<ITaskSaveModel> Tasks;

    void SetTasks(const TaskList& tasks);
    void Describe(JsonMembers& json);
};

struct DailyTasksSaveModel : BaseTasksSaveModel
{
    /// In local time.
    DateTime ExpirationDate;
    bool CompletedAll = false;

    /// Nothing when the stored text is absent or unreadable.
    static std::optional<DailyTasksSaveModel> Load();
    void Save(const TaskList& tasks);
    void Describe(JsonMembers& json);
};

struct AchievementTasksSaveModel : BaseTasksSaveModel
{
    /// Nothing when the stored text is absent or unreadable.
    static std::optional<AchievementTasksSaveModel> Load();
    void Save(const TaskList& tasks);
};
} // namespace VELKO::Rewards
