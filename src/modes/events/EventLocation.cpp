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
    return location && (location->LocationState() == ELevelState::Completed || location->GetProgress() >= 1);
}

bool HasOnlyUpgradesLeft(ELocationType type)
{
    const LocationItem* location = Find(type);
    if (!location || IsComplete(type))
        return false;
    const LevelItem* level = location->GetFirstAvailableLevelItem();
    return (!level || level->IsCompleted()) && location->WithUpgrades() && !location->UpgradesItem()->AllUpgradesAreDone();
}
} // namespace VELKO::Modes::EventLocation
