#pragma once

#include "foundation/events/ActionData.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/EAdsShownResult.h"
#include "foundation/vocabulary/EGameAction.h"
#include "rewards/lucky_wheel/LuckyWheelItemsModel.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Rewards
{
class DailyRewardAnimationItem;
class DailyRewardItemUI;
class DailyRewardWheelUI;

/// The popup of the lucky wheel. Spins come from won levels, from the wheel itself and from ads. Its wrapper counts
/// the levels, so the game scene needs one.
class UILuckyWheelScreen : public Screens::IResourcesPopupScreen<UILuckyWheelScreen>
{
public:
    /// Whether the wheel should open at the start of this level. It also notes whether the level will count.
    static bool CanShowNeeded(const Levels::LevelItem* level);
    /// After a win in this level: the wheel may open at the next level's start, in the frame after it loads, so its
    /// textures are sent to the GPU while the level's end is shown.
    static void WarmAfterWin(const Levels::LevelItem* level);
    /// Introduces the wheel, once, on its first level.
    static bool CheckNarrative(const Levels::LevelItem* level);
    static bool CanRewardForLevel(const Levels::LevelItem* level);
    /// Whether this is the wheel's first level.
    static bool IsRewardForLevel(const Levels::LevelItem* level);
    static bool CheckLevelReward(const Levels::LevelItem* level);
    /// Whether enough levels were won for a spin; with `save` the spin counts as taken.
    static bool CheckLevelReward(bool save);
    /// Whether a day has passed since the last spin.
    static bool CheckDailyTime();
    /// In UTC.
    static DateTime LastSpinTime();
    static void SetLastSpinTime(DateTime time);

    static bool ShownInCurrentLevel() { return _shownInCurrentLevel; }
    static void SetShownInCurrentLevel(bool shown) { _shownInCurrentLevel = shown; }
    /// Levels won towards the next spin, kept across runs in this language.
    static int CurrentCompletedLevel();
    static void SetCurrentCompletedLevel(int count);
    static void ClearCurrentGames();
    static EDailyRewardItemType ForceDailyItem();
    static void SetForceDailyItem(EDailyRewardItemType type);

    bool CanSpin() const { return _spins > 0; }
    /// Runs once the wheel has closed, after what its prize left to do.
    void AfterClosing(Action action);
    /// For developers: spins without paying.
    void Rotate();

    void OnCreate() override;
    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    void OnCloseClick() override;

private:
    static void LoadPrizeTable();
    void OnGameAction(EGameAction action, const ActionData& data);
    void ChoosePrizes();
    void SetSpins(int value, bool animated, bool updateInventory);
    /// Takes a spin that is due and offers the right button.
    void CheckSpinTime();
    bool IsIdle() const { return ScreenState() == Screens::EScreenState::OPEN && !_rotating; }
    static bool IsAdReady();
    void OnRotateClick();
    void OnPlayAdsClick();
    void OnAdResult(EAdsType type, EAdsShownResult result);

    bool Spin(bool forward, int turns);
    bool OnDropItem(DailyRewardItemUI& slot, LuckyWheelItemModel& item);
    bool MayWin(EDailyRewardItemType type, const LuckyWheelItemModel& item);
    void OnFinishRotate(DailyRewardItemUI& slot, const LuckyWheelItemPtr& item);
    void WinCoins(DailyRewardItemUI& slot, const LuckyWheelItemPtr& item);
    void WinChest(const LuckyWheelItemModel& item);
    void WinHelper(DailyRewardItemUI& slot, int seconds);
    void Respin();
    void PlayPrizeAnimation(const LuckyWheelItemModel& item, Action invokeCallback, Action nextCallback);
    void CheckSpinsAfterRotate();

    static inline bool _shownInCurrentLevel = false;
    static inline bool _canRewardForCurrentLevel = false;
    /// Kept for a local day, with the steps that its items have reached.
    static inline std::optional<LuckyWheelItemsModel> _luckyWheelItems;
    static inline DateTime _luckyWheelItemsTimeParse;

    Ref<Slider> _energyBar;
    Ref<Text> _countSpinsText;
    Vec2 _energyMinMaxValues{0, 1};
    Ref<DailyRewardWheelUI> _wheel;
    std::vector<AnimationCurve> _rotationCurves;
    Ref<GameObject> _rotateButtonRectTransform;
    Ref<Animator> _rotateButtonAnimator;
    Ref<Button> _rotateButton;
    Ref<Button> _playRewardButton;
    Ref<GameObject> _timerPanel;
    Ref<Text> _dailyRewardDescriptionText;
    std::map<EDailyRewardItemType, Ref<DailyRewardAnimationItem>> _animationItems;

    /// From the start of a spin to the end of its prize.
    bool _rotating = false;
    bool _forward = true;
    int _spins = 0;
    /// What a full energy bar stands for.
    int _maxSpins = 0;
    Tween _energyTween;
    PrizeTypes _acceptedRewards;
    PrizeTypes _disabledRewards;
    std::vector<Action> _hideActions;
    std::vector<Action> _closedActions;
};
} // namespace VELKO::Rewards
