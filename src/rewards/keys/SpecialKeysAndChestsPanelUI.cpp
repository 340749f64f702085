#include "rewards/keys/SpecialKeysAndChestsPanelUI.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/events/GameEventsManager.h"
#include "levels/model/LocationItem.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/tasks/TaskItems.h"

namespace VELKO::Rewards
{
using namespace App;
using Levels::ELocationType;

REGISTER_COMPONENT(SpecialKeysAndChestsPanelUI);

void SpecialKeysAndChestsPanelUI::Initialize(Levels::LocationItem* location)
{
    if (CanInitialize(location))
    {
        _locationItem = location;
        LoadTasks();
        SaveTasks();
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
    MarkOpenedChests();
    BaseKeysAndChestsPanelUI::OnOpenButtonClick();
    UpdateVisible(true);
}

int SpecialKeysAndChestsPanelUI::StoredCount() const
{
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::keys_and_chests_by_location,
                                      std::to_string(_locationItem->LocationIndex()), 0, EPrefsScope::Language);
}

void SpecialKeysAndChestsPanelUI::LoadTasks()
{
    const auto balance = BalanceConfigs::Instance();
    const std::string group = std::to_string(_locationItem->LocationIndex());
    int upgraded = _locationItem->UpgradesItem()->UpgradedCount();

    _tasks.clear();
    for (const TaskRowPtr& row : balance->GetTasks(EAchievementType::loc_chest, true))
    {
        const RewardPtr reward = row->GroupId() == group ? balance->GetReward(*row, true) : nullptr;
        if (!reward)
            continue;
        const auto chest = std::make_shared<KeysAndChestsTaskItem>(row, *reward, EGameAction::LocationUpgrade);
        chest->SetCount(std::min(row->Count(), upgraded), true);
        upgraded -= chest->CurrentCount();
        chest->onComplete.Add(this, &SpecialKeysAndChestsPanelUI::OnTaskChangeHandler);
        chest->onClaim.Add(this, &SpecialKeysAndChestsPanelUI::OnTaskCollectHandler);
        _tasks.push_back(chest);
    }
    MarkOpenedChests();
}

void SpecialKeysAndChestsPanelUI::SaveTasks() const
{
    const int opened = static_cast<int>(std::ranges::count_if(_tasks, &ITaskItem::IsCollect));
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::keys_and_chests_by_location,
                               std::to_string(_locationItem->LocationIndex()), std::max(opened, StoredCount()),
                               EPrefsScope::Language);
}

void SpecialKeysAndChestsPanelUI::MarkOpenedChests()
{
    int opened = StoredCount();
    for (const TaskPtr& chest : _tasks)
        if (opened-- > 0)
            chest->SetCollect(true, true);
}

void SpecialKeysAndChestsPanelUI::OnTaskCollectHandler(ITaskItem*)
{
    SaveTasks();
    UpdateVisible(true);
}

void SpecialKeysAndChestsPanelUI::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action != EGameAction::LocationUpgrade)
        return;
    if (const auto chest = std::ranges::find_if_not(_tasks, &ITaskItem::IsComplete); chest != _tasks.end())
    {
        (*chest)->CheckAction(EGameAction::LocationUpgrade, 1);
        OnChangeKeysCount();
    }
    OnTasksUpdateHandler();
}
} // namespace VELKO::Rewards
