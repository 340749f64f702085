/*
 * Offers the player a way past the Paris block: go and play Paris, or pay coins for the
 * certificate. Showing the screen reads the price and compares it with the player's coins, and
 * coin changes repeat that comparison until the price can be met. Buying spends the coins, grants
 * the certificate, starts the story level and hides the screen, while too few coins lead to the
 * shop. The coin listener is added before showing and removed after hiding.
 */
#include "modes/events/UISpecialParisCertificateScreen.h"

#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/ui/ButtonFeedback.h"
#include "modes/events/SpecialParisModeController.h"
#include "monetization/shop/UIShopScreen.h"
#include "screens/menu/MenuUIManager.h"

namespace VELKO::Modes
{
using namespace App;
using Screens::EScreenState;

REGISTER_COMPONENT(UISpecialParisCertificateScreen);

namespace
{
/// A price below 0 would pay coins out: it makes the certificate free.
int Price()
{
    return std::max(RemoteConfigValues::special_paris_certificate_price(), 0);
}
} // namespace

void UISpecialParisCertificateScreen::BindScreen(Fields& fields)
{
    fields.Required("continueButton", _continueButton);
    fields.Required("buyButton", _buyButton);
    fields.Required("buyPriceText", _buyPriceText);
}

void UISpecialParisCertificateScreen::Start()
{
    IResourcesPopupScreen::Start();
    _buyButton->onClick.Add(this, &UISpecialParisCertificateScreen::OnBuyButtonClick);
    _continueButton->onClick.Add(this, &UISpecialParisCertificateScreen::OnContinueButtonClick);
}

void UISpecialParisCertificateScreen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    SoundManager::PlaySound(ESound::popup_appear);
    ApplicationController::PlayerDataManager()->onChangeCoins.Add(this,
                                                                  &UISpecialParisCertificateScreen::OnChangeCoins);
    // Repeated at every showing, since the balance or the configured price may have changed.
    CheckBuyButton();
}

void UISpecialParisCertificateScreen::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    SoundManager::PlaySound(ESound::popup_disappear);
}

void UISpecialParisCertificateScreen::OnAfterHide()
{
    if (_showEvent)
    {
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        ApplicationController::PlayerDataManager()->onChangeCoins.RemoveAll(this);
    }
    IResourcesPopupScreen::OnAfterHide();
}

void UISpecialParisCertificateScreen::OnCloseClick()
{
    // A close tap is ignored while the screen is still opening or already closing.
    if (ScreenState() == EScreenState::OPEN)
        IResourcesPopupScreen::OnCloseClick();
}

void UISpecialParisCertificateScreen::CheckBuyButton()
{
    const int price = Price();
    // Exactly the price is enough: 100 coins buy a certificate at 100.
    _enoughCoins = ApplicationController::PlayerDataManager()->CoinsCount() >= price;
    _buyPriceText->SetNumber(price);
}

void UISpecialParisCertificateScreen::OnChangeCoins(int, bool)
{
    // Only a shortage is looked at again, so coins arriving from the shop enable the purchase.
    // Once true, the flag stays true until the next showing.
    if (!_enoughCoins)
        CheckBuyButton();
}

void UISpecialParisCertificateScreen::OnBuyButtonClick()
{
    // A second tap while the screen closes would be charged again.
    if (ScreenState() != EScreenState::OPEN)
        return;
    ButtonFeedback::Light();
    // The flag only chooses between shop and purchase; the spend below has the last word and can
    // still refuse.
    if (!_enoughCoins)
        return Shop::UIShopScreen::Instance()->Show(Shop::EShopPage::Default);

    // A free certificate is granted without a spend, which a change of 0 coins would refuse.
    if (const int price = Price();
        price > 0 && !ApplicationController::PlayerDataManager()->ChangeCoinsCount(
                         -price, true, false, ERewardsReason::GAME_LOCATION_SPECIAL_PARIS_CERTIFICATE))
        return;
    // Granted only after the spend has succeeded, and before the story level is started, because
    // CheckLocationUnlocked reads this flag.
    SpecialParisModeController::GrantCertificate();
    Screens::MenuUIManager::PlaySimpleLevel();
    Hide();
}

void UISpecialParisCertificateScreen::OnContinueButtonClick()
{
    ButtonFeedback::Light();
    Screens::MenuUIManager::PlaySpecialParisLevel();
}
} // namespace VELKO::Modes
