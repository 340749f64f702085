#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "foundation/vocabulary/EChestStyle.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Rewards
{
/// A kind of thing and how much of it.
template <class T>
class BaseRewardItem
{
public:
    BaseRewardItem() = default;
    BaseRewardItem(T type, int count) : _entityType(type), _entityCount(count) {}

    T EntityType() const { return _entityType; }
    int EntityCount() const { return _entityCount; }
    bool Equals(T type) const { return _entityType == type; }

private:
    T _entityType{};
    int _entityCount = 0;
};

using RewardItem = BaseRewardItem<EInventoryItem>;
using RewardMap = OrderedMap<EInventoryItem, int>;

/// The contents and the look of one chest. Rows of the balance table are shared by all their readers.
class RewardModel
{
public:
    RewardModel() = default;
    RewardModel(std::string uid, std::string rewardId, EChestStyle style, std::vector<RewardItem> items = {});
    RewardModel(std::string uid, std::string rewardId, EChestStyle style, const RewardMap& rewards);

    const std::string& UID() const { return _uid; }
    /// Several rows may share one.
    const std::string& RewardId() const { return _rewardId; }
    bool Active() const { return _active; }
    EChestStyle Style() const { return _style; }
    void SetStyle(EChestStyle style) { _style = style; }

    /// Drops the items without a positive count.
    void CheckData();
    /// Adds what the latest grant of `other` paid.
    void AddRewardItems(const RewardModel& other);
    bool HaveInvemntoryItem(EInventoryItem kind) const;
    /// Of the first item of that kind; 0 without one.
    int GetRewardCount(EInventoryItem kind) const;
    /// The counts as written, summed per kind.
    RewardMap Counts() const;
    /// What the latest grant paid, summed per kind.
    RewardMap GrantedCounts() const;

    /// The items are read by RewardsConverter.
    void Describe(JsonMembers& json);

    std::vector<RewardItem> RewardItems;
    /// The coins of the latest grant when the low-coins rule reduced them, else 0.
    int RealCoins = 0;

private:
    int GrantedCount(const RewardItem& item) const;

    std::string _uid;
    std::string _rewardId;
    bool _active = false;
    EChestStyle _style = EChestStyle::GOLD;
};

using RewardPtr = std::shared_ptr<RewardModel>;
} // namespace VELKO::Rewards
