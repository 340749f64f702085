/*
 * Keeps the list of items in a chest and merges or sums it per kind. `RealCoins`, which
 * RewardsController sets while it works through a bundle, stands in for the written coin count in
 * GrantedCounts and AddRewardItems, so both describe the latest grant and belong after it.
 */
#include "rewards/granting/RewardModel.h"

#include "foundation/json/JsonMembers.h"

namespace VELKO::Rewards
{
RewardModel::RewardModel(std::string uid, std::string rewardId, EChestStyle style, std::vector<RewardItem> items)
    : RewardItems(std::move(items)), _uid(std::move(uid)), _rewardId(std::move(rewardId)), _style(style)
{
}

RewardModel::RewardModel(std::string uid, std::string rewardId, EChestStyle style, const RewardMap& rewards)
    : RewardModel(std::move(uid), std::move(rewardId), style)
{
    for (const auto& [kind, count] : rewards)
        RewardItems.emplace_back(kind, count);
}

void RewardModel::CheckData()
{
    std::erase_if(RewardItems, [](const RewardItem& item) { return item.EntityCount() <= 0; });
}

void RewardModel::AddRewardItems(const RewardModel& other)
{
    for (const RewardItem& item : other.RewardItems)
    {
        // Kinds already held grow in place, new ones are appended. With 20 coins held, a chest of
        // 101 coins that was cut to 51 brings the entry to 71.
        const EInventoryItem kind = item.EntityType();
        const auto held = std::ranges::find(RewardItems, kind, &RewardItem::EntityType);
        if (held != RewardItems.end())
            *held = RewardItem(kind, held->EntityCount() + other.GrantedCount(item));
        else
            RewardItems.emplace_back(kind, other.GrantedCount(item));
    }
}

bool RewardModel::HaveInvemntoryItem(EInventoryItem kind) const
{
    return std::ranges::find(RewardItems, kind, &RewardItem::EntityType) != RewardItems.end();
}

int RewardModel::GetRewardCount(EInventoryItem kind) const
{
    const auto item = std::ranges::find(RewardItems, kind, &RewardItem::EntityType);
    return item != RewardItems.end() ? item->EntityCount() : 0;
}

RewardMap RewardModel::Counts() const
{
    RewardMap counts;
    for (const RewardItem& item : RewardItems)
        counts[item.EntityType()] += item.EntityCount();
    return counts;
}

RewardMap RewardModel::GrantedCounts() const
{
    RewardMap counts;
    // Items at zero or below are left out here, while Counts sums them as they are.
    for (const RewardItem& item : RewardItems)
        if (item.EntityCount() > 0)
            counts[item.EntityType()] += GrantedCount(item);
    return counts;
}

void RewardModel::Describe(JsonMembers& json)
{
    json("uid", _uid);
    json("id", _rewardId);
    json("active", _active);
    json("style", _style);
}

int RewardModel::GrantedCount(const RewardItem& item) const
{
    // A `RealCoins` of 0 means that no cut took place, so the written count holds.
    return item.Equals(EInventoryItem::COINS) && RealCoins > 0 ? RealCoins : item.EntityCount();
}
} // namespace VELKO::Rewards
