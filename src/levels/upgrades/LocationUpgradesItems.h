#pragma once

#include "levels/upgrades/LocationUpgradeItem.h"

#include <array>
#include <vector>

namespace VELKO::Levels
{
/// The upgrade table of one location. A query about an item that it lacks gives 0, Empty or false.
class LocationUpgradesItems
{
public:
    using ItemList = std::vector<std::pair<EUpgradeItem, LocationUpgradeItem>>;

    static const std::array<EUpgradeItem, 5>& GetItemKeys();

    /// Replaces an item under the same key.
    void Add(EUpgradeItem key, LocationUpgradeItem item);
    /// In the order in which they were added.
    const ItemList& Items() const { return _upgradeItems; }
    int Count() const { return static_cast<int>(_upgradeItems.size()); }

    EUpgradeState GetStateForItem(EUpgradeItem item) const;
    void SetUpgradeState(EUpgradeItem item, EUpgradeState state);
    void SetUpgradeStates(const std::map<EUpgradeItem, EUpgradeState>& states);
    /// Raises the item's tier; the caller then charges GetPriceForCurrentItem.
    bool UpgradeItem(EUpgradeItem item);
    void ResetUpgrades();

    bool AllUpgradesAreDone() const;
    /// The sum of all tiers.
    int UpgradedCount() const;
    float UpgradesProgress() const;

    int GetPriceForNextItem(EUpgradeItem item) const;
    int GetPriceForCurrentItem(EUpgradeItem item) const;
    int GetPriceForStateItem(EUpgradeItem item, EUpgradeState state) const;
    /// The item whose next tier is cheapest, the later of equals; None when all are done.
    EUpgradeItem GetItemWithMinPrice() const;
    /// The prices of all tiers still to buy or, with `unique`, of each item's next one.
    std::vector<int> GetPricesForNextUpgrades(bool unique) const;
    /// The sum of the `count` lowest prices still to pay.
    int GetPriceForNextItems(int count) const;
    int NeedScoreForAllUpdated() const;
    int CountAvailableUpgradesForScore(int score, bool unique) const;
    bool HasAvailableUpgradesForScore(int score) const;

private:
    const LocationUpgradeItem* Find(EUpgradeItem item) const;
    LocationUpgradeItem* Find(EUpgradeItem item);
    std::vector<int> SortedPrices(bool unique) const;

    ItemList _upgradeItems;
};
} // namespace VELKO::Levels
