#pragma once

#include "foundation/json/JsonExtensions.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "monetization/shop/EInAppPurchaseItem.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Shop
{
enum class ERuntimePlatform
{
    Android,
    IPhone
};
enum class EProductType
{
    Consumable,
    NonConsumable
};

/// What a store says about one of its products.
struct StoreProductData
{
    std::string StoreProductId;
    float StorePrice = 0;
    std::string StorePriceLabel;
    std::string StoreCurrencyCode;
    std::string StoreTitle;
    std::string StoreDescription;
};

/// An item as the catalogue's JSON holds it.
struct BaseShopItemModel
{
    struct StoreIds
    {
        void Describe(JsonMembers& json);

        std::string Android;
        std::string iOS;
    };

    void Describe(JsonMembers& json);

    std::optional<StoreIds> ProductIds;
    std::string Price;
    int Discount = 0;
    std::string ProfitText;
    bool Consumable = false;
};

struct ShopItemModel : BaseShopItemModel
{
    void Describe(JsonMembers& json);

    std::optional<Rewards::RewardMap> RewardCounts;
};

class BaseShopItem : public Object
{
public:
    EInAppPurchaseItem ItemId() const { return _itemId; }
    std::string ProductId() const { return _productId.empty() ? EnumName(_itemId) : _productId; }
    /// Kept from the first time that there is one.
    const std::string& StoreProductId() const;
    EProductType ProductType() const { return _productType; }
    /// The store's label if there is one, else the catalogue's.
    const std::string& Price() const;
    /// In percent.
    int Discount() const { return _discount; }
    const std::string& ProfitText() const { return _profitText; }

    const std::optional<StoreProductData>& GetStoreProductData() const { return _storeProductData; }
    void SetStoreProductData(std::optional<StoreProductData> data) { _storeProductData = std::move(data); }

    /// 0 when the label holds no number, or one with a decimal comma.
    float GetPriceNumber() const;
    /// Splits the label around its first number.
    bool TryGetPriceString(std::string& price, std::string& prefix, std::string& postfix) const;
    /// The label before the discount; empty when there is none to show.
    std::string OldPrice() const;

protected:
    void SetShopItemInfo(std::string productId, EInAppPurchaseItem itemId, const BaseShopItemModel& model,
                         bool withProductIds);

private:
    EInAppPurchaseItem _itemId = EInAppPurchaseItem::NONE;
    std::string _productId;
    std::string _price;
    int _discount = 0;
    std::string _profitText;
    std::map<ERuntimePlatform, std::string> _productIds;
    EProductType _productType = EProductType::NonConsumable;
    mutable std::string _currentProductId;
    std::optional<StoreProductData> _storeProductData;
};

class ShopItem : public BaseShopItem
{
public:
    /// A model without rewards leaves the item's as they are.
    void SetShopItemInfo(std::string productId, EInAppPurchaseItem itemId, const ShopItemModel& model,
                         bool withProductIds);
    const std::vector<Rewards::RewardItem>& GetRewards() const { return _rewards; }

private:
    std::vector<Rewards::RewardItem> _rewards;
};
} // namespace VELKO::Shop
