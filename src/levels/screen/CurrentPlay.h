#pragma once

#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"

namespace VELKO::Levels::CurrentPlay
{
/// Where the player is, by the level manager in play; null when there is none.
LevelItem* Level();
LocationItem* Location();
/// The player's stars in that location.
int Stars();
} // namespace VELKO::Levels::CurrentPlay
