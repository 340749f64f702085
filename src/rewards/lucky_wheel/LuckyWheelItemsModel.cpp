/*
 * Reads the prize table from JSON, finds items by type and gives the text of an item's present
 * step.
 */
#include "rewards/lucky_wheel/LuckyWheelItemsModel.h"

namespace VELKO::Rewards
{
void LuckyWheelItemModel::Describe(JsonMembers& json)
{
    json("type", Type);
    json("probability", Probability);
    json("min_level", MinLevel);
    json("rewards", Rewards);
}

std::string LuckyWheelItemModel::Reward() const
{
    // Upgrade doesn't check its bound, so callers ask CanUpgrade first; an index past the end, or
    // an empty list, gives empty text.
    return _currentCountId < Rewards.size() ? Rewards[_currentCountId] : "";
}

void LuckyWheelItemsModel::Describe(JsonMembers& json)
{
    json("items", Items);
    json("energy_by_ads", EnergyAdsType);
}

LuckyWheelItemPtr LuckyWheelItemsModel::Find(EDailyRewardItemType type) const
{
    const auto found = std::ranges::find(Items, type, &LuckyWheelItemModel::Type);
    return found != Items.end() ? *found : nullptr;
}
} // namespace VELKO::Rewards
