/*
 * Turns the stream of global game actions into nine flags and boils them down to one current
 * state. An action reaches OnGameAction, which offers it to each flag in turn; GetCurrentState
 * ranks the flags that are up. The flags are independent, so several can be up at once and the
 * ranking decides. The flags follow actions only after Initialize, whereas the reset on scene
 * unload is hooked up at construction.
 */
#include "foundation/state/GameStateController.h"

#include "app/lifecycle/AppLifecycleHub.h"
#include "app/sound/SoundManager.h"
#include "foundation/events/GameEventsManager.h"

namespace VELKO
{
namespace
{
std::unique_ptr<GameStateController> instance;

void CheckMusic()
{
    App::SoundManager::CheckCurrentMusic(false);
}
} // namespace

GameStateController::GameStateController()
    : InLocation("InLocation", EGameAction::LocationEnable, EGameAction::LocationDisable, CheckMusic),
      InMenu("InMenu", EGameAction::Menu_Enable, EGameAction::Menu_Disable, CheckMusic),
      InGame("InGame", EGameAction::GameEnable, EGameAction::GameDisable),
      InGamePlay("InGamePlay", EGameAction::GamePlayEnable, EGameAction::GamePlayDisable, CheckMusic),
      InNarrative("InNarrative", EGameAction::Narrative_Enable, EGameAction::Narrative_Disable),
      InDiary("InDiary", EGameAction::Diary_Open, EGameAction::Diary_Close, CheckMusic),
      IsLetterSelect("IsLetterSelect", EGameAction::Hint_LetterSelect_Enable, EGameAction::Hint_LetterSelect_Disable),
      InPopups("InPopups", EGameAction::Popup_Enable, EGameAction::Popup_Disable),
      InIapPopups("InIapPopups", EGameAction::Iap_Popup_Enable, EGameAction::Iap_Popup_Disable)
{
    // Tried only at construction: if there is no hub yet, scene unloads will not reset the flags.
    if (const auto hub = App::AppLifecycleHub::Instance())
        hub->onSceneUnloaded.Add(this, [this](Scene*, ELoadSceneMode) { ResetParameters(); });
}

GameStateController* GameStateController::Instance()
{
    if (!instance)
        instance.reset(new GameStateController);
    return instance.get();
}

bool GameStateController::HasInstance()
{
    return instance != nullptr;
}

void GameStateController::Initialize()
{
    GameEventsManager::onHappenedGlobalAction.Add(this, &GameStateController::OnGameAction);
    ResetParameters();
}

EGameState GameStateController::GetCurrentState() const
{
    // The order of the checks is the ranking. With InMenu up and one popup open the state is
    // Popup; once the popup closes it is Menu again, with no action from the menu.
    if (InPopups || InIapPopups)
        return EGameState::Popup;
    if (IsLetterSelect)
        return EGameState::Letter_Select;
    if (InMenu)
        return EGameState::Menu;
    if (InNarrative)
        return EGameState::Narrative;
    // InGame, InGamePlay and InDiary have no say here. Game is also the answer when no flag is up,
    // as right after a reset.
    return InLocation ? EGameState::Location : EGameState::Game;
}

std::array<IStateParam*, 9> GameStateController::Parameters()
{
    // Also the order of notification: during a reset, a callback of an early flag still sees the
    // old values of the later ones.
    return {&InPopups,   &InIapPopups,    &InMenu,  &InGame,     &InGamePlay,
            &InLocation, &IsLetterSelect, &InDiary, &InNarrative};
}

void GameStateController::OnGameAction(EGameAction action, const ActionData&)
{
    for (IStateParam* parameter : Parameters())
        parameter->EventHandler(action);
}

void GameStateController::ResetParameters()
{
    // Not silent, so flags that were down already notify too: one reset runs CheckMusic four
    // times, once for each flag built with it.
    for (IStateParam* parameter : Parameters())
        parameter->ResetValue(false);
}
} // namespace VELKO
