#include "modes/events/EventLocation.h"

#include "app/root/ApplicationController.h"
#include "levels/managers/LevelsManager.h"

namespace VELKO::Modes::EventLocation
{
using namespace Levels;

LocationItem* Find(ELocationType type)
{
    const LevelsManager* manager = App::ApplicationController::GetLevelManager(type);
    return manager ? manager->GetLocation(ToInt(type)) : nullptr;
}

bool IsComplete(ELocationType type)
{
    const LocationItem* location = Find(type);
    if (!location)
        return false;
    // The end of the last level leads to the location to buy the rest; a game closed before that must still let the
    // player come back for it.
    const bool isLeftToBuy = location->WithUpgrades() && !location->UpgradesItem()->AllUpgradesAreDone();
    return location->LocationState() == ELevelState::Completed || (location->GetProgress() >= 1 && !isLeftToBuy);
}

bool HasOnlyUpgradesLeft(ELocationType type)
{
    const LocationItem* location = Find(type);
    if (!location || IsComplete(type))
        return false;
    const LevelItem* level = location->GetFirstAvailableLevelItem();
    return (!level || level->IsCompleted()) && location->WithUpgrades() &&
           !location->UpgradesItem()->AllUpgradesAreDone();
}
} // namespace VELKO::Modes::EventLocation
