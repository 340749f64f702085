#pragma once

#include "levels/model/LevelEnums.h"

#include <map>

namespace VELKO::Levels
{
/// One object of a location's scene: its tier, and the stars that each tier costs.
class LocationUpgradeItem
{
public:
    using CostMap = std::map<EUpgradeState, int>;

    LocationUpgradeItem(EUpgradeItem item, CostMap costs) : _upgradeItem(item), _costs(std::move(costs)) {}

    EUpgradeItem UpgradeItem() const { return _upgradeItem; }
    const CostMap& Costs() const { return _costs; }

    /// 0 for a tier that is not listed, which cannot be bought.
    int GetPrice(EUpgradeState state) const;
    int CurrentPrice() const { return GetPrice(CurrentUpgradeState); }
    int NextPrice() const { return GetPrice(NextUpgradeState()); }
    EUpgradeState NextUpgradeState() const { return static_cast<EUpgradeState>(ToInt(CurrentUpgradeState) + 1); }
    bool IsDone() const { return CurrentUpgradeState == EUpgradeState::Fourth; }

    /// Raises the tier if the next one has a price. Charges nothing.
    bool Upgrade();

    EUpgradeState CurrentUpgradeState = EUpgradeState::Empty;

private:
    EUpgradeItem _upgradeItem;
    CostMap _costs;
};
} // namespace VELKO::Levels
