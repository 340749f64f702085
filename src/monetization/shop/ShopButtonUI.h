#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "monetization/shop/EInAppPurchaseItem.h"

namespace VELKO::Shop
{
class ShopItem;

/// A label that says how much more a pack holds. With the field profitTemplate the text fills its {[COUNT]}.
struct ProfitBadge
{
    void Bind(Fields& fields);
    /// An empty text hides the badge.
    void Set(const std::string& text) const;

    Ref<GameObject> badge;
    Ref<Text> label;
    bool isTemplate = false;
};

/// Shows an item of the catalogue. There is no store here, so nothing listens to onClick.
class ShopButtonUI : public Component
{
public:
    EInAppPurchaseItem ItemId() const { return _itemId; }
    void SetItemId(EInAppPurchaseItem itemId) { _itemId = itemId; }
    /// Null changes nothing.
    virtual void SetShopInfo(const ShopItem* shopItem);
    /// Whether the button's page is the one in view.
    virtual void SetActive(bool) {}
    void SetPriceValue(const std::string& price);

    Event<EInAppPurchaseItem> onClick;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnButtonClick() { onClick(_itemId); }

    EInAppPurchaseItem _itemId = EInAppPurchaseItem::NONE;
    Ref<Button> _button;
    Ref<Text> _priceValueText;
};

/// Also shows how much of its first reward the item holds.
class ShopButtonWithCountUI : public ShopButtonUI
{
public:
    void SetShopInfo(const ShopItem* shopItem) override;
    void SetActive(bool active) override { SetStateAnimator(active); }
    virtual void SetStateAnimator(bool state);

    void Bind(Fields& fields) override;

protected:
    Ref<Animator> _animator;

private:
    Ref<Text> _countText;
    ProfitBadge _profit;
    std::vector<Ref<Animator>> _advancedAnimators;
};

/// The count of one kind of item in a pack.
class ShopButtonInventoryItemUI : public Component
{
public:
    EInventoryItem Kind() const { return _kind; }
    void SetRewardItem(int count);
    void SetActive(bool active);

    void Bind(Fields& fields) override;

private:
    EInventoryItem _kind = EInventoryItem::NONE;
    Ref<Text> _countText;
    bool _disableIfNone = true;
};

/// Shows a pack's rewards in the ShopButtonInventoryItemUI views below it.
class ShopButtonWithItemsUI : public ShopButtonWithCountUI
{
public:
    void SetShopInfo(const ShopItem* shopItem) override;
    void SetStateAnimator(bool state) override;

    void Bind(Fields& fields) override;

private:
    std::vector<Ref<ShopButtonInventoryItemUI>> _inventoryItems;
    int _packIdForAnimator = 0;
    std::string _packIdKeyAnimator = "pack_id";
};
} // namespace VELKO::Shop
