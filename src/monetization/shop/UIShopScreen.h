#pragma once

#include "foundation/screens/IResourcesScreen.h"
#include "monetization/shop/EShopPage.h"

namespace VELKO
{
class ScrollPaginator;
}

namespace VELKO::Shop
{
class UIShopAdsRewardButton;
class UIShopItemsContainer;

class UIShopScreen : public Screens::IResourcesPopupScreen<UIShopScreen>
{
public:
    /// A page that is not available now gives way to the first.
    void Show(EShopPage page, bool animated = true, bool force = false);
    void Show(bool animated = true, bool force = false) override { Show(EShopPage::Default, animated, force); }

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    void OnCloseClick() override;

private:
    void UpdateShopInfo();
    void UpdateCoins();
    void OpenPage(EShopPage pageId);
    /// Deactivates all other containers; -1 leaves none active.
    void ActivatePage(int pageIndex);
    void OnPageChanged(int pageIndex, int previousIndex);
    void OnDragChanged(bool isDragging);

    Ref<ScrollPaginator> _scrollPaginator;
    std::vector<Ref<UIShopItemsContainer>> _shopItemsContainers;
    std::vector<Ref<UIShopAdsRewardButton>> _adsButtons;
    /// The popup hides the top bar, so it shows the balance itself.
    Ref<Text> _coinsText;
    EShopPage _startPage = EShopPage::Default;
};
} // namespace VELKO::Shop
