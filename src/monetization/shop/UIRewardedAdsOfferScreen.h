#pragma once

#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/EAdsShownResult.h"

namespace VELKO::Shop
{
/// Offers coins for a video to a player who leaves the shop short of them.
class UIRewardedAdsOfferScreen : public Screens::IResourcesPopupScreen<UIRewardedAdsOfferScreen>
{
public:
    static bool CanShow();

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterHide() override;

private:
    void OnOkButtonClick();
    void OnAdResult(EAdsShownResult result);

    Ref<Button> _okButton;
    Ref<Text> _valueText;
};
} // namespace VELKO::Shop
