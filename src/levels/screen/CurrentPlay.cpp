/*
 * Looks up the level and location afresh on each call, through the levels manager that is current
 * at that moment.
 */
#include "levels/screen/CurrentPlay.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"

namespace VELKO::Levels::CurrentPlay
{
LevelItem* Level()
{
    const LevelsManager* manager = App::ApplicationController::CurrentLevelsManager();
    return manager ? manager->CurrentLevel() : nullptr;
}

LocationItem* Location()
{
    const LevelsManager* manager = App::ApplicationController::CurrentLevelsManager();
    return manager ? manager->CurrentLocation() : nullptr;
}

// Unlike the lookups above, this needs the player data manager to exist.
int Stars()
{
    return App::ApplicationController::PlayerDataManager()->ScoreCount();
}
} // namespace VELKO::Levels::CurrentPlay
