#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelItem.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Modes
{

/// Starts and ends the zoo event.
class SpecialZooModeController : public AutoSingleton<SpecialZooModeController>
{
public:
    static void CheckLevelStart(const Levels::LevelItem*) {}
    static bool ShowNarrativeForActivate(bool, bool) { return false; }
    static void CheckActive(bool, bool) {}
    static bool IsActive() { return false; }
    static bool AvailableOnlyUpgrades();
    static bool CanLoadLevel();
};

} // namespace VELKO::Modes
