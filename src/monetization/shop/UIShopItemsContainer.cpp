/*
 * Ties a shop page to its paginator page and to the catalogue buttons below it. Bind collects the
 * buttons, and OnCreate routes the paginator's events to handlers that subclasses override. Item
 * data and the moving state then reach the collected buttons through UpdateShopInfo and SetActive.
 * IsPageActive stays false until CheckPageActive has asked IsAvailable.
 */
#include "monetization/shop/UIShopItemsContainer.h"

#include "foundation/scroll/ScrollPaginatorPage.h"
#include "monetization/shop/ShopButtonUI.h"
#include "monetization/shop/ShopDataConfigs.h"

namespace VELKO::Shop
{
REGISTER_COMPONENT(UIShopItemsContainer);

void UIShopItemsContainer::CheckPageActive()
{
    _isPageActive = IsAvailable();
    _scrollPaginatorPage->SetActive(_isPageActive);
}

void UIShopItemsContainer::UpdateShopInfo(const ShopDataConfigs& shopDataConfigs)
{
    for (const auto& button : _shopItems)
        button->SetShopInfo(shopDataConfigs.GetStoreItemByItemId(button->ItemId()));
}

void UIShopItemsContainer::SetActive(bool active)
{
    for (const auto& button : _shopItems)
        button->SetActive(active);
    SetStateAnimator(active);
}

void UIShopItemsContainer::UpdateShopItems()
{
    // Inactive buttons are included, and assign replaces the old list, so a second call leaves no
    // duplicates.
    const auto buttons = Owner()->GetComponentsInChildren<ShopButtonUI>(true);
    _shopItems.assign(buttons.begin(), buttons.end());
}

void UIShopItemsContainer::Bind(Fields& fields)
{
    fields.Required("pageId", _pageId);
    fields.Required("page", _scrollPaginatorPage);
    fields.Optional("animators", _animators);
    UpdateShopItems();
}

void UIShopItemsContainer::OnCreate()
{
    // The handlers are virtual, so these member pointers reach the overrides of a subclass such as
    // UICoinsItemsContainer.
    _scrollPaginatorPage->ontSetState.Add(this, &UIShopItemsContainer::OntSetPageStateHandler);
    _scrollPaginatorPage->onSetActive.Add(this, &UIShopItemsContainer::OnSetPageActiveHandler);
    _scrollPaginatorPage->onSetVisible.Add(this, &UIShopItemsContainer::OnSetPageVisibleHandler);
}

void UIShopItemsContainer::SetStateAnimator(bool state)
{
    for (const auto& animator : _animators)
        animator->SetEnabled(state);
}
} // namespace VELKO::Shop
