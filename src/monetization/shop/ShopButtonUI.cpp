/*
 * Fills shop buttons from a catalogue item. The plain button shows a price, the next adds a count
 * and a profit badge, and the last adds a view for each kind of reward. Each override calls its
 * base first, so one SetShopInfo fills all levels. Many bound fields are optional, and the setters
 * skip a part that the layout doesn't have.
 */
#include "monetization/shop/ShopButtonUI.h"

#include "monetization/shop/ShopItem.h"

namespace VELKO::Shop
{
REGISTER_COMPONENT(ShopButtonUI);
REGISTER_COMPONENT(ShopButtonWithCountUI);
REGISTER_COMPONENT(ShopButtonInventoryItemUI);
REGISTER_COMPONENT(ShopButtonWithItemsUI);

namespace
{
/// The first count above zero, of this kind or of any; 0 when there is none.
int FirstCount(const ShopItem& item, std::optional<EInventoryItem> kind = std::nullopt)
{
    // Counts are not added up: for rewards of 0, 3 and 5 the result is 3.
    for (const auto& reward : item.GetRewards())
        if (reward.EntityCount() > 0 && (!kind || reward.EntityType() == kind))
            return reward.EntityCount();
    return 0;
}
} // namespace

void ProfitBadge::Bind(Fields& fields)
{
    // The label's own object serves as the badge unless profitBadge names another, so that field
    // must be read after the label.
    if (fields.Optional("profitText", label) && label)
        badge = label->Owner();
    fields.Optional("profitBadge", badge);
    fields.Optional("profitTemplate", isTemplate);
}

void ProfitBadge::Set(const std::string& text) const
{
    // Without a label the badge is left as it is, even if profitBadge names one.
    if (!label)
        return;
    badge->SetActive(!text.empty());
    if (isTemplate)
        label->SetParameter("COUNT", text);
    else
        label->SetText(text);
}

void ShopButtonUI::SetShopInfo(const ShopItem* shopItem)
{
    if (shopItem)
        SetPriceValue(shopItem->Price());
}

void ShopButtonUI::SetPriceValue(const std::string& price)
{
    if (_priceValueText)
        _priceValueText->SetText(price);
}

void ShopButtonUI::Bind(Fields& fields)
{
    fields.Optional("itemId", _itemId);
    fields.Required("button", _button);
    fields.Optional("priceText", _priceValueText);
}

void ShopButtonUI::OnCreate()
{
    // The id is read at the moment of the click, so a later SetItemId needs no new subscription.
    _button->onClick.Add(this, &ShopButtonUI::OnButtonClick);
}

void ShopButtonWithCountUI::SetShopInfo(const ShopItem* shopItem)
{
    ShopButtonUI::SetShopInfo(shopItem);
    if (!shopItem)
        return;
    // An item without a positive count leaves the old number in place. The badge is set in any
    // case, so the profit of an earlier item doesn't linger.
    if (const int count = FirstCount(*shopItem); count > 0 && _countText)
        _countText->SetNumber(count);
    _profit.Set(shopItem->ProfitText());
}

void ShopButtonWithCountUI::SetStateAnimator(bool state)
{
    if (_animator)
        _animator->SetEnabled(state);
    for (const auto& animator : _advancedAnimators)
        animator->SetEnabled(state);
}

void ShopButtonWithCountUI::Bind(Fields& fields)
{
    ShopButtonUI::Bind(fields);
    fields.Optional("countText", _countText);
    fields.Optional("animator", _animator);
    fields.Optional("advancedAnimators", _advancedAnimators);
    _profit.Bind(fields);
}

// The number is written even when it is 0, because the view may stay visible.
void ShopButtonInventoryItemUI::SetRewardItem(int count)
{
    _countText->SetNumber(count);
    SetActive(count > 0);
}

void ShopButtonInventoryItemUI::SetActive(bool active)
{
    // With disableIfNone off, a view is never turned off here and can show a 0.
    if (active || _disableIfNone)
        Owner()->SetActive(active);
}

void ShopButtonInventoryItemUI::Bind(Fields& fields)
{
    fields.Required("kind", _kind);
    fields.Required("countText", _countText);
    fields.Optional("disableIfNone", _disableIfNone);
}

void ShopButtonWithItemsUI::SetShopInfo(const ShopItem* shopItem)
{
    ShopButtonWithCountUI::SetShopInfo(shopItem);
    // Each view gets a number, and kinds that the pack lacks get 0. This clears what an earlier
    // pack left behind.
    if (shopItem)
        for (const auto& view : _inventoryItems)
            view->SetRewardItem(FirstCount(*shopItem, view->Kind()));
}

void ShopButtonWithItemsUI::SetStateAnimator(bool state)
{
    ShopButtonWithCountUI::SetStateAnimator(state);
    // The id is passed on only once the animator is enabled. Ids 0 and 1 leave the animator's
    // parameter untouched.
    if (state && _animator && _packIdForAnimator > 1)
        _animator->SetInteger(_packIdKeyAnimator, _packIdForAnimator);
}

void ShopButtonWithItemsUI::Bind(Fields& fields)
{
    ShopButtonWithCountUI::Bind(fields);
    fields.Optional("packId", _packIdForAnimator);
    fields.Optional("packIdKey", _packIdKeyAnimator);
    // The views are collected once, so one that is added below the button later would not be
    // filled.
    const auto views = Owner()->GetComponentsInChildren<ShopButtonInventoryItemUI>(true);
    _inventoryItems.assign(views.begin(), views.end());
}
} // namespace VELKO::Shop
