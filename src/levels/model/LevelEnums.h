#pragma once

#include "engine/core/Enum.h"

namespace VELKO::Levels
{
/// The state of a level, and of a location too.
VELKO_ENUM(ELevelState, int, Locked, Opened, Current, Completed);

/// Story locations count from 1, free play is location 0, and an event's one location has the index of its type.
VELKO_ENUM(ELocationType, int, None = 0, Simple = 1, FreeGame = 3, Special_Paris = 1001, Special_Zoo = 1002,
           Special_Clinic = 1003);

/// A level's table style and, for the special ones, its rule.
VELKO_ENUM(ELevelType, int, None, Plain, Cross, SpecialItems, SpecialScore, SpecialFood, SpecialTimer);

VELKO_ENUM(EUpgradeItem, int, None = -1, Environment, First, Second, Third, Fourth);

/// An item's tier; Fourth is fully upgraded.
VELKO_ENUM(EUpgradeState, int, None = -1, Empty, First, Second, Third, Fourth);

constexpr bool IsSpecialLocation(ELocationType type)
{
    return type == ELocationType::Special_Paris || type == ELocationType::Special_Zoo ||
           type == ELocationType::Special_Clinic;
}
} // namespace VELKO::Levels
