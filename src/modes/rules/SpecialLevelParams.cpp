/*
 * Reads each special rule's numbers out of the level's string list by fixed position, so the order
 * of the entries must match the order used in these constructors.
 */
#include "modes/rules/SpecialLevelParams.h"

#include "engine/core/Strings.h"

namespace VELKO::Modes
{
namespace
{
int NumberAt(const LevelParams& levelParams, std::size_t position)
{
    return position < levelParams.size() ? ParseInt(levelParams[position]).value_or(0) : 0;
}
} // namespace

SpecialFoodLevelParams::SpecialFoodLevelParams(const LevelParams& levelParams)
    : Food(NumberAt(levelParams, 0)), NoFood(NumberAt(levelParams, 1))
{
    // The length is checked before indexing. A list of two entries leaves Animal at NONE, and so
    // does a third entry that does not parse.
    if (CheckParams(levelParams))
        Animal = ParseEnum<ESpecialFoodAnimal>(levelParams[AnimalPosition]).value_or(ESpecialFoodAnimal::NONE);
}

SpecialItemsLevelParams::SpecialItemsLevelParams(const LevelParams& levelParams)
    : Turns(NumberAt(levelParams, 0)), Items(NumberAt(levelParams, 1)), ItemsLimit(NumberAt(levelParams, 2))
{
}

SpecialScoreLevelParams::SpecialScoreLevelParams(const LevelParams& levelParams)
    : Turns(NumberAt(levelParams, 0)), Score(NumberAt(levelParams, 1))
{
}

SpecialTimerLevelParams::SpecialTimerLevelParams(const LevelParams& levelParams) : Timer(NumberAt(levelParams, 0)) {}
} // namespace VELKO::Modes
