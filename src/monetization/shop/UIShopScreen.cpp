/*
 * Runs the shop popup: before each showing it refreshes the goods, the ad buttons and the coin
 * balance, and it keeps item containers inactive while the popup moves or is dragged. The wanted
 * page travels from Show through _startPage to OpenPage, which hands it to the paginator. From
 * then on the paginator's events decide through ActivatePage which container is active.
 * ActivatePage goes by position in _shopItemsContainers, so that order has to match the
 * paginator's page indices.
 */
#include "monetization/shop/UIShopScreen.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/scroll/ScrollPaginator.h"
#include "monetization/shop/ShopDataConfigs.h"
#include "monetization/shop/UIRewardedAdsOfferScreen.h"
#include "monetization/shop/UIShopAdsRewardButton.h"
#include "monetization/shop/UIShopItemsContainer.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Shop
{
using namespace App;
using Services::AnalyticsController;

REGISTER_COMPONENT(UIShopScreen);

namespace
{
// Matches no index in ActivatePage's loop, which counts from 0, so passing it switches each
// container off.
constexpr int NoPage = -1;
}

void UIShopScreen::Show(EShopPage page, bool animated, bool force)
{
    // On the wrapper the call moves on to the loaded screen, and _startPage is set there, not
    // here.
    if (IsResourcesWrapper())
        return Load()->Show(page, animated, force);
    // OnBeforeShow reads this, so it has to be set before the base call can lead there.
    _startPage = page;
    // The qualified name matters: a plain Show(animated, force) would pick this class's override,
    // which calls this method again without end.
    IResourcesPopupScreen::Show(animated, force);
}

void UIShopScreen::Start()
{
    IResourcesPopupScreen::Start();
    UpdateShopInfo();
    _scrollPaginator->onPageChanged.Add(this, &UIShopScreen::OnPageChanged);
    _scrollPaginator->onDragChanged.Add(this, &UIShopScreen::OnDragChanged);
    // The event's arguments are dropped because UpdateCoins reads the balance afresh.
    ApplicationController::PlayerDataManager()->onChangeCoins.Add(this, [this](int, bool) { UpdateCoins(); });
}

void UIShopScreen::BindScreen(Fields& fields)
{
    fields.Required("paginator", _scrollPaginator);
    fields.Required("containers", _shopItemsContainers);
    fields.Required("adsButtons", _adsButtons);
    fields.Required("coinsText", _coinsText);
}

void UIShopScreen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::first_open_shop, true, EPrefsScope::Global);
    // Comes before OpenPage, which goes by the containers' IsPageActive when it chooses the page.
    for (const auto& container : _shopItemsContainers)
        container->CheckPageActive();
    _scrollPaginator->SetIsActive(true);
    _scrollPaginator->SetShowTogglers(true);
    _scrollPaginator->UpdatePages();
    _scrollPaginator->UpdateAnchors();
    OpenPage(_startPage);
    // Should OpenPage raise onPageChanged, a container would become active. Coming after it, this
    // call leaves them all inactive until OnAfterShow.
    ActivatePage(NoPage);

    SoundManager::PlaySound(ESound::popup_appear);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    GameEventsManager::LogActionHandler(EGameAction::StoreEnable);
    AnalyticsController::TrackWindowShow(EScreenId::Shop, EAnalyticsFlags::AppMetrica);
    AnalyticsController::TrackShopOpenedInGame(EAnalyticsFlags::AppMetrica);
    for (const auto& button : _adsButtons)
        button->CheckWatchAdsButton();
    // Start does this only once, so a catalogue that has changed since then reaches the containers
    // here.
    UpdateShopInfo();
    UpdateCoins();
}

void UIShopScreen::OnAfterShow()
{
    IResourcesPopupScreen::OnAfterShow();
    // Asks the paginator and not _startPage, since OpenPage may have fallen back to page 0.
    ActivatePage(_scrollPaginator->CurrentPageId());
}

void UIShopScreen::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    // The same flag decides in OnAfterHide whether the hiding is tracked and an offer may follow.
    if (!_showEvent)
        return;
    ActivatePage(NoPage);
    SoundManager::PlaySound(ESound::popup_disappear);
}

void UIShopScreen::OnAfterHide()
{
    // A shop that goes with its scene is followed by no offer.
    const bool wasClosed = _showEvent && ScreenState() == Screens::EScreenState::CLOSE;
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(EScreenId::Shop, _showTime, EAnalyticsFlags::AppMetrica);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        GameEventsManager::LogActionHandler(EGameAction::StoreDisable);
    }
    // wasClosed is read before this call, so nothing the base does to the state or to _showEvent
    // can change whether the offer follows.
    IResourcesPopupScreen::OnAfterHide();
    if (wasClosed && UIRewardedAdsOfferScreen::CanShow())
        UIRewardedAdsOfferScreen::Instance()->Show(true, false);
}

void UIShopScreen::OnCloseClick()
{
    // A tap in any other state is neither tracked nor passed on to the base.
    if (ScreenState() != Screens::EScreenState::OPEN)
        return;
    AnalyticsController::TrackButtonClick(EScreenId::Shop, EButtonId::Close, EAnalyticsFlags::AppMetrica);
    IResourcesPopupScreen::OnCloseClick();
}

void UIShopScreen::UpdateShopInfo()
{
    // Without a catalogue the containers keep what they last showed.
    if (const auto catalogue = ShopDataConfigs::Instance())
        for (const auto& container : _shopItemsContainers)
            container->UpdateShopInfo(*catalogue);
}

void UIShopScreen::UpdateCoins()
{
    _coinsText->SetNumber(ApplicationController::PlayerDataManager()->CoinsCount());
}

void UIShopScreen::OpenPage(EShopPage pageId)
{
    // The search stops at the first container with this page id. If that one is inactive, page 0
    // opens even if a later container shares the id.
    const auto found =
        std::ranges::find_if(_shopItemsContainers, [pageId](const auto& own) { return own->PageId() == pageId; });
    if (found != _shopItemsContainers.end() && (*found)->IsPageActive())
        _scrollPaginator->OpenPage((*found)->Page().Get(), false, true);
    else
        _scrollPaginator->OpenPage(0, false, true);
}

void UIShopScreen::ActivatePage(int pageIndex)
{
    // With three containers and pageIndex 1 the calls are false, true, false. An index outside the
    // list leaves none active.
    for (int i = 0; i < Count(_shopItemsContainers); ++i)
        _shopItemsContainers[i]->SetActive(i == pageIndex);
}

void UIShopScreen::OnPageChanged(int pageIndex, int)
{
    ActivatePage(pageIndex);
}

void UIShopScreen::OnDragChanged(bool isDragging)
{
    // Letting go asks the paginator again, so a drag that ends on the page where it began gets its
    // container back even without a page change.
    ActivatePage(isDragging ? NoPage : _scrollPaginator->CurrentPageId());
}
} // namespace VELKO::Shop
