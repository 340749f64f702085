/*
 * Maps each hint kind's count and settings to JSON, changes the count within limits, and decides
 * whether the kind may be shown.
 */
#include "board/inventory/InventoryItemsModel.h"

#include "foundation/json/JsonMembers.h"
#include "levels/model/LevelItemExtensions.h"

namespace VELKO::Board
{
using Limits = std::numeric_limits<int>;

void InventoryItemModel::Describe(JsonMembers& json)
{
    json("count", _count);
    json("default_count", _defaultCount);
    json("coins_price", _coinsPrice);
    json("initialize_level", _initializeLevel);
}

void InventoryItemModel::Increment(int value)
{
    // The sum is made in 64 bits, so 2147483647 plus 1 is clamped back to 2147483647 instead of
    // overflowing.
    _count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{_count} + value, Limits::min(), Limits::max()));
}

void InventoryItemModel::Decrement(int value)
{
    // The lower limit is zero here: taking 3 from 2 leaves 0.
    _count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{_count} - value, 0, Limits::max()));
}

bool InventoryItemModel::CanShow(const Levels::LevelItem* level) const
{
    // A kind in stock shows on any level. The level comparison matters just when the count is not
    // positive.
    return _count > 0 || Levels::LevelItemExtensions::CompareTo(level, _initializeLevel) >= 0;
}

void InventoryItemsModel::Describe(JsonMembers& json)
{
    json("items", Items);
}

const InventoryItemModel* InventoryItemsModel::Find(EInventoryItem kind) const
{
    const auto found = Items.find(kind);
    return found != Items.end() ? &found->second : nullptr;
}
} // namespace VELKO::Board
