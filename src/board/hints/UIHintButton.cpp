/*
 * Handles the tap on a hint button and decides whether the player may have the hint. An item in
 * stock or enough coins leads to the click callback, which gets the button, the item and the
 * completion flag; nothing is spent here. A player short of coins is sent to a video or to the
 * shop. Subclasses supply the price, the video rule and the display through virtual methods.
 */
#include "board/hints/UIHintButton.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "board/hints/CoinsForVideo.h"
#include "board/inventory/InventoryController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/shop/UIShopScreen.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Board
{
bool UIHintButton::HasCount() const
{
    return InventoryController::Instance()->HasCount(_inventoryItem);
}

bool UIHintButton::CanBuyByCoins() const
{
    return InventoryController::Instance()->CanBuyByCoins(_inventoryItem);
}

int UIHintButton::GetCoinsPrice() const
{
    return InventoryController::Instance()->GetCoinsPrice(_inventoryItem);
}

void UIHintButton::PlayPressEffect(bool withCoins)
{
    if (withCoins)
        OnPress();
}

void UIHintButton::ResetStatus(const Levels::LevelItem* level)
{
    UIBaseGameHelpButton::ResetStatus(level);
    // The inventory's answer replaces the panel state left by the base class. UpdateData has to
    // follow, since an override that calls SetPresent compares against this state.
    _mainPanel->SetActive(InventoryController::Instance()->CanShow(_inventoryItem, level));
    UpdateData(level);
}

bool UIHintButton::BeginTutorial(App::ETutorialStep step)
{
    if (!App::TutorialData::TakeTutorialStep(step))
        return false;
    App::SoundManager::PlaySound(App::ESound::button_click);
    return true;
}

void UIHintButton::OnButtonClick()
{
    if (!HasCount())
    {
        if (!CanBuyByCoins())
            return;
        // The price comes from the virtual GetCoinsPrice, so a subclass's discount counts. With 40
        // coins, a price of 50 leads to the video or shop, while a price of 35 goes on to the
        // callback.
        if (App::ApplicationController::PlayerDataManager()->CoinsCount() < GetCoinsPrice())
            return OnUnavailableButtonClick();
    }
    Invoke(_onClickCallback, this, _inventoryItem, _checkCompleteAfterUseIt);
}

void UIHintButton::OnUnavailableButtonClick()
{
    if (InventoryController::GetCoinsPriceForAds(_inventoryItem) > 0 && CanShowRewardForCoins())
        OnPlayAdsClick();
    else
        OnOpenShopClick();
}

void UIHintButton::OnPlayAdsClick()
{
    // With no video ready the tap does nothing.
    if (!Ads::AdsManager::IsReadyRewardedAd(EAdsPlacement::rewarded_hint_coins))
        return;
    Services::AnalyticsController::TrackButtonClick(EScreenId::Gameplay, EButtonId::Ads);
    ShowVideoForCoins(EAdsPlacement::rewarded_hint_coins, InventoryController::GetCoinsPriceForAds(_inventoryItem));
    CheckInteractive();
}

void UIHintButton::OnOpenShopClick()
{
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::Shop);
    Shop::UIShopScreen::Instance()->Show();
}

void UIHintButton::OnGameActionHandler(EGameAction action, const ActionData& data)
{
    UIBaseGameHelpButton::OnGameActionHandler(action, data);
    // A Word action restarts the idle wait, so the animation does not play soon after it.
    if (action == EGameAction::Word)
        ResetIdleTimer();
}

void UIHintButton::Bind(Fields& fields)
{
    UIBaseGameHelpButton::Bind(fields);
    fields.Optional("inventoryItem", _inventoryItem);
    fields.Optional("checkCompleteAfterUseIt", _checkCompleteAfterUseIt);
}
} // namespace VELKO::Board
