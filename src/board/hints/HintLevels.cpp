#include "board/hints/HintLevels.h"

#include "app/root/ApplicationController.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"

namespace VELKO::Board::HintLevels
{
using Levels::ELocationType;

namespace
{
bool IsOfType(const Levels::LevelItem* level, std::initializer_list<ELocationType> types)
{
    const auto* location = level ? level->LevelLocation() : nullptr;
    return location && std::ranges::find(types, location->LocationType()) != types.end();
}
} // namespace

const Levels::LevelItem* Current()
{
    const auto* manager = App::ApplicationController::CurrentLevelsManager();
    return manager ? manager->CurrentLevel() : nullptr;
}

bool IsRegular(const Levels::LevelItem* level)
{
    return IsOfType(level, {ELocationType::Simple, ELocationType::FreeGame});
}

bool IsSpecial(const Levels::LevelItem* level)
{
    return IsOfType(level, {ELocationType::Special_Paris, ELocationType::Special_Zoo, ELocationType::Special_Clinic});
}
} // namespace VELKO::Board::HintLevels
