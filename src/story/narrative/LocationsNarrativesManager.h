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

    using Line = void (*)(Action);

    /// For the state that the item is in now: its own line, unless that builds on a purchase not made yet, and then
    /// the lines that waited for this purchase.
    static Dialogue GetUpgradeNarrative(int locationIndex, Levels::EUpgradeItem itemId,
                                        const Levels::LocationUpgradesItems* locationUpgrades);
    /// For the purchase of that tier, with the location's objects in these states.
    static Dialogue GetUpgradeNarrative(int locationIndex, Levels::EUpgradeItem itemId,
                                        Levels::EUpgradeState upgradeState,
                                        const Levels::LocationUpgradesItems* locationUpgrades);
    static std::vector<Line> GetUpgradeLines(int locationIndex, Levels::EUpgradeItem itemId,
                                             Levels::EUpgradeState upgradeState,
                                             const Levels::LocationUpgradesItems& upgrades);
    /// The line of that purchase, whatever it builds on.
    static Line GetUpgradeNarrativeLine(int locationIndex, Levels::EUpgradeItem itemId,
                                        Levels::EUpgradeState upgradeState);
    static Dialogue GetUpgradeNarrative(int locationIndex, Levels::EUpgradeItem itemId,
                                        Levels::EUpgradeState upgradeState);
    static Action GetStartLocationNarrative(const Levels::LevelItem* levelItem, Action callback = {});
    static Dialogue GetLevelNarrative(const Levels::LevelItem* levelItem, bool startLevel);
};
} // namespace VELKO::Story
