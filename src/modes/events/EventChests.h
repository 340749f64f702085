#pragma once

#include "app/preferences/EPlayerPrefsKey.h"
#include "levels/model/LocationItem.h"

/// The chests that the renovation of an event location earns. `playerPrefsKey` stores how many have been opened.
namespace VELKO::Modes::EventChests
{
/// Grants the chests that are earned but not opened, and counts them as opened.
void PayUnopened(const Levels::LocationItem& location, App::EPlayerPrefsKey playerPrefsKey);
} // namespace VELKO::Modes::EventChests
