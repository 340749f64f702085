#pragma once

#include "foundation/singletons/BaseProjectConfigs.h"
#include "monetization/shop/EInAppPurchaseItem.h"

namespace VELKO::Shop
{
class ShopItem;
struct ShopItemModel;

/// The catalogue. Its file has the form of the remote value `shop_items`, which updates and extends it.
class ShopDataConfigs : public BaseSingletonProjectConfigs<ShopDataConfigs>
{
public:
    static constexpr const char* PREFAB_PATH = "Configs/ShopDataConfigs";

    /// An error is logged and ends the update; the items before it keep their new values.
    void SetShopInfo(std::string_view storeInfo);

    const std::vector<std::shared_ptr<ShopItem>>& ShopItems() const { return _shopItems; }
    /// Each gives the first match or null, and ignores case.
    ShopItem* GetStoreItemByItemId(EInAppPurchaseItem itemId) const;
    ShopItem* GetStoreItemById(std::string_view productId) const;
    ShopItem* GetStoreItemByStoreProductId(std::string_view storeProductId) const;
    ShopItem* GetStoreItemByIds(std::string_view itemId, std::string_view storeProductId) const;
    /// The id of the item with this product id, or `fallback`.
    static EInAppPurchaseItem ItemIdOf(std::string_view productId, EInAppPurchaseItem fallback);

    void Describe(JsonMembers& json);

private:
    ShopItem* Find(const std::function<bool(const ShopItem&)>& matches) const;
    void Apply(const std::string& name, const ShopItemModel& model);

    std::vector<std::shared_ptr<ShopItem>> _shopItems;
};
} // namespace VELKO::Shop
