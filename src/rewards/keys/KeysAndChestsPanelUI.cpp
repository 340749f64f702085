/*
 * Connects the panel to the chest chain of KeysAndChestsController and adds the tutorial and the
 * opening of several chests at once. Changes in the controller arrive through the events of
 * SubscribeEvents and refresh the panel. A press leads to OpenChest, which first books the waiting
 * chests if there are enough of them and then hands over to the base; OnOpenChest runs when the
 * popup is done. The tutorial steps are stored as finished, so each narrative is offered once.
 */
#include "rewards/keys/KeysAndChestsPanelUI.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/AppDataManager.h"
#include "app/tutorial/TutorialData.h"
#include "levels/model/LocationItem.h"
#include "rewards/keys/KeysAndChestsController.h"
#include "story/diary/DiaryUI.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Rewards
{
using namespace App;

REGISTER_COMPONENT(KeysAndChestsPanelUI);

namespace
{
/// From this many full chests on, one press opens them all.
constexpr int OpenAllCount = 3;

/// False when it was done already.
bool FinishStep(ETutorialStep step)
{
    if (TutorialData::IsDoneTutorialStep(step))
        return false;
    TutorialData::FinishTutorialStep(step);
    return true;
}
} // namespace

void KeysAndChestsPanelUI::CheckTutorial()
{
    // Once Comics_Chest_Action is finished, which OpenChest does on any opening, the offer never
    // comes back.
    if (!IsEnabled() || !CanOpenChest() || !IsPanelShown() ||
        TutorialData::IsDoneTutorialStep(ETutorialStep::Comics_Chest_Action))
        return;
    // The step is finished before the narrative appears, so a repeated call cannot show it twice,
    // whatever the answer.
    if (FinishStep(ETutorialStep::Comics_Chest_Narrative))
        Story::NarrativeController::ShowTutorialTutorialComicsChest(Guarded(this,
                                                                            [this](ENarrativeAnswer answer)
                                                                            {
                                                                                if (answer == ENarrativeAnswer::YES)
                                                                                    OnOpenButtonClick();
                                                                            }));
}

void KeysAndChestsPanelUI::BindScreen(Fields& fields)
{
    BaseKeysAndChestsPanelUI::BindScreen(fields);
    fields.Optional("lastCanvasGroup", _lastCanvasGroup);
}

// Points at the controller's live page, whose contents are replaced when the page turns. Copy it
// before a loop that books chests, as GetUncompletedTasks does.
const TaskList* KeysAndChestsPanelUI::GetTasks() const
{
    return KeysAndChestsController::HasInstance() ? &KeysAndChestsController::Instance()->CurrentTasks() : nullptr;
}

bool KeysAndChestsPanelUI::CanInitialize(const Levels::LocationItem* location) const
{
    // The base is asked first, and `location` is read only if it agrees. On a weak device the
    // controller loads no chests, so there is nothing to show.
    return BaseKeysAndChestsPanelUI::CanInitialize(location) &&
           location->LocationType() == Levels::ELocationType::Simple && !AppDataManager::IsWeakDevice();
}

void KeysAndChestsPanelUI::SubscribeEvents()
{
    const auto controller = KeysAndChestsController::Instance();
    controller->onTaskComplete.Add(this, &KeysAndChestsPanelUI::OnTaskChangeHandler);
    controller->onTaskCollect.Add(this, &KeysAndChestsPanelUI::OnTaskChangeHandler);
    controller->onTasksUpdate.Add(this, &KeysAndChestsPanelUI::OnTasksUpdateHandler);
    controller->onChangeKeysCount.Add(this, &KeysAndChestsPanelUI::OnKeysCountHandler);
}

void KeysAndChestsPanelUI::OpenChest(const TaskPtr& task)
{
    // This may turn the page, so `task` need not be in CurrentTasks any more when the base
    // receives it.
    CompletePreviousTasks(OpenAllCount);
    FinishStep(ETutorialStep::Comics_Chest_Action);
    BaseKeysAndChestsPanelUI::OpenChest(task);
}

void KeysAndChestsPanelUI::OnOpenChest()
{
    BaseKeysAndChestsPanelUI::OnOpenChest();
    // FinishStep comes first in the condition, so the step counts as done even while the remote
    // value is off; turning that on later does not bring the narrative back.
    if (FinishStep(ETutorialStep::Comics_Part_Narrative) && RemoteConfigValues::comics_tutor_enabled())
        Story::NarrativeController::ShowTutorialTutorialComicsGet(
            [](ENarrativeAnswer answer)
            {
                if (answer == ENarrativeAnswer::YES)
                    Story::DiaryUI::Instance()->Show();
            });
}

void KeysAndChestsPanelUI::SetLastProgress(const ITaskItem& task, bool animated)
{
    if (_lastCanvasGroup)
    {
        _lastCanvasGroup->SetAlpha(1);
        _lastCanvasGroup->SetInteractable(true);
    }
    BaseKeysAndChestsPanelUI::SetLastProgress(task, animated);
}

void KeysAndChestsPanelUI::CompletePreviousTasks(int count)
{
    TaskList pending = GetUncompletedTasks();
    // The threshold looks at the current page alone; below it nothing is booked here and the base
    // opens its single chest.
    if (std::ssize(pending) < count)
        return;

    const auto controller = KeysAndChestsController::Instance();
    // Booking the last chest of a page deals the remaining keys to the next, hence the new query.
    // With 14 keys and chests of 2, five are opened, the next page gets 4 keys, and its two full
    // chests are opened too, although two alone would miss the threshold of three.
    for (; !pending.empty(); pending = GetUncompletedTasks())
        for (const TaskPtr& task : pending)
        {
            AddReward(*task);
            // Has to precede OnTaskCollect, which turns the page only if it finds each chest
            // collected.
            task->SetCollect(true, true);
            controller->OnTaskCollect(task.get(), false, false);
        }
    // The loop books without saving, so the list is written once, here.
    controller->SaveTasksCompleted();
}

TaskList KeysAndChestsPanelUI::GetUncompletedTasks() const
{
    TaskList pending;
    if (const TaskList* tasks = GetTasks())
        std::ranges::copy_if(*tasks, std::back_inserter(pending), &ITaskItem::CanCollect);
    return pending;
}
} // namespace VELKO::Rewards
