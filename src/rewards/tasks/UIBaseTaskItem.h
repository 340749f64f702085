#pragma once

#include "rewards/tasks/ITaskItem.h"

namespace VELKO::Rewards
{
class ChestController;

/// The row of one task: its name, progress, chest and claim button.
class UIBaseTaskItem : public Component
{
public:
    void SetTaskItem(TaskPtr task);
    void UpdateTaskData(bool animated);
    /// For developers: raises the task's own action.
    void Increment();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetTaskButtonsStates(const ITaskItem& task);
    void SetTaskProgress(const ITaskItem& task);
    void SetTaskRewards(const ITaskItem& task, bool animated);
    void OnButtonClick();
    void ClaimAchievementReward(const TaskPtr& task);

    Ref<Text> _nameText;
    Ref<Button> _collectButton;
    Ref<Text> _collectButtonText;
    Ref<GameObject> _collectedPanel;
    Ref<Slider> _progressSlider;
    Ref<Image> _progressImage;
    Ref<Text> _progressText;
    Ref<ChestController> _chestController;
    TaskPtr _taskItem;
};

class UIDailyTaskItem : public UIBaseTaskItem
{
};

class UIAchievementTaskItem : public UIBaseTaskItem
{
};
} // namespace VELKO::Rewards
