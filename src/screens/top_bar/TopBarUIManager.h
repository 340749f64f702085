#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"
#include "screens/top_bar/TopBarAchievementButtonUI.h"
#include "screens/top_bar/TopBarCoinsUI.h"
#include "screens/top_bar/TopBarDiaryButtonUI.h"
#include "screens/top_bar/TopBarScoreUI.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Screens
{

/// The strip above the board: diary, stars, coins, settings and achievements.
class TopBarUIManager : public IResourcesScreen<TopBarUIManager>
{
public:
    static constexpr float FlyCoinsDelay = 1;

    /// `moveShow` slides the bar in from above; `showWood` puts a backing behind it.
    void Show(const Levels::LevelItem* level, bool showSettings, bool moveShow, bool showWood);
    using IResourcesScreen::Show;
    void Hide(bool animated = true, bool force = false) override;

    void UpdateCoinsCount(float delay = 0) { Load()->_coinsUi->UpdateValueCount(delay); }
    void UpdateScoreCount(float delay = 0) { Load()->_scoreUi->UpdateValueCount(delay); }
    void PlayAddCoinsCount(int count, float delay, bool x2Coins)
    {
        Load()->_coinsUi->PlayAddCoinsCount(count, delay, x2Coins);
    }
    void EmitFlyingCoins(Vec2 screenPoint, int count) { Load()->_coinsUi->EmitFlyingEffect(screenPoint, count); }
    void EmitFlyingScore(Vec2 screenPoint, int count) { Load()->_scoreUi->EmitFlyingEffect(screenPoint, count); }
    Ref<TopBarAchievementButtonUI> AchievementsButton() { return Load()->_achievementButton; }
    /// The bar is an overlay: reach this point through Canvas::ScreenPosition.
    GameObject* DiaryTargetTransform() { return Load()->_diaryButton->TargetTransform(); }
    /// Draws the bar over the texture, or over a new one of the screen's size.
    RenderTexturePtr RenderToRenderTexture(RenderTexturePtr texture = nullptr);

    void ShowShopChestsBubble(bool animated, bool force);
    void HideShopChestsBubble(bool animated, bool force);
    void ShowAndHideShopChestsBubble(float duration, bool animated);
    /// The shop's tip takes the right of the band above the grid, which the kit's countdown gives up to it: true
    /// when it comes, false once it has gone.
    static inline Event<bool> onShowShopChestsBubble;
    static bool IsShopChestsBubbleShown();

    void OnCreate() override;
    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override { SetScreenState(EScreenState::OPEN); }
    void OnAfterHide() override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void OnSleepHandler(float time);
    void OnRunOfWordsPanel(EScreenState state);
    void SetShopChestsBubbleActive(bool active);
    void OpenSettingsOnClick();
    void OnShopButtonClick();

    Ref<Image> _backImage;
    Ref<Canvas> _topBarCanvas;
    Ref<Button> _settingsButton;
    Ref<TopBarDiaryButtonUI> _diaryButton;
    Ref<TopBarScoreUI> _scoreUi;
    Ref<TopBarCoinsUI> _coinsUi;
    Ref<TopBarAchievementButtonUI> _achievementButton;
    Ref<GameObject> _panelRectTransform;
    Vec2 _topbarPosition{0};
    Vec2 _topbarHidePosition{0};
    float _hideTime = 0.2f;
    Tween _slideTween;

    Ref<CanvasGroup> _shopChestsCanvasGroup;
    bool _isActiveShopChestsBubble = false;
    /// From its first frame to its last, fade included.
    bool _isShopChestsBubbleOnScreen = false;
    Sequence _shopCoinsBubbleSequence;
    float _lastSleepTime = 0;
    int _shopChestsBubbleCoins = 0;
    float _shopChestsBubbleDelay = 0;
    float _shopChestsBubbleDuration = 0;
};

} // namespace VELKO::Screens
