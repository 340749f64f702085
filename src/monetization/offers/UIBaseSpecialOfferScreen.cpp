#include "monetization/offers/UIBaseSpecialOfferScreen.h"

#include "app/sound/SoundManager.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/shop/ShopButtonUI.h"
#include "monetization/shop/ShopDataConfigs.h"
#include "monetization/shop/ShopItem.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Shop
{
using namespace App;
using Ads::AdsManager;
using Services::AnalyticsController;

void SpecialOfferPopup::BindScreen(Fields& fields)
{
    fields.Required("buyButton", _buyButton);
    fields.Optional("itemId", _itemId);
    fields.Optional("screenId", _screenId);
    fields.Optional("discountText", _discountText);
    fields.Optional("oldPriceText", _oldPriceText);
    fields.Optional("disableAdsBanner", _disableAdsBanner);
    fields.ForEach("Count",
                   [this](Fields& count)
                   {
                       EInventoryItem kind{};
                       count.Required("kind", kind);
                       count.Required("text", _countItems[kind]);
                   });
}

void SpecialOfferPopup::OnBeforeShow()
{
    IPopupScreen::OnBeforeShow();
    CheckAdsBanner(true);
    AnalyticsController::TrackSaleNoAdsOpened(_openedAction, EAnalyticsFlags::AppMetrica);
    _buyButton->SetItemId(_itemId);
    SoundManager::PlaySound(ESound::popup_appear);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    GameEventsManager::LogActionHandler(EGameAction::Iap_Popup_Enable);
    AnalyticsController::TrackWindowShow(_screenId, EAnalyticsFlags::AppMetrica);
    AnalyticsController::TrackShowMonetizationScreen(_screenId);
    SetShopItemInformation();
}

void SpecialOfferPopup::OnBeforeHide()
{
    IPopupScreen::OnBeforeHide();
    if (_showEvent)
        SoundManager::PlaySound(ESound::popup_disappear);
}

void SpecialOfferPopup::OnAfterHide()
{
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(_screenId, _showTime, EAnalyticsFlags::AppMetrica);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        GameEventsManager::LogActionHandler(EGameAction::Iap_Popup_Disable);
    }
    IPopupScreen::OnAfterHide();
    CheckAdsBanner(false);
    _openedAction.reset();
}

void SpecialOfferPopup::OnCloseClick()
{
    if (ScreenState() != Screens::EScreenState::OPEN)
        return;
    AnalyticsController::TrackButtonClick(_screenId, EButtonId::Close, EAnalyticsFlags::AppMetrica);
    IPopupScreen::OnCloseClick();
}

void SpecialOfferPopup::CheckAdsBanner(bool forShowScreen) const
{
    if (!_disableAdsBanner || !AdsManager::IsShowBanner())
        return;
    if (forShowScreen)
        AdsManager::HideBanner(false);
    else if (AdsManager::IsHideBanner())
        AdsManager::ShowBanner(EAdsPlacement::Banner_bot_test, false);
}

void SpecialOfferPopup::SetShopItemInformation()
{
    const auto catalogue = ShopDataConfigs::Instance();
    const ShopItem* item = catalogue ? catalogue->GetStoreItemByItemId(_itemId) : nullptr;
    if (item)
        SetDescription(*item);
    _buyButton->SetShopInfo(item);
}

void SpecialOfferPopup::SetDescription(const ShopItem& shopItem)
{
    for (const auto& reward : shopItem.GetRewards())
        if (const auto label = _countItems.find(reward.EntityType()); label != _countItems.end())
            label->second->SetNumber(reward.EntityCount());
    SetDiscount(shopItem);
    SetOldPrice(shopItem);
}

void SpecialOfferPopup::SetDiscount(const ShopItem& shopItem)
{
    if (!_discountText)
        return;
    _discountText->SetParameter("COUNT", shopItem.Discount());
    _discountText->Owner()->Parent()->SetActive(shopItem.Discount() > 0);
}

void SpecialOfferPopup::SetOldPrice(const ShopItem& shopItem)
{
    if (!_oldPriceText)
        return;
    _oldPriceText->SetText(shopItem.OldPrice());
    _oldPriceText->Owner()->SetActive(!_oldPriceText->GetText().empty());
}
} // namespace VELKO::Shop
