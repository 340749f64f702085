/*
 * Keeps the shop's catalogue as a list that JSON can fill and later update. Describe reads the
 * items one by one and hands each to Apply, which changes the matching item or appends a new one.
 * The lookups all go through Find, which walks the list in order, so the first match wins.
 */
#include "monetization/shop/ShopDataConfigs.h"

#include "monetization/shop/ShopItem.h"

namespace VELKO::Shop
{
void ShopDataConfigs::SetShopInfo(std::string_view storeInfo)
{
    // Fills this object rather than a new one, so items that the text doesn't mention stay in the
    // catalogue.
    JsonExtensions::TryPopulateObject(storeInfo, *this);
}

ShopItem* ShopDataConfigs::GetStoreItemByItemId(EInAppPurchaseItem itemId) const
{
    return Find([itemId](const ShopItem& item) { return item.ItemId() == itemId; });
}

ShopItem* ShopDataConfigs::GetStoreItemById(std::string_view productId) const
{
    return Find([productId](const ShopItem& item) { return EqualsIgnoreCase(item.ProductId(), productId); });
}

ShopItem* ShopDataConfigs::GetStoreItemByStoreProductId(std::string_view storeProductId) const
{
    return Find([storeProductId](const ShopItem& item)
                { return EqualsIgnoreCase(item.StoreProductId(), storeProductId); });
}

ShopItem* ShopDataConfigs::GetStoreItemByIds(std::string_view itemId, std::string_view storeProductId) const
{
    return Find(
        [=](const ShopItem& item) {
            // Either id is enough, and the list order decides: an early item that matches by store
            // id comes before a later one that matches by product id.
            return EqualsIgnoreCase(item.ProductId(), itemId) ||
                   EqualsIgnoreCase(item.StoreProductId(), storeProductId);
        });
}

EInAppPurchaseItem ShopDataConfigs::ItemIdOf(std::string_view productId, EInAppPurchaseItem fallback)
{
    // A missing catalogue and an unknown product id both give the fallback, so callers needn't
    // test for either.
    const auto catalogue = Instance();
    const ShopItem* item = catalogue ? catalogue->GetStoreItemById(productId) : nullptr;
    return item ? item->ItemId() : fallback;
}

void ShopDataConfigs::Describe(JsonMembers& json)
{
    // Each item is applied as it is read, so that an error keeps those before it.
    const auto readItem = [this](const std::string& name, JsonValue value)
    {
        ShopItemModel model;
        Transfer(value, model);
        // Checked before Apply, so an incomplete item neither changes an existing one nor adds a
        // new one.
        if (!model.ProductIds)
            value.Fail("an item with product_ids");
        Apply(name, model);
    };
    json.Value().Member("items",
                        [&readItem](JsonValue items)
                        {
                            items.BeginObject();
                            items.ForEachMember(readItem);
                        });
}

ShopItem* ShopDataConfigs::Find(const std::function<bool(const ShopItem&)>& matches) const
{
    // The list keeps ownership. The pointer stays good when the list grows, because the items live
    // outside the vector's storage.
    const auto found = std::ranges::find_if(_shopItems, [&matches](const auto& item) { return matches(*item); });
    return found != _shopItems.end() ? found->get() : nullptr;
}

void ShopDataConfigs::Apply(const std::string& name, const ShopItemModel& model)
{
    // A name may be a number or the name of an enum value: "251" and "special_offer_1" both give
    // special_offer_1. A name that is neither leaves the id empty.
    const auto number = ParseInt(name);
    const auto id =
        number ? std::optional(static_cast<EInAppPurchaseItem>(*number)) : ParseEnum<EInAppPurchaseItem>(name);
    // An empty id equals no item's id, so such a name can match only by product id.
    ShopItem* item =
        Find([&](const ShopItem& own) { return EqualsIgnoreCase(own.ProductId(), name) || own.ItemId() == id; });
    if (!item)
        item = _shopItems.emplace_back(std::make_shared<ShopItem>()).get();
    // A name without an id of its own keeps the one the item already has, so an update can't erase
    // it.
    item->SetShopItemInfo(name, id.value_or(item->ItemId()), model, true);
}
} // namespace VELKO::Shop
