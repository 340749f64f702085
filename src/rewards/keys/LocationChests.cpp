/*
 * Builds the chests of one location from the balance table and keeps, per location index and
 * language, how many are opened. A bare number is enough because it stands for the first chests of
 * the list, so they have to be opened in order.
 */
#include "rewards/keys/LocationChests.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/tasks/TaskItems.h"

namespace VELKO::Rewards::LocationChests
{
using namespace App;
using Levels::LocationItem;

namespace
{
constexpr EPlayerPrefsKey OpenedKey = EPlayerPrefsKey::keys_and_chests_by_location;

int StoredCount(const LocationItem& location)
{
    return PlayerPrefsManager::GetInt(OpenedKey, std::to_string(location.LocationIndex()), 0, EPrefsScope::Language);
}
} // namespace

TaskList LoadTasks(const LocationItem& location)
{
    const auto balance = BalanceConfigs::Instance();
    const std::string group = std::to_string(location.LocationIndex());
    int upgraded = location.UpgradesItem()->UpgradedCount();

    TaskList chests;
    for (const TaskRowPtr& row : balance->GetTasks(EAchievementType::loc_chest, true))
    {
        const RewardPtr reward = row->GroupId() == group ? balance->GetReward(*row, true) : nullptr;
        if (!reward)
            continue;
        const auto chest = std::make_shared<KeysAndChestsTaskItem>(row, *reward, EGameAction::LocationUpgrade);
        // Seven upgrades over chests of 3 give 3, 3 and 1. Opened chests take their share too,
        // since UpgradedCount is a total that opening a chest does not reduce.
        chest->SetCount(std::min(row->Count(), upgraded), true);
        upgraded -= chest->CurrentCount();
        chests.push_back(chest);
    }
    // Needs the complete list, as it marks by position.
    MarkOpened(location, chests);
    return chests;
}

void SaveTasks(const LocationItem& location, const TaskList& chests)
{
    const int opened = static_cast<int>(std::ranges::count_if(chests, &ITaskItem::IsCollect));
    // With 2 collected in the list and 3 stored, 3 stays.
    PlayerPrefsManager::SetInt(OpenedKey, std::to_string(location.LocationIndex()),
                               std::max(opened, StoredCount(location)), EPrefsScope::Language);
}

void MarkOpened(const LocationItem& location, const TaskList& chests)
{
    int opened = StoredCount(location);
    for (const TaskPtr& chest : chests)
        if (opened-- > 0)
            chest->SetCollect(true, true);
}
} // namespace VELKO::Rewards::LocationChests
