#include "board/inventory/InventoryItemsModel.h"

#include "foundation/json/JsonMembers.h"
#include "levels/model/LevelItemExtensions.h"

namespace VELKO::Board
{
void InventoryItemModel::Describe(JsonMembers& json)
{
    json("count", _count);
    json("default_count", _defaultCount);
    json("coins_price", _coinsPrice);
    json("initialize_level", _initializeLevel);
}

bool InventoryItemModel::CanShow(const Levels::LevelItem* level) const
{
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
