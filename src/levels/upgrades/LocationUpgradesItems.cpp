/*
 * Keeps one location's items in a flat list and answers what has been bought, what is left and
 * what a given score can buy. Lookups by key go through Find, whose null becomes the query's
 * neutral answer. The price questions build on each other: GetPricesForNextUpgrades lists the open
 * tiers, SortedPrices orders them, and the sums and counts take from the cheap end. UpgradeItem
 * raises a tier but charges nothing.
 */
#include "levels/upgrades/LocationUpgradesItems.h"

namespace VELKO::Levels
{
namespace
{
constexpr int TopTier = ToInt(EUpgradeState::Fourth);
}

const std::array<EUpgradeItem, 5>& LocationUpgradesItems::GetItemKeys()
{
    using enum EUpgradeItem;
    static constexpr std::array Keys = {Environment, First, Second, Third, Fourth};
    return Keys;
}

void LocationUpgradesItems::Add(EUpgradeItem key, LocationUpgradeItem item)
{
    // A replaced item keeps its place in the list, so the order of Items() does not change.
    if (LocationUpgradeItem* existing = Find(key))
        *existing = std::move(item);
    else
        _upgradeItems.emplace_back(key, std::move(item));
}

EUpgradeState LocationUpgradesItems::GetStateForItem(EUpgradeItem item) const
{
    const LocationUpgradeItem* found = Find(item);
    return found ? found->CurrentUpgradeState : EUpgradeState::Empty;
}

void LocationUpgradesItems::SetUpgradeState(EUpgradeItem item, EUpgradeState state)
{
    if (LocationUpgradeItem* found = Find(item))
        found->CurrentUpgradeState = state;
}

void LocationUpgradesItems::SetUpgradeStates(const std::map<EUpgradeItem, EUpgradeState>& states)
{
    for (const auto& [item, state] : states)
        SetUpgradeState(item, state);
}

bool LocationUpgradesItems::UpgradeItem(EUpgradeItem item)
{
    LocationUpgradeItem* found = Find(item);
    return found && found->Upgrade();
}

void LocationUpgradesItems::ResetUpgrades()
{
    for (auto& [key, item] : _upgradeItems)
        item.CurrentUpgradeState = EUpgradeState::Empty;
}

bool LocationUpgradesItems::AllUpgradesAreDone() const
{
    // An empty table counts as done here, while UpgradesProgress gives 0 for it.
    return std::ranges::all_of(_upgradeItems, &LocationUpgradeItem::IsDone, &ItemList::value_type::second);
}

int LocationUpgradesItems::UpgradedCount() const
{
    int count = 0;
    for (const auto& [key, item] : _upgradeItems)
        count += ToInt(item.CurrentUpgradeState);
    return count;
}

float LocationUpgradesItems::UpgradesProgress() const
{
    // Tiers reached over tiers possible: were TopTier 4, two items at tiers 4 and 1 would give 5 /
    // 8 = 0.625. The check for an empty table avoids a division by zero.
    return Count() == 0 ? 0 : static_cast<float>(UpgradedCount()) / static_cast<float>(Count() * TopTier);
}

int LocationUpgradesItems::GetPriceForNextItem(EUpgradeItem item) const
{
    const LocationUpgradeItem* found = Find(item);
    return found ? found->NextPrice() : 0;
}

int LocationUpgradesItems::GetPriceForCurrentItem(EUpgradeItem item) const
{
    return GetPriceForStateItem(item, GetStateForItem(item));
}

int LocationUpgradesItems::GetPriceForStateItem(EUpgradeItem item, EUpgradeState state) const
{
    const LocationUpgradeItem* found = Find(item);
    return found ? found->GetPrice(state) : 0;
}

EUpgradeItem LocationUpgradesItems::GetItemWithMinPrice() const
{
    EUpgradeItem cheapest = EUpgradeItem::None;
    int lowestPrice = std::numeric_limits<int>::max();
    for (const auto& [key, item] : _upgradeItems)
    {
        if (!item.IsDone() && item.NextPrice() <= lowestPrice)
        {
            cheapest = key;
            lowestPrice = item.NextPrice();
        }
    }
    return cheapest;
}

std::vector<int> LocationUpgradesItems::GetPricesForNextUpgrades(bool unique) const
{
    std::vector<int> prices;
    for (const auto& [key, item] : _upgradeItems)
    {
        // A finished item adds nothing, because its next tier already lies above TopTier.
        for (int tier = ToInt(item.NextUpgradeState()); tier <= TopTier; ++tier)
        {
            prices.push_back(item.GetPrice(static_cast<EUpgradeState>(tier)));
            if (unique)
                break;
        }
    }
    return prices;
}

int LocationUpgradesItems::GetPriceForNextItems(int count) const
{
    // The clamp below accepts any count: of the prices 10, 20 and 30, a count of 2 gives 30, a
    // count of 5 gives 60 and a negative one gives 0. NeedScoreForAllUpdated relies on this when
    // it passes the largest int.
    const std::vector<int> prices = SortedPrices(false);
    return std::accumulate(prices.begin(), prices.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(prices)),
                           0);
}

int LocationUpgradesItems::NeedScoreForAllUpdated() const
{
    return GetPriceForNextItems(std::numeric_limits<int>::max());
}

int LocationUpgradesItems::CountAvailableUpgradesForScore(int score, bool unique) const
{
    int count = 0;
    // Cheapest first: a score of 45 against 10, 20 and 30 falls to 35, then to 15, and stops at 30
    // with a count of 2. The prices ascend, so no later one could fit either.
    for (int price : SortedPrices(unique))
    {
        if (price > score)
            break;
        score -= price;
        ++count;
    }
    return count;
}

bool LocationUpgradesItems::HasAvailableUpgradesForScore(int score) const
{
    return CountAvailableUpgradesForScore(score, true) > 0;
}

const LocationUpgradeItem* LocationUpgradesItems::Find(EUpgradeItem item) const
{
    const auto found = std::ranges::find(_upgradeItems, item, &ItemList::value_type::first);
    return found == _upgradeItems.end() ? nullptr : &found->second;
}

LocationUpgradeItem* LocationUpgradesItems::Find(EUpgradeItem item)
{
    // The cast only takes off the const that as_const put on. The pointer holds until Add appends
    // an item, which may move the list's elements.
    return const_cast<LocationUpgradeItem*>(std::as_const(*this).Find(item));
}

std::vector<int> LocationUpgradesItems::SortedPrices(bool unique) const
{
    std::vector<int> prices = GetPricesForNextUpgrades(unique);
    std::ranges::sort(prices);
    return prices;
}
} // namespace VELKO::Levels
