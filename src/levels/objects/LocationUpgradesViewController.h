#pragma once

#include "levels/objects/IUpgradeItem.h"

namespace VELKO::Levels
{
class LocationUpgradesItems;

/// The root of a location's view. It brings the upgrade objects to the tiers of an upgrade table.
class LocationUpgradesViewController : public Component
{
public:
    bool HasUpgrades() const { return !_upgradeItemCells.empty(); }

    /// With `initial` the objects change at once; otherwise the changes wait for ApplyCellsStates. The callback comes
    /// after the longest of their animations, counted from this call. Tells whether any object was set.
    bool SetState(const LocationUpgradesItems* upgrades, bool initial, Action callback = nullptr);
    void ApplyCellsStates();

    void Bind(Fields& fields) override;
    void OnEnable() override { _changeCellsQueue.clear(); }

private:
    int _locationIndex = 0;
    std::vector<Ref<IUpgradeItem>> _upgradeItemCells;
    std::vector<Action> _changeCellsQueue;
};
} // namespace VELKO::Levels
