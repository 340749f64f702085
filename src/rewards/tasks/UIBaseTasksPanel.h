#pragma once

#include "foundation/tasks/PoolManager.h"
#include "rewards/tasks/UIBaseTaskItem.h"

namespace VELKO::Rewards
{
/// A scrolling list of task rows.
class UIBaseTasksPanel : public Component
{
public:
    /// A panel that orders by progress sorts `tasks` itself.
    void Initialize(TaskList& tasks);
    void SetState(bool state);

    void Bind(Fields& fields) override;

private:
    Ref<Canvas> _panelCanvas;
    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _rootTaskItems;
    bool _orderByProgress = false;
    PoolManager<UIBaseTaskItem> _itemsPoolManager;
};

class UIDailyTasksPanel : public UIBaseTasksPanel
{
};

class UIAchievementTasksPanel : public UIBaseTasksPanel
{
};
} // namespace VELKO::Rewards
