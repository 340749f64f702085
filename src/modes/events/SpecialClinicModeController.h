#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Modes
{

/// Starts and ends the clinic event.
class SpecialClinicModeController : public AutoSingleton<SpecialClinicModeController>
{
public:
    static bool ShowNarrativeForActivate(bool, bool) { return false; }
    static void CheckActive(bool) {}
    static bool IsActive() { return false; }
    static bool AvailableOnlyUpgrades();
    static bool CanLoadLevel();
};

} // namespace VELKO::Modes
