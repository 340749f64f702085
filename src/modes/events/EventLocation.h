#pragma once

#include "levels/model/LocationItem.h"

/// What the three events have in common: each has one location, whose index is the number of its type.
namespace VELKO::Modes::EventLocation
{
/// Null when its levels are not loaded.
Levels::LocationItem* Find(Levels::ELocationType type);
/// Every level is won and nothing is left to buy, or the location was marked completed.
bool IsComplete(Levels::ELocationType type);
/// No level is left to play, but something is left to buy.
bool HasOnlyUpgradesLeft(Levels::ELocationType type);
} // namespace VELKO::Modes::EventLocation
