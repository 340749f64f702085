/*
 * Answers for the three events together, so callers need not know which one is concerned.
 * CheckStartSpecialMode forwards to the controller that matches the location's type, and
 * HasActiveAnySpecialMode asks the controllers in turn. The exit methods work as a pair: a caller
 * that gets false from CanExitFromScene hands its way out to CheckExitAction.
 */
#include "modes/events/SpecialGameModeController.h"

#include "app/root/ApplicationController.h"
#include "levels/managers/LevelsManager.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Modes
{
using namespace Levels;

void SpecialGameModeController::UpdateLiveTime()
{
    SpecialModeLivesController::UpdateLiveTime();
}

bool SpecialGameModeController::CanExitFromScene()
{
    const LevelsManager* manager = App::ApplicationController::CurrentLevelsManager();
    // Without a levels manager there is no level to lose, and the null passed on here permits the
    // exit.
    return CanExitFromScene(manager ? manager->CurrentLevel() : nullptr);
}

bool SpecialGameModeController::CanExitFromScene(const LevelItem* levelItem)
{
    if (!levelItem || !IsSpecialLocation(levelItem->LevelLocation()->LocationType()))
        return true;
    // Being in an event location is not enough to hold the player; a game must be running in the
    // letters controller as well.
    const auto level = Words::SelectorLettersController::Instance();
    return !level || !level->IsGame();
}

void SpecialGameModeController::CheckExitAction(Action callback)
{
    Story::NarrativeController::ShowLeftFromSpecialLevel(
        [callback](ENarrativeAnswer answer)
        {
            // Any other answer drops the callback, so the player stays in the level.
            if (answer == ENarrativeAnswer::YES)
                Invoke(callback);
        });
}

void SpecialGameModeController::CheckStartSpecialMode(const LocationItem* locationItem, bool showNarratives,
                                                      bool canAsk)
{
    // The location must not be null. Types other than the three events are ignored.
    switch (locationItem->LocationType())
    {
    case ELocationType::Special_Paris:
        return SpecialParisModeController::Instance()->CheckStartSpecialMode(locationItem, showNarratives, canAsk);
    case ELocationType::Special_Zoo:
        return SpecialZooModeController::Instance()->CheckStartSpecialMode(locationItem, showNarratives, canAsk);
    case ELocationType::Special_Clinic:
        return SpecialClinicModeController::Instance()->CheckStartSpecialMode(locationItem, showNarratives, canAsk);
    default: return;
    }
}

bool SpecialGameModeController::HasActiveAnySpecialMode()
{
    // A completed event does not count even while it is still active: with the zoo active but
    // complete and the other two closed, the result is false.
    return (SpecialParisModeController::IsAvailable() && !SpecialParisModeController::IsComplete()) ||
           (SpecialZooModeController::IsActive() && !SpecialZooModeController::IsComplete()) ||
           (SpecialClinicModeController::IsActive() && !SpecialClinicModeController::IsComplete());
}
} // namespace VELKO::Modes
