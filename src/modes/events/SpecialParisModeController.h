#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelItem.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Levels
{
class LocationItem;
}

namespace VELKO::Modes
{
class SpecialParisModeController : public AutoSingleton<SpecialParisModeController>
{
public:
    static bool CheckActivateSpecialParisNarrative(const Levels::LevelItem*) { return false; }
    static bool IsAvailable();
    static bool AvailableOnlyUpgrades();
    static bool CanLoadLevel();
    static bool CheckLocationUnlocked(const Levels::LocationItem* locationItem);
};
} // namespace VELKO::Modes
