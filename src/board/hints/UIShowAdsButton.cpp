/*
 * Runs a help button that pays coins for a rewarded video. Whether it is present depends on ad
 * readiness, the held count of one inventory kind, the remote coin amount and the level. OnCreate
 * subscribes to inventory and ad events, and the handlers pass the relevant ones to the base
 * class's CheckVisibility without arguments.
 */
#include "board/hints/UIShowAdsButton.h"

#include "app/localization/LocalizationManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/sound/SoundManager.h"
#include "app/vibration/VibrationManager.h"
#include "board/hints/CoinsForVideo.h"
#include "board/inventory/InventoryController.h"
#include "levels/model/LevelItemExtensions.h"
#include "monetization/ads/AdsManager.h"
#include "screens/messages/UIMessagesScreen.h"

namespace VELKO::Board
{
using namespace App;

REGISTER_COMPONENT(UIShowAdsButton);

void UIShowAdsButton::OnButtonClick()
{
    // Readiness can be lost between showing the button and the tap, so it is tested again, and the
    // player gets a message instead of a video.
    if (!IsCanUse())
        return Screens::UIMessagesScreen::Instance()->ShowMessage(
            LocalizationManager::GetLocalization(ELocalizationItem::Message_Ads_Unavailable));
    SoundManager::PlaySound(ESound::check_box_click);
    VibrationManager::Play(EVibrationMode::Light);
    ShowVideoForCoins(_adsPlacement, RemoteConfigValues::coins_for_game_ads());
}

void UIShowAdsButton::CheckVisibility(const Levels::LevelItem* level)
{
    // All four conditions must hold. With a remote amount of 0, for example, the button stays
    // absent even when a video is ready and the item has run out.
    const bool isOffered =
        IsCanUse() && !InventoryController::Instance()->HasCount(_inventoryItem) &&
        RemoteConfigValues::coins_for_game_ads() > 0 &&
        Levels::LevelItemExtensions::CompareTo(level, RemoteConfigValues::first_level_for_free_coins()) >= 0;
    if (isOffered)
        UpdateCoinsText();
    SetPresent(
        isOffered, [this] { ResetIdleTimer(); }, [this] { StopIdle(); });
}

bool UIShowAdsButton::IsCanUse() const
{
    return Ads::AdsManager::IsReadyRewardedAd(_adsPlacement);
}

void UIShowAdsButton::UpdateCoinsText()
{
    _coinsText->SetText(fmt::format("+{}", RemoteConfigValues::coins_for_game_ads()));
}

void UIShowAdsButton::OnChangeInventoryItemCount(EInventoryItem kind, int)
{
    // The call is qualified because the one-argument CheckVisibility of this class hides the base
    // overload without arguments.
    if (kind == _inventoryItem)
        UIBaseGameHelpButton::CheckVisibility();
}

void UIShowAdsButton::OnAdsUpdateHandler(EAdsType type)
{
    if (type == EAdsType::REWARDED_VIDEO)
        UIBaseGameHelpButton::CheckVisibility();
}

void UIShowAdsButton::Bind(Fields& fields)
{
    UIBaseGameHelpButton::Bind(fields);
    fields.Required("coinsText", _coinsText);
    fields.Required("adsPlacement", _adsPlacement);
    fields.Required("inventoryItem", _inventoryItem);
}

void UIShowAdsButton::OnCreate()
{
    UIBaseGameHelpButton::OnCreate();
    InventoryController::Instance()->onChangeInventoryItemCount.Add(this, &UIShowAdsButton::OnChangeInventoryItemCount);
    // Loading and opening an ad can both change readiness, so they share one handler.
    Ads::AdsManager::onAdLoaded.Add(this, &UIShowAdsButton::OnAdsUpdateHandler);
    Ads::AdsManager::onAdOpening.Add(this, &UIShowAdsButton::OnAdsUpdateHandler);
}
} // namespace VELKO::Board
