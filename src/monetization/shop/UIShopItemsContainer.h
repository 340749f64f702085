#pragma once

#include "engine/Engine.h"
#include "monetization/shop/EShopPage.h"

namespace VELKO
{
class ScrollPaginatorPage;
}

namespace VELKO::Shop
{
class ShopButtonUI;
class ShopDataConfigs;

/// One page of the shop, with the catalogue buttons below it. Its object carries the paginator's page too.
class UIShopItemsContainer : public Component
{
public:
    EShopPage PageId() const { return _pageId; }
    Ref<ScrollPaginatorPage> Page() const { return _scrollPaginatorPage; }
    /// Whether the page is on offer at all.
    bool IsPageActive() const { return _isPageActive; }
    void CheckPageActive();
    void UpdateShopInfo(const ShopDataConfigs& shopDataConfigs);
    /// Only the page at rest in the view moves.
    virtual void SetActive(bool active);
    void ClearShopItems() { _shopItems.clear(); }
    void UpdateShopItems();

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    virtual bool IsAvailable() const { return true; }
    virtual void OntSetPageStateHandler(bool) {}
    virtual void OnSetPageActiveHandler(bool) {}
    virtual void OnSetPageVisibleHandler(bool) {}

private:
    void SetStateAnimator(bool state);

    EShopPage _pageId = EShopPage::Default;
    std::vector<Ref<ShopButtonUI>> _shopItems;
    Ref<ScrollPaginatorPage> _scrollPaginatorPage;
    std::vector<Ref<Animator>> _animators;
    bool _isPageActive = false;
};
} // namespace VELKO::Shop
