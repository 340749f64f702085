#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationUpgradesItems;
} // namespace VELKO::Levels

namespace VELKO::Story
{
/// Knows which dialogue follows which repair or level. It only hands them out, empty where there is none.
class LocationsNarrativesManager
{
public:
    /// Plays a dialogue and calls back after it.
    using Dialogue = std::function<void(Action)>;

    /// For the state that the item is in now.
    static Dialogue GetUpgradeNarrative(int locationIndex, Levels::EUpgradeItem itemId,
                                        const Levels::LocationUpgradesItems* locationUpgrades);
    static Dialogue GetUpgradeNarrative(int locationIndex, Levels::EUpgradeItem itemId,
                                        Levels::EUpgradeState upgradeState);
    static Action GetStartLocationNarrative(const Levels::LevelItem* levelItem, Action callback = {});
    static Dialogue GetLevelNarrative(const Levels::LevelItem* levelItem, bool startLevel);
};
} // namespace VELKO::Story
