#pragma once

#include "foundation/events/GameEventsManager.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "foundation/vocabulary/EScreenId.h"
#include "monetization/shop/EInAppPurchaseItem.h"

namespace VELKO::Shop
{
class ShopButtonUI;
class ShopItem;

/// A popup that presents one item of the catalogue: what all special offers share.
class SpecialOfferPopup : public Screens::IPopupScreen
{
public:
    /// Developer mode switches it on in a release build.
    static inline bool EnableLogs = DiagnosticLogsAtStart;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    void OnCloseClick() override;

    EInAppPurchaseItem _itemId = EInAppPurchaseItem::NONE;
    Ref<ShopButtonUI> _buyButton;
    EScreenId _screenId = EScreenId::SpecialOffer;
    /// What led to the opening, for analytics.
    std::optional<EGameAction> _openedAction;

private:
    void CheckAdsBanner(bool forShowScreen) const;
    void SetShopItemInformation();
    void SetDescription(const ShopItem& shopItem);
    void SetDiscount(const ShopItem& shopItem);
    void SetOldPrice(const ShopItem& shopItem);

    std::map<EInventoryItem, Ref<Text>> _countItems;
    /// Its text holds {[COUNT]}, and its parent is the badge that shows or hides with it.
    Ref<Text> _discountText;
    Ref<Text> _oldPriceText;
    bool _disableAdsBanner = false;
};

/// The base of an offer. Its wrapper hears the game's actions while the real popup is not loaded.
template <class T>
class UIBaseSpecialOfferScreen : public Screens::ResourcesScreen<T, Screens::RegisteredScreen<T, SpecialOfferPopup>>
{
    using Base = Screens::ResourcesScreen<T, Screens::RegisteredScreen<T, SpecialOfferPopup>>;

public:
    static void ForceShow()
    {
        if (const Ref<Screens::IScreen> popup = Base::Instance())
            popup->Show(true, false);
    }

    void OnCreate() override
    {
        Base::OnCreate();
        if (this->IsResourcesWrapper())
            EnableHandlers();
    }

    void OnDestroy() override
    {
        Base::OnDestroy();
        DisableHandlers();
    }

protected:
    virtual void OnGameEventHandler(EGameAction, const ActionData&) {}
    void EnableHandlers()
    {
        GameEventsManager::onHappenedAction.Add(this, &UIBaseSpecialOfferScreen::OnGameEventHandler);
    }
    void DisableHandlers()
    {
        GameEventsManager::onHappenedAction.Remove(this, &UIBaseSpecialOfferScreen::OnGameEventHandler);
    }
};
} // namespace VELKO::Shop
