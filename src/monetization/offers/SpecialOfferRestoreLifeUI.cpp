#include "monetization/offers/SpecialOfferRestoreLifeUI.h"

#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/timers/BaseUITimerText.h"
#include "foundation/ui/ButtonFeedback.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/shop/ShopButtonUI.h"

namespace VELKO::Shop
{
using namespace App;
using Modes::SpecialModeLivesController;

REGISTER_COMPONENT(SpecialOfferRestoreLifeUI);

int SpecialOfferRestoreLifeUI::LivePrice()
{
    return std::max(0, RemoteConfigValues::special_levels_live_coin_price());
}

void SpecialOfferRestoreLifeUI::Show(Action callback)
{
    if (IsResourcesWrapper())
        return Load()->Show(std::move(callback));
    _callback = std::move(callback);
    Show(true, false);
}

void SpecialOfferRestoreLifeUI::Start()
{
    UIBaseSpecialOfferScreen::Start();
    _getLiveButton->onClick.Add(this, &SpecialOfferRestoreLifeUI::OnGetLivesButtonClick);
}

void SpecialOfferRestoreLifeUI::BindScreen(Fields& fields)
{
    UIBaseSpecialOfferScreen::BindScreen(fields);
    fields.Required("priceText", _livesPriceText);
    fields.Required("getLivesButton", _getLiveButton);
    fields.Required("countText", _livesCountText);
    fields.Required("timerPanel", _timerPanel);
    fields.Required("timerText", _timerText);
}

void SpecialOfferRestoreLifeUI::OnBeforeShow()
{
    UIBaseSpecialOfferScreen::OnBeforeShow();
    const bool canPay = ApplicationController::PlayerDataManager()->CoinsCount() >= LivePrice();
    _getLiveButton->Owner()->SetActive(canPay);
    _buyButton->Owner()->SetActive(!canPay);
    _livesPriceText->SetNumber(LivePrice());
    _livesCountText->SetNumber(SpecialModeLivesController::MaxLives());
    CheckTimer();
}

void SpecialOfferRestoreLifeUI::OnAfterHide()
{
    const bool wasShown = _showEvent;
    UIBaseSpecialOfferScreen::OnAfterHide();
    _timerText->StopTimer();
    if (wasShown)
        Invoke(std::exchange(_callback, nullptr));
}

void SpecialOfferRestoreLifeUI::CheckTimer()
{
    SpecialModeLivesController::UpdateLiveTime();
    const DateTime nextLife = SpecialModeLivesController::NextLiveTime();
    const bool isPending = nextLife > Clock::UtcNow();
    _timerPanel->SetActive(isPending);
    if (isPending)
        _timerText->StartTimer(nextLife, true, [this] { OnCloseClick(); });
    else
        _timerText->StopTimer();
}

void SpecialOfferRestoreLifeUI::OnGetLivesButtonClick()
{
    if (ScreenState() != Screens::EScreenState::OPEN)
        return;
    ButtonFeedback::Light(_screenId, EButtonId::Buy);
    const int price = LivePrice();
    if (price == 0 || ApplicationController::PlayerDataManager()->ChangeCoinsCount(
                          -price, true, true, ERewardsReason::GAME_LEVEL_SPECIAL_FAILURE))
        SpecialModeLivesController::RestoreAllLives();
    Hide(true, false);
}
} // namespace VELKO::Shop
