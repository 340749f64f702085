/*
 * Runs the interface over a location: the top and bottom bars, the upgrade and finish buttons, the
 * waiting panel, and the fingers that teach the first upgrade. `SetStatus` is the entrance from
 * the screen switch; enabling resets everything to hidden bars, and later taps, purchases and
 * dialogue events change it from there. `_uiState` records whether the bars are shown or on their
 * way, and the functions that show and hide them rely on it to ignore repeated calls. Purchases
 * lead through `UpgradeProgress` to the finish button, whose click ends the location in the diary
 * or on the level end screen and then loads the next one. The finger logic is gathered in
 * `CheckTutorialFingerStep`, which works out the right finger anew each time from the tutorial
 * steps done and the upgrades the player can afford.
 */
#include "levels/screen/LocationUIManager.h"

#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/objects/LocationClickButton.h"
#include "levels/objects/LocationUpgradeObjectNarrative.h"
#include "levels/objects/LocationUpgradesViewController.h"
#include "levels/purchase/LocationUpgradesManager.h"
#include "levels/purchase/LocationUpgradesUI.h"
#include "levels/screen/CurrentPlay.h"
#include "levels/screen/LocationScreenManager.h"
#include "levels/screen/UILocationTopBar.h"
#include "levels/screen/UpgradesControll.h"
#include "modes/buttons/UILocationSpecialModesButtons.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/UISpecialParisCertificateScreen.h"
#include "modes/level_start/LevelStartInfoUI.h"
#include "rewards/keys/BaseKeysAndChestsPanelUI.h"
#include "screens/level_end/UILevelEndScreen.h"
#include "services/analytics/AnalyticsController.h"
#include "story/diary/DiaryUI.h"
#include "story/narrative/LocationsNarrativesManager.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Levels
{
using namespace App;
using Screens::EScreenState;

REGISTER_COMPONENT(LocationUIManager);

namespace
{
constexpr int TutorialLocation = 1;
constexpr int LastLocationCompletedByDiary = 9;
// Counted in heights of the bottom bar itself, so the hidden position follows the bar's size.
constexpr float HiddenBottomBarHeights = 3;
constexpr float ShowBottomBarTime = 0.5f;
constexpr float HideBottomBarTime = 0.3f;
constexpr float WaitPanelTime = 0.5f;
constexpr float FinishFingerDelay = 3;
constexpr float DialogueEndFingerDelay = 0.1f;

bool IsDone(ETutorialStep step)
{
    return TutorialData::IsDoneTutorialStep(step);
}
} // namespace

Ref<UILocationTopBar> LocationUIManager::LocationTopBarUI() const
{
    return _locationTopBarUi;
}

void LocationUIManager::OnCreate()
{
    SceneSingleton::OnCreate();
    LocationItem* location = CurrentPlay::Location();
    // With no location to show, the component switches itself off before it subscribes to
    // anything.
    if (!location)
        return SetEnabled(false);

    _upgradeButton->onClick.Add(this, &LocationUIManager::OnShowUpgradesClick);
    _finishUpgradeButton->onClick.Add(this, &LocationUIManager::OnFinishLocationClick);
    _rateUsButton->onClick.Add(this, &LocationUIManager::OnRateUsClick);
    // The upgrades popup, the keys panel and the purchase and dialogue events matter only where
    // there are upgrades. Their pointers stay null elsewhere and are tested before use.
    if (!location->WithUpgrades())
        return;
    _currentUpgradesUI = CheckLocationUpgradesUI(location);
    _currentKeysAndChestsUI = CheckKeysAndChestsUI(location);
    LocationUpgradesManager::Instance()->onBuyUpgrade.Add(this, &LocationUIManager::OnBuyUpgradeHandler);
    GameEventsManager::onHappenedSceneAction.Add(this, &LocationUIManager::OnGameEventHandler);
}

void LocationUIManager::Start()
{
    // A bar 200 units high is hidden at y = -600. The position is measured once here and reused
    // for each hiding.
    _hideBottomBarPos = {0, -HiddenBottomBarHeights * _bottomContainer->Size().y};
    if (const auto sound = SoundManager::Instance())
        sound->onMusicChangeState.Add(this, &LocationUIManager::OnMusicChangeStateHandler);

    LocationItem* location = CurrentPlay::Location();
    // `Guarded` ties the callback to this object, because the click button keeps it for later.
    if (location->WithUpgrades())
        _locationClickButton->Initialize(Guarded(this, [this](bool missed) { OnLocationClickAction(missed); }));
    _locationTopBarUi->Initialize(location);
    if (_specialModesButtons)
        _specialModesButtons->Initialize(location);
}

LocationUpgradesUI* LocationUIManager::CheckLocationUpgradesUI(const LocationItem* location)
{
    const auto& wrapper =
        location->LocationType() == ELocationType::Special_Paris ? _specialUpgradesScreen : _upgradesScreen;
    if (!wrapper)
        return nullptr;
    const Ref<LocationUpgradesUI> popup = wrapper->Load();
    popup->onShownEvent.Add(this, &LocationUIManager::OnShownUpgradeScreen);
    // The popup reports a purchase to the manager, while this class listens to the manager's own
    // `onBuyUpgrade` and not to the popup's.
    popup->onBuyUpgrade.Add(LocationUpgradesManager::Instance().Get(), &LocationUpgradesManager::OnBuyUpgradeHandler);
    popup->Hide(false, true);
    return popup;
}

// Chooses a panel by the location's type and loads it. Types other than the three tested,
// Special_Paris among them, leave the wrapper null and get no panel.
Rewards::BaseKeysAndChestsPanelUI* LocationUIManager::CheckKeysAndChestsUI(LocationItem* location)
{
    const ELocationType type = location->LocationType();
    Ref<Rewards::BaseKeysAndChestsPanelUI> wrapper;
    if (type == ELocationType::Simple)
        wrapper = _keysAndChestsPanel;
    else if (type == ELocationType::Special_Zoo || type == ELocationType::Special_Clinic)
        wrapper = _specialKeysAndChestsPanel;
    if (!wrapper)
        return nullptr;

    const Ref<Rewards::BaseKeysAndChestsPanelUI> panel = wrapper->Load();
    panel->Initialize(location);
    // Whether the panel is enabled is asked only after `Initialize` has given it the location. A
    // disabled panel is hidden and null is returned, so the enable and disable calls skip it
    // later.
    if (!panel->IsEnabled())
    {
        panel->Hide(false, true);
        return nullptr;
    }
    panel->Show(false, true);
    panel->HidePanel(false, nullptr);
    return panel;
}

void LocationUIManager::SetStatus(bool status)
{
    // The canvas changes first; the music handler and the delayed finger check both take its state
    // as the sign that the location is on screen.
    _mainCanvas->SetEnabled(status);
    if (!status)
        return OnDisableScreen();
    // A finished location puts its whole UI away for the ending; when the next level lies in this same location, no
    // new scene brings it back.
    Owner()->SetActive(true);
    OnEnableScreen();
    PlayLocationAmbience();
}

void LocationUIManager::OnEnableScreen()
{
    GameEventsManager::LogActionHandler(EGameAction::LocationEnable);
    LocationItem* location = CurrentPlay::Location();
    LevelItem* level = CurrentPlay::Level();
    // Comes before `UpgradeProgress`, which counts the affordable upgrades from the player's
    // stars.
    LocationUpgradesManager::FixStarsForEndLocation(location, level);
    HideTutorials(true);

    // Lifts the block that `HideLocationUI` may have left from the last visit. It has to go before
    // `UpgradeProgress`, which calls `ShowLocationUI` for a fully renovated location.
    _preventShowUITillEnable = false;
    if (LocationUpgradesManager::Instance()->UpgradesViewController()->HasUpgrades())
    {
        SetEndLocationsState(false);
        UpgradeProgress(location, false);
        if (LocationUpgradesManager::CanUpgrade(location))
            CheckTutorialFingerStep(EFirstUpgradeStep::OpenLocation);
    }
    else
    {
        ShowWaitForNewLocation();
    }

    // Sets the bars to hidden whatever `UpgradeProgress` has just opened; the arrival of the
    // camera decides whether they open. `HideLocationUI` would not do here, since it returns early
    // while the finish button is active.
    _uiState = EScreenState::CLOSE;
    _locationTopBarUi->OnEnableScreen();
    _locationTopBarUi->Hide(false);
    _locationTopBarUi->HideTopFlowers(false);
    if (_specialModesButtons)
    {
        _specialModesButtons->OnEnableScreen(location);
        _specialModesButtons->Hide(false);
    }
    MoveBottomBar(_hideBottomBarPos, false, 0);

    // The opening dialogue belongs to a location still being played, so it is skipped once the
    // level or the location is completed.
    if (!level->IsCompleted() && location->LocationState() != ELevelState::Completed)
    {
        ShowImmediateLocation(level, CrossSceneController::ShowImmediateLocation);
        // The flag is used up by one visit. It is cleared this late because the finger check above
        // still reads it, to keep the upgrade fingers away from an opening scene.
        CrossSceneController::ShowImmediateLocation = false;
    }
    if (_currentKeysAndChestsUI)
        _currentKeysAndChestsUI->OnEnableScreen();
}

void LocationUIManager::OnDisableScreen()
{
    SetEndLocationsState(false);
    GameEventsManager::LogActionHandler(EGameAction::LocationDisable);
    HideTutorials(true);
    // Without this, turning the music on during a level could bring the location's ambience back.
    _playLocationAmbience = false;
    if (_currentKeysAndChestsUI)
        _currentKeysAndChestsUI->OnDisableScreen();
}

bool LocationUIManager::AreBarsShown() const
{
    // Bars that are still sliding in count as shown, so a second request does not start the
    // movement again and a tap can already send them away.
    return _uiState == EScreenState::OPEN || _uiState == EScreenState::OPENING;
}

void LocationUIManager::ShowLocationUI(bool withUpgrades, bool animated)
{
    if (AreBarsShown())
        return;
    // Stops a hiding that is still under way: CLOSING does not count as shown, so a quick tap can
    // turn the bar around.
    _uiSequence.Kill();
    if (_specialModesButtons)
        _specialModesButtons->Show(animated);
    // With upgrades the state stays OPENING until the top bar reports its end. Without them there
    // is no bar to wait for, so it is OPEN at once.
    _uiState = withUpgrades ? EScreenState::OPENING : EScreenState::OPEN;
    if (!withUpgrades || _preventShowUITillEnable || !CurrentPlay::Location()->WithUpgrades())
        return;

    CheckTutorialFingerStep(EFirstUpgradeStep::ShownUpgradeButton);
    _locationTopBarUi->Show(animated, [this] { _uiState = EScreenState::OPEN; });
    // During a dialogue the bottom bar stays down although the state says shown. The
    // `Narrative_Disable` event relies on that state to raise it afterwards.
    if (!GameStateController::Instance()->InNarrative)
        MoveBottomBar(Vec2(0), animated, ShowBottomBarTime);
}

void LocationUIManager::HideLocationUI(bool animated, bool preventShowTillEnable)
{
    // An active finish button holds the bars in place, so the player cannot lose the way to end a
    // renovated location. In that case `_preventShowUITillEnable` is left unchanged as well.
    if (_uiState == EScreenState::CLOSE || _uiState == EScreenState::CLOSING ||
        _finishUpgradeButton->Owner()->ActiveSelf())
        return;
    _uiState = EScreenState::CLOSING;
    _preventShowUITillEnable = preventShowTillEnable;
    // When the bars are gone the upgrade button cannot be pointed at, so the tutorial goes back to
    // the step that asks for a tap on the location.
    const auto onHidden = [this]
    {
        _uiState = EScreenState::CLOSE;
        CheckTutorialFingerStep(EFirstUpgradeStep::OpenLocation);
    };
    _locationTopBarUi->Hide(animated, onHidden);
    MoveBottomBar(_hideBottomBarPos, animated, HideBottomBarTime);
}

void LocationUIManager::MoveBottomBar(Vec2 position, bool animated, float duration)
{
    // One sequence serves both directions. Killing it first keeps an old tween from overwriting
    // the new position, also when the bar is placed without animation.
    _uiSequence.Kill();
    if (animated)
        _uiSequence = Sequence(this).Append(Tweens::AnchorPos(_bottomContainer, position, duration));
    else
        _bottomContainer->SetAnchoredPosition(position);
}

void LocationUIManager::OnLocationClickAction(bool hideBackNarrative)
{
    // Only a call with `hideBackNarrative` set can hide the bars, and only if they are shown. The
    // rest ask to show them, which does nothing when they are already there.
    if (hideBackNarrative && AreBarsShown())
        HideLocationUI(true, false);
    else
        ShowLocationUI(true, true);
}

// Brings the buttons in line with the share of upgrades done. At 0.75 the upgrade button is
// active; at 1 the finish button takes its place and the bars are opened for it.
void LocationUIManager::UpgradeProgress(LocationItem* location, bool animated)
{
    const LocationUpgradesItems* upgrades = location->UpgradesItem();
    const float progress = upgrades->UpgradesProgress();
    _upgradesControl->SetProgress(progress, animated);
    _upgradesControl->SetUpgradesCount(upgrades->CountAvailableUpgradesForScore(CurrentPlay::Stars(), true));

    const bool isRenovated = progress >= 1;
    if (isRenovated)
        ShowLocationUI(true, animated);
    _upgradeButton->Owner()->SetActive(!isRenovated);
    _finishUpgradeButton->Owner()->SetActive(isRenovated);
    // Disabling the animator also prepares it for the effect below, which requires it to be off.
    if (!isRenovated)
        return _finishUpgradeButtonAnimator->SetEnabled(false);

    // The trigger fires for the purchase that completes the location, not when the screen is
    // merely enabled, and the enabled animator keeps a later call from firing it again.
    if (animated && !_finishUpgradeButtonAnimator->IsEnabled())
    {
        _finishUpgradeButtonAnimator->SetEnabled(true);
        _finishUpgradeButtonAnimator->SetTrigger("finish");
    }
    if (LocationUpgradesManager::CheckLocationComplete(location))
        TutorialFinishLocationClick();
}

void LocationUIManager::PlayLocationAmbience()
{
    _playLocationAmbience = true;
    if (const auto sound = SoundManager::Instance())
        sound->PlayMusic(ESoundGroup::LOCATION_AMBIENCE,
                         ESound::location_ambience + CurrentPlay::Location()->LocationIndex(), false);
}

void LocationUIManager::OnMusicChangeStateHandler(bool on)
{
    // Music switched on in the settings resumes the ambience only while the location is on screen.
    if (on && _mainCanvas->IsEnabled() && _playLocationAmbience)
        PlayLocationAmbience();
}

void LocationUIManager::OnBuyUpgradeHandler(LocationItem* location, EUpgradeItem, EUpgradeState)
{
    // Which item was bought does not matter here, because the progress is read again as a whole.
    UpgradeProgress(location, true);
}

void LocationUIManager::OnShowUpgradesClick()
{
    ButtonFeedback::Light(EScreenId::Location, EButtonId::Upgrades);
    // Null for a location without upgrades or without a popup of its kind.
    if (_currentUpgradesUI)
        _currentUpgradesUI->Show();
}

void LocationUIManager::OnShownUpgradeScreen(bool shown)
{
    // Opening the popup moves the finger on to the buy button; closing it lets the tutorial choose
    // again from what is then visible.
    CheckTutorialFingerStep(shown ? EFirstUpgradeStep::OpenUpgradeMenu : EFirstUpgradeStep::CloseUpgradeMenu);
}

void LocationUIManager::OnRateUsClick()
{
    ButtonFeedback::Light(EScreenId::Location, EButtonId::RateUs);
    ApplicationController::RateUs(EScreenId::Location);
}

void LocationUIManager::OnFinishLocationClick()
{
    LevelItem* level = CurrentPlay::Level();
    if (!level)
        return;
    ButtonFeedback::Light();
    // Nobody comes back to a finished location, so what its purchases still owe is shown before the ending.
    if (const auto manager = LocationUpgradesManager::Instance(); manager->OwesLinesHere())
        return manager->AfterOwedLines(Guarded(this, [this] { FinishLocation(); }));
    FinishLocation();
}

void LocationUIManager::FinishLocation()
{
    // The level is fetched again because this may run from the callback of the owed lines, some
    // time after the click.
    LevelItem* level = CurrentPlay::Level();
    if (!level)
        return;
    LocationItem* location = level->LevelLocation();
    // A completed location gets its ending first. Otherwise the next location is requested
    // straight away.
    if (LocationUpgradesManager::CheckLocationComplete(location))
    {
        StopTutorialFinishLocationClick();
        ShowLocationComplete(location, level);
        return;
    }
    LocationUpgradesManager::LoadNextLocation(location);
    OnLocationClickAction(true);
}

bool LocationUIManager::ShowLocationComplete(LocationItem* location, LevelItem* level)
{
    // Repeats the caller's check, so that stars and level progress are never touched for an
    // unfinished location.
    if (!LocationUpgradesManager::CheckLocationComplete(location))
        return false;

    location->SetMarkAsCompleted(true);
    LocationUpgradesManager::OweEndGameQuestion(location);
    // The stars left over are taken away with the location: with 5 left the change is -5, and with
    // none there is no call.
    if (const int stars = CurrentPlay::Stars(); stars > 0)
        ApplicationController::PlayerDataManager()->ChangeScoreCount(-stars, true);
    Services::AnalyticsController::TrackLocationComplete(location->LocationIndex(), location->LevelsCount());
    LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    manager->CompleteLevel(level);
    manager->UnlockNextLevel(level);
    SoundManager::PlaySound(ESound::location_complete);

    // Captures the location alone and not this object, whose owner is deactivated below before the
    // ending is over.
    const Action goOn = [location] { LocationUpgradesManager::LoadNextLocationAfterCompletion(location); };
    // The diary is tried first. It reports false when it does not apply, and then the level end
    // screen takes the callback, so exactly one of them carries the player on.
    if (!ShowLocationCompleteByDiary(location, goOn))
        ShowLocationCompleteByScreen(goOn);
    Owner()->SetActive(false);
    return true;
}

bool LocationUIManager::ShowLocationCompleteByDiary(LocationItem* location, Action callback)
{
    // The diary needs the config switch, a device that is not weak and a simple location up to the
    // limit: location 9 still ends in the diary, location 10 on the screen.
    if (!RemoteConfigValues::game_location_complete_by_diary() || AppDataManager::IsWeakDevice() ||
        location->LocationType() != ELocationType::Simple || location->LocationIndex() > LastLocationCompletedByDiary)
        return false;
    Story::DiaryUI::Instance()->Show(location, true, true, false);
    Story::DiaryUI::Instance()->OnHide(std::move(callback));
    // The level end raises it for a location finished on its screen; one finished in the diary counts the same.
    GameEventsManager::LogActionHandler(EGameAction::LocationFinish, location->LocationIndex());
    return true;
}

void LocationUIManager::ShowLocationCompleteByScreen(Action callback)
{
    // The ending shows a still picture of the location, drawn by the location camera at this
    // moment.
    const RenderTexturePtr picture = LocationScreenManager::Instance()->GetLocationRT();
    LocationUpgradeObjectNarrative::Instance()->Hide(true);
    Screens::UILevelEndScreen::Instance()->Show(CurrentPlay::Level(), true, false, std::move(callback), 0, 0, picture);
}

void LocationUIManager::ShowWaitForNewLocation()
{
    SetEndLocationsState(true);
    for (GameObject* object : {_waitNewLocationPanel.Get(), _rateUsButton->Owner()})
    {
        // A tween left from an earlier visit would go on scaling the object, so it is killed
        // before the growth starts again from 0.
        Tweens::Kill(object);
        object->SetLocalScale(0);
        Tweens::Scale(object, 1, WaitPanelTime);
    }
}

void LocationUIManager::SetEndLocationsState(bool state)
{
    if (!_endLocationsCanvas)
        return;
    _endLocationsCanvas->Owner()->SetActive(state);
    _endLocationsCanvas->SetEnabled(state);
}

void LocationUIManager::ShowImmediateLocation(LevelItem* level, bool showImmediateLocation)
{
    // A locked location shows its certificate instead of the opening dialogue.
    if (CheckLocationLocked(level, showImmediateLocation))
        return;
    const ETutorialStep step =
        TutorialData::GetStepByLocation(level->LocationIndex, level->LevelIndex, showImmediateLocation);
    // Each opening dialogue has its own tutorial step. `None` means there is nothing to tell here,
    // and a finished step means it has been told.
    if (step == ETutorialStep::None || IsDone(step))
        return;

    const auto onTold = [this, step, level]
    {
        // The step is finished by the callback given to the dialogue and not before it, so a
        // dialogue that was cut off can be told again.
        TutorialData::FinishTutorialStep(step);
        if (level->LocationIndex == TutorialLocation)
            FirstKitchenFinger();
    };
    Action tell = Story::LocationsNarrativesManager::GetStartLocationNarrative(level, Guarded(this, onTold));
    // With no intro on screen the dialogue starts at once, without a coroutine.
    if (!Modes::LevelStartInfoUI::IsShowing())
        return Invoke(tell);
    // The intro names the location first; the dialogue would talk over it.
    CoroutineExecutor::LocalExecute(TellAfterTheIntro(std::move(tell)), this);
}

Task LocationUIManager::TellAfterTheIntro(Action tell)
{
    co_await WaitUntil([] { return !Modes::LevelStartInfoUI::IsShowing(); });
    Invoke(tell);
}

bool LocationUIManager::CheckLocationLocked(const LevelItem* level, bool showImmediateLocation)
{
    // Only the first level of a location, entered with the immediate showing, can be locked. In
    // other cases the answer is false and the unlock check is not even asked.
    if (level->LevelIndex != 1 || !showImmediateLocation ||
        Modes::SpecialParisModeController::CheckLocationUnlocked(level->LevelLocation()))
        return false;

    const auto showCertificate = [] { Modes::UISpecialParisCertificateScreen::Instance()->Show(); };
    // The first time a dialogue leads up to the certificate screen; after that the screen opens
    // directly. Both ways return true, which keeps the caller from starting another dialogue.
    if (IsDone(ETutorialStep::GAME_SPECIAL_CERTIFICATE_NEEDED))
    {
        showCertificate();
        return true;
    }
    Story::NarrativeController::Show_Special_Paris_Certificate_Needed(showCertificate);
    TutorialData::FinishTutorialStep(ETutorialStep::GAME_SPECIAL_CERTIFICATE_NEEDED);
    return true;
}

void LocationUIManager::CheckTutorialFingerStep(EFirstUpgradeStep step)
{
    const LevelItem* level = CurrentPlay::Level();
    // These lessons belong to the first location, so elsewhere a call just clears the fingers.
    if (!level || level->LocationIndex != TutorialLocation)
        return HideTutorials(true);

    // The work of a purchase whose line follows counts as the line: the finger would point past it.
    if (GameStateController::Instance()->InNarrative || LocationUpgradesManager::Instance()->IsLineAfterWorkDue())
        return WaitForDialogue();

    const bool hasUpgraded = IsDone(ETutorialStep::UpgradeItem);
    const bool canUpgrade = LocationUpgradesManager::CanUpgrade(level->LevelLocation());
    // Nothing bought, nothing affordable and no swipe to the level yet: the player needs stars
    // first. For example, with upgrades at 3 stars and 1 star in hand, the finger points back to
    // the level.
    const bool isEarly = !IsDone(ETutorialStep::SwipeToGame) && !hasUpgraded && !canUpgrade;
    if (step == EFirstUpgradeStep::FirstLaunch || (isEarly && step != EFirstUpgradeStep::OpenUpgradeMenu))
    {
        // A finger already swiping is left alone, as a new start would make its gesture jump.
        if (!_tutorialFingerSwipeToGame->IsActive())
            _tutorialFingerSwipeToGame->InitWithSwipeUpToDown();
        return HideFingersExcept(EFinger::SwipeToGame);
    }

    // Still true while `OnEnableScreen` runs its first check, so an opening scene is not covered
    // by an upgrade finger.
    const bool isOpeningScene = CrossSceneController::ShowImmediateLocation;
    // From here the order is: after the first upgrade the finger leads back to the level, before
    // it to the purchase if the stars suffice, and in the remaining cases no finger is shown.
    if (!isOpeningScene && hasUpgraded && !IsDone(ETutorialStep::SwipeToGameAfterFirstUpgrade))
        PointBackToGame(level);
    else if (!isOpeningScene && !hasUpgraded && canUpgrade)
        PointAtFirstUpgrade(step);
    else
        HideTutorials(true);
}

void LocationUIManager::PointAtFirstUpgrade(EFirstUpgradeStep step)
{
    // A closed menu says nothing about what is visible now, so it is turned into one of the two
    // other steps: the upgrade button if the bars are shown, otherwise the location itself.
    if (step == EFirstUpgradeStep::CloseUpgradeMenu)
        step = AreBarsShown() ? EFirstUpgradeStep::ShownUpgradeButton : EFirstUpgradeStep::OpenLocation;

    if (step == EFirstUpgradeStep::OpenUpgradeMenu)
    {
        // This finger belongs to the popup, which shows it over its own buy button; the fingers of
        // this class are then hidden.
        if (_currentUpgradesUI)
            _currentUpgradesUI->ShowTutorFinger(true, EFingerGesture::Click, 0);
        HideFingersExcept(EFinger::BuyButton);
    }
    else if (step == EFirstUpgradeStep::ShownUpgradeButton)
    {
        _tutorialFingerTapOnUpgradesButton->InitWithClick();
        HideFingersExcept(EFinger::TapOnUpgradesButton);
    }
    else
    {
        _tutorialFingerTapOnLocation->InitWithClick();
        HideFingersExcept(EFinger::TapOnLocation);
    }
}

void LocationUIManager::PointBackToGame(const LevelItem* level)
{
    // After the last level of the location there is none to swipe back to, so the step is closed
    // without a finger.
    if (level->IsTheLastInLocation())
        return TutorialData::FinishTutorialStep(ETutorialStep::SwipeToGameAfterFirstUpgrade);
    _tutorialFingerSwipeToGame->InitWithSwipeUpToDown();
    // The swipe is noticed through the tutorial: `SwitchToGameScreen` finishes `SwipeToGame`, and
    // the handler then closes this step.
    TutorialData::onTutorComplete.Add(this, &LocationUIManager::OnTutorStepFirstUpgradeComplete);
    HideFingersExcept(EFinger::SwipeToGame);
}

void LocationUIManager::HideTutorials(bool immediately)
{
    // `None` matches no finger, so all of those handled below are hidden.
    HideFingersExcept(EFinger::None, immediately);
}

void LocationUIManager::HideFingersExcept(EFinger kept, bool immediately)
{
    const auto hide = [&](EFinger id, UITutorialFingerController* finger)
    {
        if (id != kept && finger)
            finger->HideFinger(immediately);
    };
    hide(EFinger::TapOnLocation, _tutorialFingerTapOnLocation);
    hide(EFinger::TapOnUpgradesButton, _tutorialFingerTapOnUpgradesButton);
    hide(EFinger::SwipeToGame, _tutorialFingerSwipeToGame);
    // The buy finger lives in the popup, which may not exist, so it cannot go through the helper
    // above. The finger on the finish button is not handled here and has its own stop function.
    if (kept != EFinger::BuyButton && _currentUpgradesUI)
        _currentUpgradesUI->HideTutorFinger(immediately);
}

void LocationUIManager::FirstKitchenFinger()
{
    if (IsDone(ETutorialStep::FirstSwipeToGame))
        return;
    // `FirstLaunch` leads to the swipe finger whatever the player can afford, unless a dialogue
    // makes it wait.
    CheckTutorialFingerStep(EFirstUpgradeStep::FirstLaunch);
    TutorialData::onTutorComplete.Add(this, &LocationUIManager::OnTutorStepFirstKitchenComplete);
}

void LocationUIManager::TutorialFinishLocationClick()
{
    // `UpgradeProgress` can come here repeatedly. An active finger is kept, so its 3 second delay
    // does not start over.
    if (!_tutorialFingerFinishLocation->IsActive())
        _tutorialFingerFinishLocation->Show(true, EFingerGesture::Click, FinishFingerDelay);
}

void LocationUIManager::StopTutorialFinishLocationClick()
{
    _tutorialFingerFinishLocation->HideFinger(false);
}

void LocationUIManager::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // A dialogue's box leaves a strip free at the bottom of the screen, where the bar would stick out from under it.
    if (action == EGameAction::Narrative_Enable && AreBarsShown())
        MoveBottomBar(_hideBottomBarPos, true, HideBottomBarTime);
    else if (action == EGameAction::Narrative_Disable && AreBarsShown())
        MoveBottomBar(Vec2(0), true, ShowBottomBarTime);

    const auto pointing = [](const Ref<UITutorialFingerController>& finger) { return finger && finger->IsActive(); };
    // Only a finger that is really pointing is put off. Otherwise the end of the dialogue would
    // bring up a check nobody was waiting for.
    if (action == EGameAction::Narrative_Enable &&
        (pointing(_tutorialFingerTapOnLocation) || pointing(_tutorialFingerTapOnUpgradesButton) ||
         pointing(_tutorialFingerSwipeToGame)))
        WaitForDialogue();
    // The flag is read and cleared only on `Narrative_Disable`, as the first condition stops the
    // evaluation for other events. One wait therefore gives one new check.
    if (action != EGameAction::Narrative_Disable || !std::exchange(_fingersWaitForDialogue, false))
        return;
    // The state of the game hears the same event, so the fingers look again a moment later.
    const auto pointAgain = [this]
    {
        // The player may have left for the level during the short delay. `CloseUpgradeMenu` is
        // passed because it makes the check choose by the bars that are visible.
        if (_mainCanvas->IsEnabled())
            CheckTutorialFingerStep(EFirstUpgradeStep::CloseUpgradeMenu);
    };
    _fingersSequence = Sequence(this).AppendInterval(DialogueEndFingerDelay).AppendCallback(pointAgain);
}

void LocationUIManager::WaitForDialogue()
{
    // A hand that swipes or taps behind the dialogue box asks for a gesture that the box does not take.
    _fingersWaitForDialogue = true;
    // Cancels a new check still pending from the previous dialogue, which would put a finger over
    // this one.
    _fingersSequence.Kill();
    _tutorialFingerTapOnLocation->HideFinger(true);
    _tutorialFingerTapOnUpgradesButton->HideFinger(true);
    _tutorialFingerSwipeToGame->HideFinger(true);
}

void LocationUIManager::OnTutorStepFirstKitchenComplete(ETutorialStep step)
{
    // The first finished step of any kind ends the subscription, and only a swipe to the level
    // counts. Removing the handler first also keeps the step finished below from coming back to
    // it.
    TutorialData::onTutorComplete.Remove(this, &LocationUIManager::OnTutorStepFirstKitchenComplete);
    if (step == ETutorialStep::SwipeToGame)
        TutorialData::FinishTutorialStep(ETutorialStep::FirstSwipeToGame);
}

void LocationUIManager::OnTutorStepFirstUpgradeComplete(ETutorialStep step)
{
    // Works as the first kitchen's handler does: one finished step is heard, and the lesson is
    // closed only if it was the swipe.
    TutorialData::onTutorComplete.Remove(this, &LocationUIManager::OnTutorStepFirstUpgradeComplete);
    if (step == ETutorialStep::SwipeToGame)
        TutorialData::FinishTutorialStep(ETutorialStep::SwipeToGameAfterFirstUpgrade);
}

// The popups, panels and mode buttons that depend on the kind of location are optional, and the
// code tests them for null before use.
void LocationUIManager::Bind(Fields& fields)
{
    fields.Required("mainCanvas", _mainCanvas);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("finishUpgradeButton", _finishUpgradeButton);
    fields.Required("finishUpgradeButtonAnimator", _finishUpgradeButtonAnimator);
    fields.Optional("upgradesScreen", _upgradesScreen);
    fields.Optional("specialUpgradesScreen", _specialUpgradesScreen);
    fields.Optional("keysAndChestsPanel", _keysAndChestsPanel);
    fields.Optional("specialKeysAndChestsPanel", _specialKeysAndChestsPanel);
    fields.Required("bottomContainer", _bottomContainer);
    fields.Required("locationClickButton", _locationClickButton);
    fields.Required("upgradesControl", _upgradesControl);
    fields.Required("locationTopBarUi", _locationTopBarUi);
    fields.Optional("specialModesButtons", _specialModesButtons);
    fields.Required("tutorialFingerTapOnLocation", _tutorialFingerTapOnLocation);
    fields.Required("tutorialFingerTapOnUpgradesButton", _tutorialFingerTapOnUpgradesButton);
    fields.Required("tutorialFingerSwipeToGame", _tutorialFingerSwipeToGame);
    fields.Required("tutorialFingerFinishLocation", _tutorialFingerFinishLocation);
    fields.Required("endLocationsCanvas", _endLocationsCanvas);
    fields.Required("waitNewLocationPanel", _waitNewLocationPanel);
    fields.Required("rateUsButton", _rateUsButton);
}
} // namespace VELKO::Levels
