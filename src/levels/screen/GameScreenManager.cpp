/*
 * Moves the player between the level and the location and keeps the level's camera, canvas and top
 * bar in step. Initialize subscribes to swipes and star changes; a swipe passes the static checks,
 * then one of the two switch methods hands the transition to LocationScreenManager and finishes in
 * its arrival callback. While _isSwitchingScreen is set, further swipes are ignored, and
 * _isGameScreen changes only on arrival. Star changes and a return to the level also refresh the
 * upgrade count on the location button.
 */
#include "levels/screen/GameScreenManager.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "board/gameplay/GameplayUIManager.h"
#include "board/hints/UISwipeToLocationButton.h"
#include "board/zoom/UIWordsGridZoomController.h"
#include "devtools/mode/DevUI.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/scaling/CamerasController.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/purchase/LocationUpgradesManager.h"
#include "levels/screen/CurrentPlay.h"
#include "levels/screen/LocationScreenManager.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/level_start/LevelStartInfoUI.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Levels
{
using namespace App;
using Words::SelectorLettersController;

REGISTER_COMPONENT(GameScreenManager);

namespace
{
constexpr float ImmediateLocationDelay = 0.25f;

bool IsLevelInPlay()
{
    const auto controller = SelectorLettersController::Instance();
    return controller && controller->IsGame();
}

// A failed check is not silent: it also brings up the dialogue about having no lives.
bool CheckSpecialLives()
{
    if (Modes::SpecialModeLivesController::CanLoadLevel(false, nullptr))
        return true;
    Story::NarrativeController::ShowSpecialLevelNoLives();
    return false;
}

bool IsEventPlayable(ELocationType type)
{
    if (type == ELocationType::Special_Clinic)
        return Modes::SpecialClinicModeController::CanLoadLevel();
    if (type == ELocationType::Special_Zoo)
        return Modes::SpecialZooModeController::CanLoadLevel();
    // Every type but the clinic and the zoo ends up here, so callers must rule out ordinary
    // locations first.
    return Modes::SpecialParisModeController::CanLoadLevel(true, true);
}
} // namespace

bool GameScreenManager::CanSwipe()
{
    // An event level's intro outlives the unload of the level's previous scene, which forgets that a popup is up, and
    // a swipe past it would leave the player on the location with no level.
    const EGameState state = GameStateController::CurrentState();
    return SelectorLettersController::Instance() && !DevTools::DevUI::IsPanelOpen() &&
           ApplicationController::CurrentLevelsManager() &&
           (state == EGameState::Location || state == EGameState::Game) &&
           !Modes::LevelStartInfoUI::IsWaitingForStart();
}

bool GameScreenManager::CanSwipeToGame(bool checkMain)
{
    const LevelItem* level = CurrentPlay::Level();
    if (!level || (checkMain && !CanSwipe()))
        return false;
    // A completed location closes the way back unless its level is still being played. A completed
    // level is refused here only when it is the last in its location; SwitchToGameScreen refuses
    // the others when asked to check.
    if (!IsLevelInPlay() && level->LevelLocation()->LocationState() == ELevelState::Completed)
        return false;
    return !(level->IsCompleted() && level->IsTheLastInLocation());
}

bool GameScreenManager::CanSwipeToLocation(bool checkMain)
{
    if (checkMain && !CanSwipe())
        return false;
    // The controller is used without a null check. CanSwipe guarantees it, so a caller that passes
    // false for checkMain must have called CanSwipe itself, as OnSwipe does.
    const auto controller = SelectorLettersController::Instance();
    return !controller->HaveSelectedLetters() && !controller->IsPaused();
}

bool GameScreenManager::CheckSpecialModeSwipe(const LevelItem* level)
{
    if (IsLevelInPlay())
        return true;
    const ELocationType type = level->LevelLocation()->LocationType();
    if (type == ELocationType::Simple)
        return Modes::SpecialParisModeController::CheckLocationUnlocked(level->LevelLocation());
    if (!IsSpecialLocation(type))
        return true;
    // The order matters because the lives check can open a dialogue: a completed level is refused
    // before it, and when lives are lacking the event check is not reached. Lives are checked
    // again after the event check, so true means that both lives checks passed.
    return !level->IsCompleted() && CheckSpecialLives() && IsEventPlayable(type) && CheckSpecialLives();
}

void GameScreenManager::Initialize()
{
    _isGameScreen = true;
    TurnOnObjects(true);
    Input::swiped.Add(this, &GameScreenManager::OnSwipe);
    RefreshBadge();
    Log::Info("GameScreenManager -> ApplicationController.PlayerDataManager.onChangeScore += OnScoreChange");
    ApplicationController::PlayerDataManager()->onChangeScore.Add(this, &GameScreenManager::OnScoreChange);
    OnInitialize();
}

void GameScreenManager::OnInitialize()
{
    // The location is shown after a short delay, without animation and without opening the
    // upgrades. Returning here skips the level's start, so LevelStart() stays false until
    // SwitchToGameScreen runs.
    if (CrossSceneController::ShowImmediateLocation)
    {
        CoroutineExecutor::Perform([this] { SwitchToLocationScreen(false, false); }, ImmediateLocationDelay, this);
        return;
    }
    SelectorLettersController::Instance()->ShowGameScreen();
    _levelStart = true;
    GameEventsManager::LogActionHandler(EGameAction::GameEnable);
    Board::GameplayUIManager::CheckFirstCoins();
}

void GameScreenManager::OnGoToLocationClick()
{
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::Location);
    SwitchToLocationScreen(true);
}

void GameScreenManager::SwitchToLocationScreen(bool animated, bool canOpenUpgrades, bool async, Action callback)
{
    GameEventsManager::LogActionHandler(EGameAction::GameDisable);
    TutorialData::FinishTutorialStep(ETutorialStep::SwipeToLocation);
    _isSwitchingScreen = true;
    // Both flags are settled before the callback runs, so it sees the location as the current
    // screen and may start another switch.
    const auto onArrived = [this, callback]
    {
        _isGameScreen = false;
        _isSwitchingScreen = false;
        Invoke(callback);
    };
    LocationScreenManager::Instance()->SwitchToLocationScreen(
        animated, canOpenUpgrades, async, Guarded(this, [this] { TurnOnObjects(false); }), Guarded(this, onArrived));
}

void GameScreenManager::SwitchToGameScreen(bool animated, bool check)
{
    const LevelItem* level = CurrentPlay::Level();
    // The null test comes first because the other two use the level. With check false none of them
    // applies, and the switch goes ahead even for a completed level.
    if (check && (!level || !CheckSpecialModeSwipe(level) || level->IsCompleted()))
        return;

    SelectorLettersController::Instance()->ShowGameScreen();
    _levelStart = true;
    Board::GameplayUIManager::CheckFirstCoins();
    GameEventsManager::LogActionHandler(EGameAction::GameEnable);
    TutorialData::FinishTutorialStep(ETutorialStep::SwipeToGame);
    _isSwitchingScreen = true;
    const auto onArrived = [this]
    {
        TurnOnObjects(true);
        _isSwitchingScreen = false;
        _isGameScreen = true;
        // Upgrades bought on the location change what the remaining stars can pay for, so the
        // count is taken again on return.
        RefreshBadge();
    };
    LocationScreenManager::Instance()->SwitchToGameScreen(animated, Guarded(this, onArrived));
}

void GameScreenManager::TurnOnObjects(bool gameScreen)
{
    if (const auto topBar = Screens::TopBarUIManager::Instance())
    {
        if (gameScreen)
            topBar->Show(CurrentPlay::Level(), true, false, true);
        else
            topBar->Hide(false, false);
    }
    CamerasController::GetCamera(ECameraType::GAME)->SetEnabled(gameScreen);
    _gameplayCanvas->SetEnabled(gameScreen);
    _letterConnection->SetActive(gameScreen);
}

void GameScreenManager::ShowLinesIfCanUpgrade(const LocationItem* location, int stars)
{
    if (!_swipeToLocationButton)
        return;
    if (!location || !location->WithUpgrades())
        _swipeToLocationButton->SetActive(false);
    else if (LocationUpgradesManager::CanUpgrade(location, stars))
        _swipeToLocationButton->SetActive(location->UpgradesItem()->CountAvailableUpgradesForScore(stars, true));
    else
        _swipeToLocationButton->SetActive(0);
}

RenderTexturePtr GameScreenManager::GetGameRT(bool withTopBar)
{
    // The texture is reused while its size matches the screen, so the next call draws over a
    // picture that a caller still holds. A change of screen size gets a new texture.
    if (!_gameRenderTexture || _gameRenderTexture->Size() != Screen::Size())
        _gameRenderTexture = RenderTexture::Temporary();
    CamerasController::GetCamera(ECameraType::GAME)->Render(_gameRenderTexture);
    if (const auto topBar = Screens::TopBarUIManager::Instance(); withTopBar && topBar)
        _gameRenderTexture = topBar->RenderToRenderTexture(_gameRenderTexture);
    return _gameRenderTexture;
}

void GameScreenManager::OnSwipe(ESwipeDirection direction)
{
    // CanSwipe is tested here once, which is why both direction checks below pass false for
    // checkMain.
    if (!CanSwipe() || _isSwitchingScreen || !CurrentPlay::Level())
        return;

    if (direction == ESwipeDirection::Down && !_isGameScreen && CanSwipeToGame(false))
        SwitchToGameScreen(true, true);
    else if (direction == ESwipeDirection::Up && _isGameScreen && CanSwipeToLocation(false) &&
             !Board::UIWordsGridZoomController::IsPanning())
        SwitchToLocationScreen(true);
    else
        return;
    SoundManager::PlaySound(ESound::location_swipe);
}

void GameScreenManager::OnScoreChange(int stars, bool)
{
    ShowLinesIfCanUpgrade(CurrentPlay::Location(), stars);
}

void GameScreenManager::RefreshBadge()
{
    ShowLinesIfCanUpgrade(CurrentPlay::Location(), CurrentPlay::Stars());
}

void GameScreenManager::Bind(Fields& fields)
{
    // The button is optional, so each use of it has to allow for null.
    fields.Optional("swipeToLocationButton", _swipeToLocationButton);
    fields.Required("gameplayCanvas", _gameplayCanvas);
    fields.Required("letterConnection", _letterConnection);
}

void GameScreenManager::OnCreate()
{
    SceneSingleton::OnCreate();
    // Only the object that became the singleton takes the button, so a duplicate cannot claim its
    // clicks.
    if (IsInstance() && _swipeToLocationButton)
        _swipeToLocationButton->SetAction(Guarded(this, [this] { OnGoToLocationClick(); }));
}

void GameScreenManager::OnDestroy()
{
    SceneSingleton::OnDestroy();
    Log::Info("GameScreenManager -> ApplicationController.PlayerDataManager.onChangeScore -= OnScoreChange");
}
} // namespace VELKO::Levels
