/*
 * Looks up tier prices, and raises the tier one step at a time while the next has a positive
 * price.
 */
#include "levels/upgrades/LocationUpgradeItem.h"

namespace VELKO::Levels
{
int LocationUpgradeItem::GetPrice(EUpgradeState state) const
{
    const auto cost = _costs.find(state);
    return cost == _costs.end() ? 0 : cost->second;
}

bool LocationUpgradeItem::Upgrade()
{
    if (IsDone() || NextPrice() <= 0)
        return false;
    CurrentUpgradeState = NextUpgradeState();
    return true;
}
} // namespace VELKO::Levels
