// The end of a level: the reward, and the choice of what the player sees next.

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/ScenesController.h"
#include "board/gameplay/GameplayUIManager.h"
#include "devtools/actions/DebugMethods.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/managers/LevelsManager.h"
#include "levels/screen/GameScreenManager.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/rules/SpecialFoodGameModeController.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/rules/HardGameModeController.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "screens/level_end/GameFailedUI.h"
#include "screens/level_end/UILevelEndScreen.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/analytics/AnalyticsController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Board
{
using namespace App;
using namespace Levels;
using Services::AnalyticsController;

namespace
{
LevelsManager& CurrentLevels()
{
    return *ApplicationController::CurrentLevelsManager();
}

TexturePtr PictureOfLevel()
{
    return GameScreenManager::Instance()->GetGameRT(false);
}

// Marks the level completed before the next one is unlocked. Each ending that shows the level end
// screen comes through here first, so both are done before its continue callback can run.
void CompleteAndUnlockNext(LevelItem* level)
{
    CurrentLevels().CompleteLevel(level);
    CurrentLevels().UnlockNextLevel(level);
}

void OpenMenu()
{
    ScenesController::LoadMenu();
}

// The next level is looked up when the player continues, not when the level ends.
void OpenLevelAfter(const LevelItem* level)
{
    ApplicationController::Instance()->OpenGameScreen(CurrentLevels().GetNextLevelItem(level));
}

void ContinueAfter(const LevelItem* level)
{
    if (level->LocationType() == ELocationType::Special_Zoo)
    {
        // CheckActive comes before the question, so that IsActive answers for this moment. When
        // the mode is no longer active, its closing story is shown with the menu after it, and no
        // next level is opened.
        Modes::SpecialZooModeController::Instance()->CheckActive(false, false);
        if (!Modes::SpecialZooModeController::IsActive())
            return Story::NarrativeController::Show_Special_Zoo_End(OpenMenu);
    }
    OpenLevelAfter(level);
}

void SwipeToLocation()
{
    GameScreenManager::Instance()->SwitchToLocationScreen(true, false, true);
}
} // namespace

// Only a win sets _levelCompleted, so a failed level can be reported again, while a report after a
// win is ignored. A loss shows the failed screen and stops there: no time is stored, no reward is
// given and the level keeps its state.
void GameplayUIManager::LevelEndHandler(LevelItem* level, bool win)
{
    if (_levelCompleted)
        return;
    if (!win)
    {
        const bool isFood = level->TableStyle == ELevelType::SpecialFood;
        const std::string text =
            isFood ? Modes::SpecialFoodGameModeController::Instance()->GetFailedDescriptionText() : "";
        Screens::GameFailedUI::Instance()->Show(PictureOfLevel(), text);
        return Hide(false);
    }

    StoreLevelTime();
    GameEventsManager::LogActionHandler(EGameAction::LevelEnd,
                                        Words::SelectorLettersController::Instance()->MistakesCount());
    _levelCompleted = true;
    // Asked before SetState below marks the level completed, so that replaying a finished level is
    // not counted again.
    if (!level->IsCompleted())
        AnalyticsController::AdditionalData().CountLevelCompleted();

    // The reward comes first, since a level that is marked completed pays nothing.
    const auto reward = ApplicationController::PlayerDataManager()->ApplyRewardForLevel(level, false, false, true);
    // The coins and stars are fixed here and carried into the delayed call, while the level's
    // state is set below without waiting for the screen.
    CoroutineExecutor::Perform([this, level, reward] { GenerateFinishScreen(level, reward.coins, reward.stars); },
                               FinishScreenDelay, this);
    level->SetState(ELevelState::Completed, true);
    Rewards::UILuckyWheelScreen::WarmAfterWin(level);
    AnalyticsController::TrackLevelComplete(level, CurrentLevelSessionTime(),
                                            Words::HardGameModeController::IsEnable());
}

// Picks one of three endings. A level that does not end its location takes the level path, and so
// does the last level of FreeGame. The last level of the game takes the game path only when no
// upgrades are pending; with upgrades still to do it is handled as the end of a location.
void GameplayUIManager::GenerateFinishScreen(LevelItem* level, int coins, int score)
{
    if (const auto topBar = Screens::TopBarUIManager::Instance(); topBar && coins != 0)
    {
        topBar->UpdateCoinsCount();
        topBar->PlayAddCoinsCount(coins, Screens::TopBarUIManager::FlyCoinsDelay, false);
    }

    if (!level->IsTheLastInLocation() || level->LocationType() == ELocationType::FreeGame)
        return GenerateFinishLevelScreen(level, coins, score);
    const LocationItem* location = level->LevelLocation();
    // WithUpgrades is tested first, since UpgradesItem is read only for a location that has
    // upgrades.
    const bool upgradesPending = location->WithUpgrades() && !location->UpgradesItem()->AllUpgradesAreDone();
    if (CurrentLevels().IsLevelTheLastInGame(level) && !upgradesPending)
        GenerateFinishGameScreen(level, coins, score);
    else
        GenerateFinishLocationScreen(level, coins, score);
}

void GameplayUIManager::GenerateFinishGameScreen(LevelItem* level, int coins, int score)
{
    CompleteAndUnlockNext(level);
    ShowLevelEndScreen(level, false, true, OpenMenu, coins, score);
}

// When the check has already sent the player to the location screen, nothing is completed or
// unlocked here and no level end screen is shown.
void GameplayUIManager::GenerateFinishLocationScreen(LevelItem* level, int coins, int score)
{
    if (CheckSwipeToLocationAfterLevel(level))
        return;
    CompleteAndUnlockNext(level);
    // The last level of the game can get here, for instance when the check has just made its
    // pending upgrades. No level follows it, so continuing opens the menu.
    const auto onContinue = [level]
    { CurrentLevels().IsLevelTheLastInGame(level) ? OpenMenu() : OpenLevelAfter(level); };
    ShowLevelEndScreen(level, true, false, onContinue, coins, score);
}

void GameplayUIManager::GenerateFinishLevelScreen(LevelItem* level, int coins, int score)
{
    CompleteAndUnlockNext(level);
    // Free play starts over. This comes last, so that the restart is what stays stored.
    if (level->IsTheLastInLocation() && level->LocationType() == ELocationType::FreeGame)
        CurrentLevels().CloseAllLevels();
    ShowLevelEndScreen(
        level, false, false, [level] { ContinueAfter(level); }, coins, score);
}

// The flags tell the screen which ending it shows: true and false for a location, false and true
// for the game, both false for a plain level. The picture is taken before Hide is called on the
// board.
void GameplayUIManager::ShowLevelEndScreen(LevelItem* level, bool isLocationEnd, bool isEndGame,
                                           Action continueCallback, int coins, int score)
{
    Screens::UILevelEndScreen::Instance()->Show(level, isLocationEnd, isEndGame, std::move(continueCallback), coins,
                                                score, PictureOfLevel());
    Hide(false);
}

// True means that the player goes to the location screen and the caller must stop; false means
// that the level end screen follows. Past the last story location with upgrades, only special
// locations swipe. Up to it, the answer is false only after an automatic upgrade.
bool GameplayUIManager::CheckSwipeToLocationAfterLevel(LevelItem* level)
{
    LocationItem* location = level->LevelLocation();
    if (level->LocationIndex > LocationItem::LastStoryLocationWithUpgrades)
    {
        if (level->IsInSpecialLocation())
            SwipeToLocation();
        return level->IsInSpecialLocation();
    }

    // Three things must hold: a Simple location, enough stars, and the setting switched on for
    // this very location, which is looked up by its index.
    if (level->LocationType() == ELocationType::Simple && HasStarsForAutoUpgrade(location) &&
        PlayerPrefsManager::GetBool(EPlayerPrefsKey::auto_upgrades_enabled, std::to_string(level->LocationIndex), false,
                                    EPrefsScope::Global))
    {
        DevTools::DebugMethods::UpgradeLocation(location, true);
        location->SaveState();
        AnalyticsController::TrackLocationAutoUpgradeUse(location);
        return false;
    }

    // A story that is shown gets the swipe as its follow-up; without one the swipe happens at
    // once.
    if (!ShowLevelNarrativeOnce(level, false, SwipeToLocation))
        SwipeToLocation();
    return true;
}
} // namespace VELKO::Board
