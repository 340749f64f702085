/*
 * Converts task lists to JSON text in the global preferences and back. Save first copies the live
 * tasks into the model, then writes the whole model under its own key. Load only returns the
 * stored values; turning them back into tasks is left to the caller.
 */
#include "rewards/tasks/TasksSaveModels.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/json/JsonExtensions.h"

namespace VELKO::Rewards
{
using namespace App;

namespace
{
template <class Model>
std::optional<Model> Read(EPlayerPrefsKey key)
{
    Model model;
    const bool isRead =
        JsonExtensions::TryDeserializeObject(PlayerPrefsManager::GetString(key, "", EPrefsScope::Global), model);
    // A failed read drops the model whole, so half-filled values never reach the caller.
    return isRead ? std::optional(std::move(model)) : std::nullopt;
}

template <class Model>
void Write(EPlayerPrefsKey key, const Model& model)
{
    // If serializing fails, nothing is written and the previously stored text stays.
    if (std::string text; JsonExtensions::TrySerializeObject(model, text))
        PlayerPrefsManager::SetString(key, text, EPrefsScope::Global);
}
} // namespace

void ITaskSaveModel::Describe(JsonMembers& json)
{
    // These names are the stored format: after a rename, existing saves would no longer supply the
    // field.
    json("achievement_uid", AchievementUID);
    json("reward_uid", RewardUID);
    json("count", Count);
    json("collect", IsCollect);
    json("session_complete", SessionComplete);
}

void BaseTasksSaveModel::SetTasks(const TaskList& tasks)
{
    Tasks.clear();
    // The values follow the field order of ITaskSaveModel, and each task must have a row.
    // Completion is not stored, because SetCount can derive it again from the count and the row.
    for (const TaskPtr& task : tasks)
        Tasks.push_back({task->Achievement()->UID(), task->RewardUID(), task->CurrentCount(), task->IsCollect(),
                         task->SessionComplete()});
}

void BaseTasksSaveModel::Describe(JsonMembers& json)
{
    json("tasks", Tasks);
}

std::optional<DailyTasksSaveModel> DailyTasksSaveModel::Load()
{
    return Read<DailyTasksSaveModel>(EPlayerPrefsKey::daily_tasks);
}

void DailyTasksSaveModel::Save(const TaskList& tasks)
{
    // Only the tasks are refreshed here, so ExpirationDate and CompletedAll must be set before the
    // call.
    SetTasks(tasks);
    Write(EPlayerPrefsKey::daily_tasks, *this);
}

void DailyTasksSaveModel::Describe(JsonMembers& json)
{
    // Describe is not virtual, so the shared members are added by this explicit call.
    BaseTasksSaveModel::Describe(json);
    json("expiration_date", ExpirationDate);
    json("completed_all", CompletedAll);
}

std::optional<AchievementTasksSaveModel> AchievementTasksSaveModel::Load()
{
    return Read<AchievementTasksSaveModel>(EPlayerPrefsKey::achievements_tasks);
}

void AchievementTasksSaveModel::Save(const TaskList& tasks)
{
    SetTasks(tasks);
    Write(EPlayerPrefsKey::achievements_tasks, *this);
}
} // namespace VELKO::Rewards
