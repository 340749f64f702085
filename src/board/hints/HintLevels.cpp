/*
 * Tells which level is being played and what kind of location it belongs to; a null level is
 * neither regular nor special.
 */
#include "board/hints/HintLevels.h"

#include "levels/screen/CurrentPlay.h"

namespace VELKO::Board::HintLevels
{
const Levels::LevelItem* Current()
{
    return Levels::CurrentPlay::Level();
}

bool IsRegular(const Levels::LevelItem* level)
{
    return level && level->IsInOrdinaryLocation();
}

bool IsSpecial(const Levels::LevelItem* level)
{
    return level && level->IsInSpecialLocation();
}
} // namespace VELKO::Board::HintLevels
