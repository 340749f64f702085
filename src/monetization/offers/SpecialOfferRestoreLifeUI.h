#pragma once

#include "monetization/offers/UIBaseSpecialOfferScreen.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Shop
{
/// Refills all lives for coins, and counts down to the next free one.
class SpecialOfferRestoreLifeUI : public UIBaseSpecialOfferScreen<SpecialOfferRestoreLifeUI>
{
public:
    static int LivePrice();

    using UIBaseSpecialOfferScreen::Show;
    /// The callback runs once, when the popup has closed.
    void Show(Action callback);

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterHide() override;

private:
    void CheckTimer();
    void OnGetLivesButtonClick();

    Ref<Text> _livesPriceText;
    Ref<Button> _getLiveButton;
    Ref<Text> _livesCountText;
    Ref<GameObject> _timerPanel;
    Ref<BaseUITimerText> _timerText;
    Action _callback;
};
} // namespace VELKO::Shop
