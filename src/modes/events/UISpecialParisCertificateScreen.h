#pragma once

#include "foundation/screens/IResourcesScreen.h"

namespace VELKO::Modes
{
/// Stands before a story location that Paris bars: play Paris, or buy the certificate.
class UISpecialParisCertificateScreen : public Screens::IResourcesPopupScreen<UISpecialParisCertificateScreen>
{
public:
    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    void OnCloseClick() override;

private:
    void CheckBuyButton();
    void OnChangeCoins(int coins, bool update);
    void OnBuyButtonClick();
    void OnContinueButtonClick();

    Ref<Button> _continueButton;
    Ref<Button> _buyButton;
    Ref<Text> _buyPriceText;
    bool _enoughCoins = false;
};
} // namespace VELKO::Modes
