/*
 * Reads shop items from the catalogue's JSON into models and copies those into live items, whose
 * price prefers the store's data where it holds a value. The price getters work on demand from the
 * label that Price picks at that moment. GetPriceNumber and OldPrice both rely on
 * TryGetPriceString to take that label apart, so they see the same number.
 */
#include "monetization/shop/ShopItem.h"

namespace VELKO::Shop
{
namespace
{
/// The store whose product ids count on this system.
constexpr ERuntimePlatform RunningPlatform = ERuntimePlatform::Android;
} // namespace

void BaseShopItemModel::StoreIds::Describe(JsonMembers& json)
{
    json("Android", Android);
    json("iOS", iOS);
}

void BaseShopItemModel::Describe(JsonMembers& json)
{
    json("product_ids", ProductIds);
    json("price", Price);
    json("discount", Discount);
    json("profit_text", ProfitText);
    json("consumable", Consumable);
}

void ShopItemModel::Describe(JsonMembers& json)
{
    BaseShopItemModel::Describe(json);
    json("rewards", RewardCounts);
}

const std::string& BaseShopItem::StoreProductId() const
{
    // An empty id is not kept, so the lookup is tried again at the next call until SetShopItemInfo
    // has supplied one for this platform.
    if (const auto found = _productIds.find(RunningPlatform); _currentProductId.empty() && found != _productIds.end())
        _currentProductId = found->second;
    return _currentProductId;
}

const std::string& BaseShopItem::Price() const
{
    return _storeProductData && !_storeProductData->StorePriceLabel.empty() ? _storeProductData->StorePriceLabel
                                                                            : _price;
}

float BaseShopItem::GetPriceNumber() const
{
    if (_storeProductData && _storeProductData->StorePrice != 0)
        return _storeProductData->StorePrice;
    std::string price, prefix, postfix;
    return TryGetPriceString(price, prefix, postfix) ? ParseFloat(price).value_or(0) : 0;
}

bool BaseShopItem::TryGetPriceString(std::string& price, std::string& prefix, std::string& postfix) const
{
    constexpr std::string_view Digits = "0123456789";
    const std::string& label = Price();
    const auto start = label.find_first_of(Digits);
    price = prefix = postfix = "";
    if (start == std::string::npos)
        return false;

    auto end = std::min(label.find_first_not_of(Digits, start), label.size());
    // With nothing after the digits, end equals the size, and reading that index of a const string
    // yields a null character, so the test fails. The label "$4.99 each" splits into "$", "4.99"
    // and " each".
    if (label[end] == '.' || label[end] == ',')
        end = std::min(label.find_first_not_of(Digits, end + 1), label.size());
    prefix = label.substr(0, start);
    price = label.substr(start, end - start);
    postfix = label.substr(end);
    return true;
}

std::string BaseShopItem::OldPrice() const
{
    constexpr int WholePrice = 100;
    if (_discount <= 0 || _discount >= WholePrice)
        return "";
    // The current price is what remains after the discount: "$3.00" at 25 percent gives 3 / 0.75 =
    // 4, shown as "$4.00". The guard above keeps the divisor over zero.
    const float oldPrice = GetPriceNumber() / (1 - static_cast<float>(_discount) / WholePrice);
    std::string price, prefix, postfix;
    TryGetPriceString(price, prefix, postfix);
    return oldPrice > 0 ? fmt::format("{}{:.2f}{}", prefix, oldPrice, postfix) : "";
}

void BaseShopItem::SetShopItemInfo(std::string productId, EInAppPurchaseItem itemId, const BaseShopItemModel& model,
                                   bool withProductIds)
{
    _productId = std::move(productId);
    _itemId = itemId;
    // Without the flag, or without ids in the model, the ids of an earlier call stay, while the
    // fields below are overwritten each time.
    if (withProductIds && model.ProductIds)
        _productIds = {{ERuntimePlatform::Android, model.ProductIds->Android},
                       {ERuntimePlatform::IPhone, model.ProductIds->iOS}};
    _price = model.Price;
    _discount = model.Discount;
    _profitText = model.ProfitText;
    _productType = model.Consumable ? EProductType::Consumable : EProductType::NonConsumable;
}

void ShopItem::SetShopItemInfo(std::string productId, EInAppPurchaseItem itemId, const ShopItemModel& model,
                               bool withProductIds)
{
    BaseShopItem::SetShopItemInfo(std::move(productId), itemId, model, withProductIds);
    if (!model.RewardCounts)
        return;
    // A repeated call replaces the rewards rather than adding to them.
    _rewards.clear();
    for (const auto& [kind, count] : *model.RewardCounts)
        _rewards.emplace_back(kind, count);
}
} // namespace VELKO::Shop
