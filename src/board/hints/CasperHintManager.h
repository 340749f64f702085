#pragma once

#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/screens/EScreenState.h"
#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Board
{
/// The helper character, who shows a closed letter every few seconds. Granted time is banked until the player taps
/// him or half a minute has passed; from then on it runs on the clock, also while the game is closed.
class CasperHintManager : public SceneSingleton<CasperHintManager>
{
public:
    /// When time was last granted in this run, in local time.
    static inline DateTime LastCasperRewardTime;

    static void AddCasperHint(int seconds);

    /// When the banked seconds began to wait for a tap.
    static DateTime SavedGetTime();
    /// The banked seconds.
    static int SavedHasTime();
    /// The end of the running hint.
    static DateTime SavedDieTime();

    bool IsActive() const { return _hintTask.IsRunning(); }
    /// Makes room for the easy mode's panel.
    void OnChangeEasyProgressState(Screens::EScreenState state);

    void Bind(Fields& fields) override;
    void Start() override;

private:
    static void StoreForLater(int seconds);
    void AddCasperTime(int seconds);
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void OnLevelStart();
    void OnHintEnable(int seconds);
    void SetPresent(bool present);
    Task WaitForTap();
    void OnActivateButtonClick();
    void ForceActivateCasper();
    Task RunHint(int seconds);
    void ShowGhostLetter();
    void StopHint();
    void MoveTo(bool animated, bool defaultPosition);

    Ref<Canvas> _mainCanvas;
    Ref<GameObject> _mainRectTransform;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<GameObject> _caspeItem;
    Ref<Text> _timerText;
    Ref<CanvasGroup> _timerCanvasGroup;
    Ref<Button> _activateButton;
    Vec2 _defaultPosition{0};
    Vec2 _bottomPosition{0};

    int _delayTime = 5;
    DateTime _dieTime;
    DateTime _hintTime;
    TaskHandle _hintTask;
    TaskHandle _waitTask;
    bool _lastPositionIsDefault = true;
};
} // namespace VELKO::Board
