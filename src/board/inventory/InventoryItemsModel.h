#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO
{
class JsonMembers;
}
namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Board
{
/// One kind's entry in the table of held items or in the table of defaults.
class InventoryItemModel
{
public:
    explicit InventoryItemModel(int count = 0) : _count(count) {}
    void Describe(JsonMembers& json);

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    /// Granted once, when the kind first becomes available.
    int DefaultCount() const { return _defaultCount; }
    int CoinsPrice() const { return _coinsPrice; }
    bool CanBuyByCoins() const { return _coinsPrice > 0; }

    void Increment(int value);
    void Decrement(int value);
    bool CanShow(const Levels::LevelItem* level) const;

private:
    int _count;
    int _defaultCount = 0;
    int _coinsPrice = 25;
    std::string _initializeLevel = "1_1";
};

struct InventoryItemsModel
{
    void Describe(JsonMembers& json);
    /// Null for a kind without an entry.
    const InventoryItemModel* Find(EInventoryItem kind) const;

    OrderedMap<EInventoryItem, InventoryItemModel> Items;
};
} // namespace VELKO::Board
