/*
 * Sets a level up as one chain of callbacks. Start waits a frame, opens the level's location if it
 * is locked and passes the level on; the popup is shown at once while the scenes behind it load
 * additively. On the first set-up the location scene comes first and gameplay follows, and
 * afterwards OnLoadedGame initialises both screens and only then lets the popup be skipped.
 * _isLoading stays true along this whole chain, and the flags of CrossSceneController carry the
 * choice between location and level.
 */
#include "app/scenes/GameInitController.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/tutorial/TutorialData.h"
#include "board/gameplay/GameplayUIManager.h"
#include "foundation/helpers/GameConstants.h"
#include "foundation/screens/FadeScreenController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "levels/screen/GameScreenManager.h"
#include "levels/screen/LocationScreenManager.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/level_start/LevelStartInfoUI.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "services/analytics/AnalyticsAdditionalData.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::App
{

using namespace Levels;
using Modes::LevelStartInfoUI;

REGISTER_COMPONENT(GameInitController);

// Without a current level the object switches itself off and skips the base OnCreate.
// StartCurrentLevel relies on this, since it uses the manager and the level without checking them.
void GameInitController::OnCreate()
{
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    if (ApplicationController::Instance() && manager && manager->CurrentLevel())
        SceneSingleton::OnCreate();
    else
        Owner()->SetActive(false);
}

void GameInitController::Start()
{
    StartTask(StartCurrentLevel());
}

// The map is emptied before the loads are stopped, so their callbacks are dropped uncalled and
// nothing finds a half-stopped record.
void GameInitController::OnDisable()
{
    for (auto& [sceneName, load] : std::exchange(_coroutines, {}))
        CoroutineExecutor::Stop(load.Coroutine);
}

Task GameInitController::StartCurrentLevel()
{
    co_await NextFrame();
    LevelItem* level = ApplicationController::CurrentLevelsManager()->CurrentLevel();
    Initialize(level->LevelLocation());
    Initialize(level, CrossSceneController::ShowImmediateLocation, CrossSceneController::ManualFadeout);
}

// Before the first set-up any level fits. After it the location must be the same, because
// LoadScenes then keeps the loaded location scene and replaces gameplay alone.
bool GameInitController::CanInitialize(const LevelItem* levelItem) const
{
    return !_currentLevel || _currentLevel->LevelLocation() == levelItem->LevelLocation();
}

void GameInitController::Initialize(LocationItem* locationItem)
{
    if (locationItem->LocationState() == ELevelState::Locked)
        locationItem->SetState(ELevelState::Opened, true);
}

void GameInitController::Initialize(LevelItem* levelItem, bool showNarrativeOnLocation, bool manualFadeout)
{
    if (_isLoading)
        return;
    // A level of another location goes through a full load of the game scene. This is decided
    // before _isLoading is set, so this controller is not left marked as busy.
    if (!CanInitialize(levelItem))
        return ApplicationController::Instance()->LoadGameScreen(levelItem, showNarrativeOnLocation, manualFadeout);

    _isLoading = true;
    Services::AnalyticsController::AdditionalData().TriggerStartLevelLoading();
    Log::Info("GameInitController -> Initialize -> level = '{}'", levelItem->LevelIndexString());
    Modes::SpecialParisModeController::CreateInstance();
    Modes::SpecialZooModeController::CreateInstance();
    Modes::SpecialClinicModeController::CreateInstance();

    if (showNarrativeOnLocation || IsShowLocationFirst(levelItem))
    {
        // The location's popup starts no level, so the screens behind it must open on the location.
        CrossSceneController::ShowImmediateLocation = true;
        // If the location is shown only because IsShowLocationFirst says so, this is true and the
        // level still follows. A caller that asked for the location itself gets false.
        CrossSceneController::StartLevelOnComingDown = !showNarrativeOnLocation;
        ShowLocationStartInfo(levelItem->LevelLocation());
    }
    else
    {
        CrossSceneController::StartLevelOnComingDown = false;
        ShowLevelStartInfo(levelItem);
    }
    LoadScenes(levelItem, [this] { _isLoading = false; });
}

bool GameInitController::IsShowLocationFirst(LevelItem* levelItem)
{
    // With the setting on, upgrades in the location and no lucky wheel to show, the level equal to
    // TutorUpgradeLevel opens on its location even before FirstUpgradeNarrative is done. Other
    // levels do so only once that step is done.
    return RemoteConfigValues::game_show_location_on_level_start() && levelItem->LevelLocation()->WithUpgrades() &&
           !Rewards::UILuckyWheelScreen::CanShowNeeded(levelItem) &&
           (levelItem->Equals(GameConstants::TutorUpgradeLevel) ||
            TutorialData::IsDoneTutorialStep(ETutorialStep::FirstUpgradeNarrative));
}

void GameInitController::ShowLocationStartInfo(LocationItem* locationItem)
{
    Log::Info("GameInitController -> ShowLocationStartInfo");
    LevelStartInfoUI::Instance()->Show(locationItem, false, nullptr, nullptr);
    Screens::FadeScreenController::Instance()->StopFade();
}

void GameInitController::ShowLevelStartInfo(LevelItem* levelItem)
{
    Log::Info("GameInitController -> ShowLevelStartInfo");
    const auto onShow = [] { Log::Info("GameInitController -> ShowLevelStartInfo -> OnShow"); };
    const auto onHide = [levelItem]
    {
        Log::Info("GameInitController -> ShowLevelStartInfo -> OnHide");
        Board::GameplayUIManager::Instance()->StartWaitingFade(levelItem, false);
    };
    // Read and cleared in one step: the flag is static and would otherwise mark the next level's
    // popup as a restart too.
    const bool isRestart = std::exchange(CrossSceneController::IsRestart, false);
    LevelStartInfoUI::Instance()->Show(levelItem, isRestart, false, onShow, onHide);
    Screens::FadeScreenController::Instance()->StopFade();
}

void GameInitController::LoadScenes(LevelItem* levelItem, Action callback)
{
    const auto loadGame = [this, callback]
    {
        LoadGame(
            [this, callback]
            {
                OnLoadedGame();
                Invoke(callback);
            });
    };

    // The exchange returns the level set before. Null means a first set-up, so the location is
    // loaded before gameplay; otherwise the old gameplay scene has to be gone before its new copy
    // is loaded.
    if (std::exchange(_currentLevel, levelItem))
        UnloadScene(GameConstants::GameplayScene, loadGame);
    else
        LoadLocation(levelItem, Guarded(this, loadGame));
}

void GameInitController::LoadLocation(LevelItem* levelItem, Action callback)
{
    LoadScene(GameConstants::LocationScene, [levelItem, callback]
              { LocationScreenManager::Instance()->LoadLocation(levelItem->LevelLocation(), false, callback); });
}

void GameInitController::LoadGame(Action callback)
{
    LoadScene(GameConstants::GameplayScene, std::move(callback));
}

void GameInitController::OnLoadedGame()
{
    if (!_currentLevel)
        return;
    LocationScreenManager::Instance()->Initialize();
    GameScreenManager::Instance()->Initialize();
    LevelStartInfoUI::Instance()->SetAllowSkip();
}

void GameInitController::LoadScene(const std::string& sceneName, Action callback)
{
    Log::Info("GameInitController -> LoadScene sceneName = '{}'", sceneName);
    // Asked before the next line, because operator[] creates the record and every load would then
    // seem to be running already.
    const bool isRunning = _coroutines.contains(sceneName);
    SubSceneLoad& load = _coroutines[sceneName];
    load.Callback = std::move(callback);
    if (isRunning)
        Log::Warning("GameInitController -> LoadScene -> Loading -> sceneName = '{}'", sceneName);
    else
        load.Coroutine = CoroutineExecutor::LocalExecute(LoadSceneCoroutine(sceneName), this);
}

Task GameInitController::LoadSceneCoroutine(std::string sceneName)
{
    const SceneOperation load = SceneManager::LoadSceneAsync(sceneName, ELoadSceneMode::Additive);
    load.SetAllowSceneActivation(false);
    co_await WaitUntil([&] { return load.Progress() >= SceneOperation::HeldProgress; });
    if (!_coroutines.contains(sceneName))
        Log::Warning("GameInitController -> LoadSceneCoroutine -> NotContains -> sceneName = '{}'", sceneName);
    // The load is held at HeldProgress until this call, so awaiting it any earlier would never
    // end.
    load.SetAllowSceneActivation(true);
    co_await load;

    // The record leaves the map before its callback runs, so the callback may ask for the same
    // scene again and get a new load. If the record is already gone, nothing is called.
    if (const auto record = _coroutines.extract(sceneName))
        Invoke(record.mapped().Callback);
}

void GameInitController::UnloadScene(const std::string& sceneName, Action callback)
{
    CoroutineExecutor::LocalExecute(UnloadSceneCoroutine(sceneName, std::move(callback)), this);
}

Task GameInitController::UnloadSceneCoroutine(std::string sceneName, Action callback)
{
    if (SceneManager::GetSceneByName(sceneName))
    {
        const SceneOperation unload = SceneManager::UnloadSceneAsync(sceneName);
        co_await unload;
    }
    Invoke(callback);
}

} // namespace VELKO::App
