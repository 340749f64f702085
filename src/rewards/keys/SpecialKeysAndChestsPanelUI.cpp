/*
 * Runs the panel for a zoo or clinic location with chests that it holds itself. Initialize loads
 * them through LocationChests, each upgrade event adds a key, and each claim stores the opened
 * count again. That stored count can grow elsewhere, so it is read once more before a press is
 * handled.
 */
#include "rewards/keys/SpecialKeysAndChestsPanelUI.h"

#include "foundation/events/GameEventsManager.h"
#include "levels/model/LocationItem.h"
#include "rewards/keys/LocationChests.h"

namespace VELKO::Rewards
{
using Levels::ELocationType;

REGISTER_COMPONENT(SpecialKeysAndChestsPanelUI);

void SpecialKeysAndChestsPanelUI::Initialize(Levels::LocationItem* location)
{
    // The location and its chests are set before the base runs, because GetTasks returns null
    // until then. For a location that is refused, both stay unset.
    if (CanInitialize(location))
    {
        _locationItem = location;
        LoadTasks();
        LocationChests::SaveTasks(*_locationItem, _tasks);
    }
    BaseKeysAndChestsPanelUI::Initialize(location);
}

bool SpecialKeysAndChestsPanelUI::CanInitialize(const Levels::LocationItem* location) const
{
    return BaseKeysAndChestsPanelUI::CanInitialize(location) &&
           (location->LocationType() == ELocationType::Special_Zoo ||
            location->LocationType() == ELocationType::Special_Clinic);
}

void SpecialKeysAndChestsPanelUI::SubscribeEvents()
{
    GameEventsManager::onHappenedSceneAction.Add(this, &SpecialKeysAndChestsPanelUI::OnGameEventHandler);
}

void SpecialKeysAndChestsPanelUI::OnOpenButtonClick()
{
    // Chests paid elsewhere are marked collected before the base handles the press, or they could
    // be paid a second time.
    LocationChests::MarkOpened(*_locationItem, _tasks);
    BaseKeysAndChestsPanelUI::OnOpenButtonClick();
    UpdateVisible(true);
}

void SpecialKeysAndChestsPanelUI::LoadTasks()
{
    _tasks = LocationChests::LoadTasks(*_locationItem);
    // Subscribed after loading, so restoring the counts and marks does not trigger the handlers.
    for (const TaskPtr& chest : _tasks)
    {
        chest->onComplete.Add(this, &SpecialKeysAndChestsPanelUI::OnTaskChangeHandler);
        chest->onClaim.Add(this, &SpecialKeysAndChestsPanelUI::OnTaskCollectHandler);
    }
}

void SpecialKeysAndChestsPanelUI::OnTaskCollectHandler(ITaskItem*)
{
    LocationChests::SaveTasks(*_locationItem, _tasks);
    UpdateVisible(true);
}

void SpecialKeysAndChestsPanelUI::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action != EGameAction::LocationUpgrade)
        return;
    // The key goes to the first chest that is not full, the same order in which LoadTasks deals:
    // 3/3, 2/3, 0/3 becomes 3/3, 3/3, 0/3. When all are full, the panel is just refreshed.
    if (const auto chest = std::ranges::find_if_not(_tasks, &ITaskItem::IsComplete); chest != _tasks.end())
    {
        (*chest)->CheckAction(EGameAction::LocationUpgrade, 1);
        OnChangeKeysCount();
    }
    OnTasksUpdateHandler();
}
} // namespace VELKO::Rewards
