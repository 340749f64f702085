#pragma once

#include "levels/model/LevelEnums.h"

#include <vector>

namespace VELKO::LevelMaker
{
/// What a level should be like, before it has any words.
struct LevelPlan
{
    Levels::ELevelType style = Levels::ELevelType::Cross;
    int letters = 0;
    int words = 0;
    /// How far the count may drop when the language has no wheel rich enough left.
    int fewestWords = 0;
    int hardWords = 0;
};

struct LocationPlan
{
    int index = 0;
    Levels::ELocationType type = Levels::ELocationType::Simple;
    bool hasUpgrades = false;
    std::vector<LevelPlan> levels;
};

/// Every location of the game, the story first and in the order of play. The same for all languages.
std::vector<LocationPlan> PlanLocations();
} // namespace VELKO::LevelMaker
