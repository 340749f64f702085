#pragma once

#include "app/preferences/PlayerPrefsManager.h"
#include "board/hints/UIHintWithPriceButton.h"
#include "engine/Engine.h"
#include "foundation/vocabulary/EAdsType.h"

namespace VELKO
{
class UITimerText;
}

namespace VELKO::Board
{
class UITempBoosterItem;

/// The main hint. Besides its price it shows a timed discount, and a video for coins when the player is short of them.
class UIHintNextLetterButton : public UIHintWithPriceButton
{
public:
    static bool ClickedOnce();
    static void SetClickedOnce(bool clicked);
    /// The gameplay screen has explained the hint, so the button need not.
    static bool UsedForceTutorial();
    static void SetUsedForceTutorial(bool used);

    /// Short of coins, the button offers a video for them in place of the hint.
    bool OffersVideo() const { return CanShowRewardForCoins(); }
    int GetCoinsPrice() const override;
    void CheckInteractive() override;
    void ResetStatus(const Levels::LevelItem* level) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { CheckCanStartHintDiscount(true); }

private:
    void OnButtonClick() override;
    void OnGameActionHandler(EGameAction action, const ActionData& data) override;
    void OnChangeBonusStatus(bool state);
    void OnChangePlayerPrefsKey(App::EPlayerPrefsKey key, const App::PlayerPrefsManager::Value& value);
    void CheckPriceAndAvailable();
    void SetCoinsPrice(int price) override;

    bool CanShowRewardForCoins() const override { return !_helpIcon->IsEnabled(); }
    bool CanShowAdsForHint() const;
    void OnPlayAdsClick() override;
    void OnAdsLoadedHandler(EAdsType type);
    void CheckAdsTimer();
    void SetWaitAdsTimer(bool waiting);
    void StopAdsTimer();

    void CheckCanStartHintDiscount(bool resetPrices);
    void StartHintDiscount();
    void CheckHintDiscount(DateTime start, DateTime end);
    void StopDiscountDisplay();
    Task DrainDiscountSlider(float remaining, float total);

    Ref<Image> _helpIcon;
    Ref<CanvasGroup> _adsIconCanvasGroup;
    Ref<GameObject> _coinsPricePanel;
    Ref<UITempBoosterItem> _tempBoosterItem;
    Ref<GameObject> _adsTimerObject;
    Ref<UITimerText> _adsTimerText;
    Ref<GameObject> _discountObject;
    Ref<Text> _discountText;
    Ref<UITimerText> _discountTimerText;
    Ref<Slider> _discountProgressSlider;

    bool _canOpenShop = false;
    bool _waitAdsTimer = false;
    /// The factor on the price while a discount runs, else 0.
    float _discountValue = 0;
    TaskHandle _discountTask;
};
} // namespace VELKO::Board
