#pragma once

#include "foundation/json/JsonMembers.h"
#include "foundation/vocabulary/EAdsType.h"
#include "foundation/vocabulary/EDailyRewardItemType.h"

namespace VELKO::Rewards
{
/// One kind of prize. Winning coins moves it on to its next, larger step.
class LuckyWheelItemModel
{
public:
    void Describe(JsonMembers& json);

    /// The present step's text: a number, or a chest's reward id.
    std::string Reward() const;
    int Count() const { return ParseInt(Reward()).value_or(0); }
    bool CanUpgrade() const { return _currentCountId + 1 < Rewards.size(); }
    void Upgrade() { ++_currentCountId; }

    EDailyRewardItemType Type = EDailyRewardItemType::None;
    int Probability = 0;
    /// Below this level the helper character cannot be won.
    std::string MinLevel = "1_1";
    std::vector<std::string> Rewards;

private:
    std::size_t _currentCountId = 0;
};

using LuckyWheelItemPtr = std::shared_ptr<LuckyWheelItemModel>;
using PrizeTypes = std::vector<EDailyRewardItemType>;

struct LuckyWheelItemsModel
{
    void Describe(JsonMembers& json);
    /// The first item of the type, or null.
    LuckyWheelItemPtr Find(EDailyRewardItemType type) const;
    bool HasItem(EDailyRewardItemType type) const { return Find(type) != nullptr; }

    std::vector<LuckyWheelItemPtr> Items;
    /// The kind of ad that buys a spin.
    EAdsType EnergyAdsType = EAdsType::REWARDED_VIDEO;
};
} // namespace VELKO::Rewards
