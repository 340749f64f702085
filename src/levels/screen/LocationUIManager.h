#pragma once

#include "app/tutorial/ETutorialStep.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/screens/EScreenState.h"
#include "foundation/singletons/SceneSingleton.h"
#include "levels/model/LevelEnums.h"

namespace VELKO
{
class UITutorialFingerController;
}

namespace VELKO::Rewards
{
class BaseKeysAndChestsPanelUI;
}

namespace VELKO::Modes
{
class UILocationSpecialModesButtons;
}

namespace VELKO::Levels
{
class LevelItem;
class LocationClickButton;
class LocationItem;
class LocationUpgradesUI;
class UILocationTopBar;
class UpgradesControll;

/// All that lies over a location's view: its bars, the first-upgrade tutorial and the location's completion.
class LocationUIManager : public SceneSingleton<LocationUIManager>
{
public:
    /// The moments at which the first-upgrade tutorial looks again where to point.
    enum class EFirstUpgradeStep
    {
        FirstLaunch,
        OpenLocation,
        ShownUpgradeButton,
        OpenUpgradeMenu,
        CloseUpgradeMenu
    };

    Ref<UILocationTopBar> LocationTopBarUI() const;

    void SetStatus(bool status);
    void ShowLocationUI(bool withUpgrades, bool animated);
    /// With `preventShowTillEnable` the bars stay away until the screen is switched on again.
    void HideLocationUI(bool animated, bool preventShowTillEnable);
    /// `hideBackNarrative` tells that the tap hit no object.
    void OnLocationClickAction(bool hideBackNarrative);
    void UpgradeProgress(LocationItem* location, bool animated);
    void UpdateUpgradesProgress(LocationItem* location, bool animated) { UpgradeProgress(location, animated); }
    void PlayLocationAmbience();

    /// Refuses a location that is not fully renovated or is marked completed already.
    bool ShowLocationComplete(LocationItem* location, LevelItem* level);
    void ShowWaitForNewLocation();
    void SetEndLocationsState(bool state);

    /// Plays the dialogue of a first visit.
    void ShowImmediateLocation(LevelItem* level, bool showImmediateLocation);
    /// True when the location needs the Paris certificate, which the player is then told.
    static bool CheckLocationLocked(const LevelItem* level, bool showImmediateLocation);

    void CheckTutorialFingerStep(EFirstUpgradeStep step);
    void HideTutorials(bool immediately);
    void FirstKitchenFinger();
    void TutorialFinishLocationClick();
    void StopTutorialFinishLocationClick();

    Event<bool> onScreenStateChange;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnDisable() override { OnDisableScreen(); }

private:
    enum class EFinger
    {
        None,
        TapOnLocation,
        TapOnUpgradesButton,
        BuyButton,
        SwipeToGame
    };

    LocationUpgradesUI* CheckLocationUpgradesUI(const LocationItem* location);
    Task TellAfterTheIntro(Action tell);
    Rewards::BaseKeysAndChestsPanelUI* CheckKeysAndChestsUI(LocationItem* location);
    void OnEnableScreen();
    void OnDisableScreen();
    bool AreBarsShown() const;
    void MoveBottomBar(Vec2 position, bool animated, float duration);

    void OnBuyUpgradeHandler(LocationItem* location, EUpgradeItem item, EUpgradeState state);
    void OnShowUpgradesClick();
    void OnShownUpgradeScreen(bool shown);
    void OnFinishLocationClick();
    /// Completes the location, or goes on from one that was completed before.
    void FinishLocation();
    void OnRateUsClick();
    void OnMusicChangeStateHandler(bool on);

    static bool ShowLocationCompleteByDiary(LocationItem* location, Action callback);
    static void ShowLocationCompleteByScreen(Action callback);

    void PointAtFirstUpgrade(EFirstUpgradeStep step);
    void PointBackToGame(const LevelItem* level);
    void HideFingersExcept(EFinger kept, bool immediately = true);
    /// A dialogue hides the fingers that point at the room, and its end points again.
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void WaitForDialogue();
    void OnTutorStepFirstKitchenComplete(App::ETutorialStep step);
    void OnTutorStepFirstUpgradeComplete(App::ETutorialStep step);

    Ref<Canvas> _mainCanvas;
    Ref<Button> _upgradeButton;
    Ref<Button> _finishUpgradeButton;
    Ref<Animator> _finishUpgradeButtonAnimator;
    Ref<LocationUpgradesUI> _upgradesScreen;
    Ref<LocationUpgradesUI> _specialUpgradesScreen;
    Ref<Rewards::BaseKeysAndChestsPanelUI> _keysAndChestsPanel;
    Ref<Rewards::BaseKeysAndChestsPanelUI> _specialKeysAndChestsPanel;
    Ref<GameObject> _bottomContainer;
    Ref<LocationClickButton> _locationClickButton;
    Ref<UpgradesControll> _upgradesControl;
    Ref<UILocationTopBar> _locationTopBarUi;
    Ref<Modes::UILocationSpecialModesButtons> _specialModesButtons;
    Ref<UITutorialFingerController> _tutorialFingerTapOnLocation;
    Ref<UITutorialFingerController> _tutorialFingerTapOnUpgradesButton;
    Ref<UITutorialFingerController> _tutorialFingerSwipeToGame;
    Ref<UITutorialFingerController> _tutorialFingerFinishLocation;
    Ref<Canvas> _endLocationsCanvas;
    Ref<GameObject> _waitNewLocationPanel;
    Ref<Button> _rateUsButton;

    Screens::EScreenState _uiState = Screens::EScreenState::NONE;
    Sequence _uiSequence;
    bool _preventShowUITillEnable = false;
    bool _fingersWaitForDialogue = false;
    Sequence _fingersSequence;
    Vec2 _hideBottomBarPos{0};
    Ref<LocationUpgradesUI> _currentUpgradesUI;
    Ref<Rewards::BaseKeysAndChestsPanelUI> _currentKeysAndChestsUI;
    bool _playLocationAmbience = false;
};
} // namespace VELKO::Levels
