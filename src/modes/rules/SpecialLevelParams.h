#pragma once

#include "foundation/vocabulary/ESpecialFoodAnimal.h"

namespace VELKO::Modes
{
using LevelParams = std::vector<std::string>;

/// The numbers of a special rule, read from a level's "params". Ask CheckParams first: what is missing reads as 0,
/// as does anything that is no whole number.
template <std::size_t MinimumCount>
struct BaseSpecialLevelParams
{
    static bool CheckParams(const LevelParams& levelParams) { return levelParams.size() >= MinimumCount; }
};

struct SpecialFoodLevelParams : BaseSpecialLevelParams<3>
{
    static constexpr std::size_t AnimalPosition = 2;
    explicit SpecialFoodLevelParams(const LevelParams& levelParams = {});

    /// Good food to collect, and bad food placed.
    int Food;
    int NoFood;
    ESpecialFoodAnimal Animal = ESpecialFoodAnimal::NONE;
};

struct SpecialItemsLevelParams : BaseSpecialLevelParams<3>
{
    explicit SpecialItemsLevelParams(const LevelParams& levelParams = {});

    int Turns;
    /// Bumblebees to collect, and how many are on the board at once.
    int Items;
    int ItemsLimit;
};

struct SpecialScoreLevelParams : BaseSpecialLevelParams<2>
{
    explicit SpecialScoreLevelParams(const LevelParams& levelParams = {});

    int Turns;
    int Score;
};

struct SpecialTimerLevelParams : BaseSpecialLevelParams<1>
{
    explicit SpecialTimerLevelParams(const LevelParams& levelParams = {});

    /// Seconds.
    int Timer;
};
} // namespace VELKO::Modes
