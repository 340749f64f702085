/*
 * Fills a scrolling list with one pooled row for each task, ordered by progress if the template
 * asks for it. Initialize can be called again with another list, since it releases the rows in use
 * before it takes new ones.
 */
#include "rewards/tasks/UIBaseTasksPanel.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(UIBaseTasksPanel);
REGISTER_COMPONENT(UIDailyTasksPanel);
REGISTER_COMPONENT(UIAchievementTasksPanel);

namespace
{
/// What can be claimed, then what is under way, then what is done.
TaskList OrderByProgress(TaskList& tasks)
{
    // This sorts the caller's own list. The sort is stable, so tasks with equal progress keep
    // their order: 0.2, 0.7, 0.7 becomes 0.7, 0.7, 0.2 with the two equal ones unswapped.
    std::ranges::stable_sort(tasks, std::greater(), &ITaskItem::CurrentProgress);
    TaskList ordered;
    // Each pair is complete and collected, and the order of the pairs is the order of the groups
    // on screen.
    for (const auto& [complete, collected] : {std::pair(true, false), {false, false}, {true, true}})
        for (const TaskPtr& task : tasks)
            if (task->IsComplete() == complete && task->IsCollect() == collected)
                ordered.push_back(task);
    return ordered;
}
} // namespace

void UIBaseTasksPanel::Initialize(TaskList& tasks)
{
    _itemsPoolManager.ClearUsedObjects(false);
    for (const TaskPtr& task : _orderByProgress ? OrderByProgress(tasks) : tasks)
        _itemsPoolManager.GetObject()->SetTaskItem(task);
    // Comes after the loop, when the rows this list needs have been taken.
    _itemsPoolManager.DisableCreatedObjects();

    // The scroll position is relative to the content's height, so the layout has to be rebuilt
    // before it is set.
    Layout::Rebuild(_rootTaskItems);
    _scrollRect->SetVerticalNormalizedPosition(1);
}

void UIBaseTasksPanel::SetState(bool state)
{
    if (_panelCanvas)
        _panelCanvas->SetEnabled(state);
}

void UIBaseTasksPanel::Bind(Fields& fields)
{
    Prefab<UIBaseTaskItem> baseTaskItem;
    fields.Required("baseTaskItem", baseTaskItem);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("rootTaskItems", _rootTaskItems);
    fields.Optional("panelCanvas", _panelCanvas);
    fields.Optional("orderByProgress", _orderByProgress);
    // The pool needs both the prefab and its parent, so it is built after they are read.
    _itemsPoolManager = {baseTaskItem, _rootTaskItems};
}
} // namespace VELKO::Rewards
