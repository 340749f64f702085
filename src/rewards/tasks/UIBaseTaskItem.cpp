/*
 * Shows one task as a row and carries out its claim. UpdateTaskData redraws everything from the
 * task, so the row keeps no progress of its own. A click marks the task as claimed first and opens
 * the chest popup afterwards; the popup's callbacks then update the chest and finally redraw the
 * row.
 */
#include "rewards/tasks/UIBaseTaskItem.h"

#include "foundation/events/GameEventsManager.h"
#include "foundation/ui/ButtonFeedback.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(UIBaseTaskItem);
REGISTER_COMPONENT(UIDailyTaskItem);
REGISTER_COMPONENT(UIAchievementTaskItem);

void UIBaseTaskItem::SetTaskItem(TaskPtr task)
{
    _taskItem = std::move(task);
    UpdateTaskData(false);
}

void UIBaseTaskItem::UpdateTaskData(bool animated)
{
    // A row without a task hides itself.
    if (!_taskItem)
        return Owner()->SetActive(false);
    _nameText->SetText(_taskItem->GetName());
    SetTaskButtonsStates(*_taskItem);
    SetTaskProgress(*_taskItem);
    SetTaskRewards(*_taskItem, animated);
}

void UIBaseTaskItem::Increment()
{
    // Sending the task's own param makes the action pass its Matches check.
    if (_taskItem)
        GameEventsManager::LogActionHandler(_taskItem->Action(), _taskItem->ParamData());
    UpdateTaskData(false);
}

void UIBaseTaskItem::Bind(Fields& fields)
{
    fields.Required("nameText", _nameText);
    fields.Required("collectButton", _collectButton);
    fields.Required("collectButtonText", _collectButtonText);
    fields.Required("collectedPanel", _collectedPanel);
    fields.Optional("progressSlider", _progressSlider);
    fields.Optional("progressImage", _progressImage);
    fields.Required("progressText", _progressText);
    fields.Required("chestController", _chestController);
}

void UIBaseTaskItem::OnCreate()
{
    _collectButton->onClick.Add(this, &UIBaseTaskItem::OnButtonClick);
}

void UIBaseTaskItem::SetTaskButtonsStates(const ITaskItem& task)
{
    // The button is visible until the claim but can be pressed only once the task is complete.
    _collectButton->SetInteractable(task.IsComplete());
    _collectButtonText->SetEnabled(task.IsComplete());
    _collectButton->Owner()->SetActive(!task.IsCollect());
    _collectedPanel->SetActive(task.IsCollect());
}

void UIBaseTaskItem::SetTaskProgress(const ITaskItem& task)
{
    _progressText->SetText(fmt::format("{0}/{1}", task.CurrentCount(), task.TargetCount()));
    _progressText->SetEnabled(!task.IsComplete());
    // The slider and the image are optional in the template, so either may be missing.
    if (_progressSlider)
        _progressSlider->SetValue(task.CurrentProgress());
    if (_progressImage)
        _progressImage->SetEnabled(task.CurrentProgress() > 0);
}

void UIBaseTaskItem::SetTaskRewards(const ITaskItem& task, bool animated)
{
    const RewardPtr reward = BalanceConfigs::Instance()->GetReward(task.RewardUID(), true, false);
    // Without animation the chest is set outright to match the claim flag. With animation only an
    // unclaimed task gets a new chest, and a claimed one keeps the chest as it stands.
    if (!animated)
        _chestController->Initialize(task.IsCollect() ? EChestState::OPEN : EChestState::CLOSE, reward, true);
    else if (!task.IsCollect())
        _chestController->ChangeChest(reward, false);
}

void UIBaseTaskItem::OnButtonClick()
{
    // CanCollect turns down a task that is incomplete or already claimed, so a repeated click pays
    // nothing twice.
    if (!_taskItem || !_taskItem->CanCollect())
        return;
    ButtonFeedback::Light(EScreenId::Achievements, EButtonId::ClaimReward);
    ClaimAchievementReward(_taskItem);
}

void UIBaseTaskItem::ClaimAchievementReward(const TaskPtr& task)
{
    RewardPtr reward = BalanceConfigs::Instance()->GetReward(task->RewardUID(), true, false);
    // The reward assigned to the task comes first; if it is missing or has no items, one is looked
    // up from the row instead.
    if (!reward || reward->RewardItems.empty())
        reward = BalanceConfigs::Instance()->GetReward(*task->Achievement(), true);
    // Leaves before anything has changed, so the task can still be claimed later.
    if (!reward)
        return Log::Error("UIBaseTaskItem -> ClaimAchievementReward -> no reward for '{}'", task->Achievement()->UID());

    // The row switches to its claimed look before SetCollect, because that call runs the onClaim
    // listeners at once.
    _collectButton->Owner()->SetActive(false);
    _collectButton->SetInteractable(false);
    _collectedPanel->SetActive(true);
    task->SetCollect(true, false);

    const auto popup = UIChestOpenScreen::Instance()->Load();
    popup->Show(reward, task->IsAchievementTask() ? ERewardsReason::GAME_ACHIEVEMENT : ERewardsReason::GAME_DAILY_TASK);
    // The task and the reward are captured by value. `task` refers to the row's own _taskItem,
    // which SetTaskItem may replace before the chest is opened.
    popup->OnChestOpen(Guarded(this,
                               [this, task, reward]
                               {
                                   // Only a daily task's chest is set to open at this point; for
                                   // other tasks the chest waits for the redraw at the end.
                                   if (task->IsDailyTask())
                                       _chestController->Initialize(EChestState::OPEN, reward, true);
                                   Services::AnalyticsController::TrackChestOpening(EScreenId::Achievements,
                                                                                    reward->UID());
                               }));
    // By now the task may stand on a new, unclaimed step, in which case the redraw changes the
    // chest to that step's reward.
    popup->OnOpenFinish(Guarded(this, [this] { UpdateTaskData(true); }));
}
} // namespace VELKO::Rewards
