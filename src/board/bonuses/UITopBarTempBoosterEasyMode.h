#pragma once

#include "board/bonuses/BonusTimeBar.h"
#include "board/bonuses/ITemporaryBonusItem.h"
#include "engine/Engine.h"
#include "foundation/screens/EScreenState.h"
#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Board
{
/// The panel under the top bar that shows a run of words growing towards the easy mode, and then that mode's time.
class UITopBarTempBoosterEasyMode : public SceneSingleton<UITopBarTempBoosterEasyMode>
{
public:
    void Show(bool animated = true, bool force = false, Action callback = nullptr);
    void Hide(bool animated = true, bool force = false, Action callback = nullptr);
    /// Counts from the second word of a run.
    void UpdateCount(int currentCount, int needCount, bool animated);
    Screens::EScreenState ScreenState() const { return _screenState; }

    Event<Screens::EScreenState> onChangeScreenState;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetScreenState(Screens::EScreenState state);
    bool IsShown() const;
    void ShowTimeLabel(bool isTime);
    void CheckTutorial() const;
    void OnChangeStatus(bool active);
    void OnChangeTimer(float seconds, int total);
    void OnPauseStatus(bool paused) { _timeBar.SetPaused(paused); }
    void OnStreakWordsUpdate(int run);

    ETemporaryBonusType _bonusType = ETemporaryBonusType::EASY_MODE;
    Ref<GameObject> _rectTransform;
    Ref<CanvasGroup> _canvasGroup;
    Vec2 _hidePos{0};
    Vec2 _showPos{0};
    Ref<Text> _modeText;
    Ref<Text> _countText;
    AnimationCurve _progressAnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<Slider> _progressValueSlider;

    Ref<ITemporaryBonusItem> _bonusItem;
    Screens::EScreenState _screenState = Screens::EScreenState::NONE;
    Sequence _panelSequence;
    Sequence _progressSequence;
    BonusTimeBar _timeBar;
    /// The run that waits for the panel to open.
    int _currentCount = 0;
};
} // namespace VELKO::Board
