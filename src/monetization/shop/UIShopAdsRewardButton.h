/*
 * Keeps two buttons that take turns: one to watch a video, one to wait out the cooldown.
 * SetWaiting swaps them, and CheckTimer calls it with what the cooldown says.
 */
#pragma once

#include "app/preferences/PlayerPrefsManager.h"
#include "engine/Engine.h"
#include "foundation/vocabulary/EAdsShownResult.h"
#include "foundation/vocabulary/EAdsType.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Shop
{
/// Pays coins for a video, and counts down until the next may be watched.
class UIShopAdsRewardButton : public Component
{
public:
    void CheckWatchAdsButton();

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void CheckTimer();
    void SetWaiting(bool waiting);
    void OnAdLoaded(EAdsType type);
    void OnPreferenceChanged(App::EPlayerPrefsKey key, const App::PlayerPrefsManager::Value& value);
    void OnWaitButtonClick();
    void OnShowRewardedAdClick();
    void OnAdResult(EAdsShownResult result);

    Ref<Button> _watchAdsButton;
    Ref<Button> _waitAdsButton;
    Ref<GameObject> _watchAdsBlockButton;
    Ref<Text> _coinsForShowAds;
    Ref<BaseUITimerText> _timerText;
    // Set by a click and cleared by its result or by the time limit.
    bool _waitReward = false;
    // True while the cooldown is shown; written only by SetWaiting, which keeps it in step with
    // the visible button.
    bool _waitAdsTimer = false;
};
} // namespace VELKO::Shop
