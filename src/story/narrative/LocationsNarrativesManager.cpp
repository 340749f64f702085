/*
 * Chooses the story dialogue for a bought upgrade, for the opening of a location and for the start
 * or end of a level. Upgrades and openings are looked up in one constant table by location, item
 * and state, while level dialogues are written out as conditions. Some table lines also depend on
 * a second purchase, so one purchase can yield several lines, which are chained into a single
 * Dialogue. An empty result means that there is nothing to show, and the caller's callback is then
 * not run.
 */
#include "story/narrative/LocationsNarrativesManager.h"

#include "levels/model/LevelItem.h"
#include "levels/upgrades/LocationUpgradesItems.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Story
{
namespace
{
using Item = Levels::EUpgradeItem;
using State = Levels::EUpgradeState;
using Say = NarrativeController;

// Location, item and state form the key. No two entries share one, so a lookup can stop at its
// first match.
struct UpgradeDialogue
{
    int location;
    Item item;
    State state;
    // Receives the action to run after the line. Chained lines depend on it, as it is what starts
    // the next one.
    void (*show)(Action);
    /// A purchase that the line builds on, as the player may buy a location's objects in any order. Until it is made
    /// the line waits, and then follows that purchase's own line.
    Item afterItem = Item::None;
    State afterState = State::None;
};

/// No purchase leads to Empty: that entry is the location's opening.
constexpr UpgradeDialogue UpgradeDialogues[] = {
    {1, Item::Environment, State::Empty, Say::ShowL1Anna1},
    {1, Item::Environment, State::First, Say::ShownL1Anna3},
    {1, Item::First, State::Third, Say::ShownL1Anna5},
    {1, Item::Third, State::Second, Say::ShownL1Anna4},
    {2, Item::Environment, State::Empty, Say::ShownL2Anna1},
    {2, Item::Environment, State::First, Say::ShownL2Anna2},
    {2, Item::Environment, State::Second, Say::Shown_L2_Josephine_0_3_1},
    {2, Item::First, State::Fourth, Say::Shown_L2_Anna_1_4_1},
    {2, Item::Second, State::Second, Say::ShownL2Anna3},
    {2, Item::Fourth, State::Third, Say::ShownL2Anna4, Item::Environment, State::Second},
    {3, Item::Environment, State::Empty, Say::ShownL3Tom0},
    {3, Item::Environment, State::Second, Say::Shown_L3_Anna_0_2_1},
    {3, Item::First, State::Third, Say::Shown_L3_Anna_3_3_1},
    {3, Item::Second, State::First, Say::ShownL3Tom1},
    {3, Item::Fourth, State::Third, Say::Shown_L3_Tom_4_3_1},
    {4, Item::Environment, State::Empty, Say::Shown_L4_Tom_0_0_1},
    {4, Item::Environment, State::Fourth, Say::ShownL4Anna2},
    {4, Item::First, State::Second, Say::ShownL4Jane1},
    {4, Item::Third, State::First, Say::Shown_L4_Anna_3_1_1},
    {4, Item::Fourth, State::Second, Say::ShownL4Tom1},
    {4, Item::Fourth, State::Third, Say::Shown_L4_Jane_4_3_1},
    {5, Item::Environment, State::Empty, Say::ShownL5Anna1},
    {5, Item::Environment, State::Second, Say::ShownL5Tom1},
    {5, Item::Environment, State::Third, Say::ShownL5Tom2},
    {5, Item::First, State::First, Say::ShownL5Jane1},
    {5, Item::First, State::Fourth, Say::ShownL5Jane2},
    {5, Item::Fourth, State::Second, Say::ShownL5Anna2},
    {5, Item::Fourth, State::Fourth, Say::ShownL5Anna3},
    {6, Item::Environment, State::Empty, Say::ShownL6Jane1},
    {6, Item::Environment, State::First, Say::ShownL6Tom1},
    {6, Item::Environment, State::Second, Say::ShownL6Anna1},
    {6, Item::First, State::Third, Say::ShownL6Jane2},
    {6, Item::First, State::Fourth, Say::Shown_L6_Anna_1_4_1},
    {6, Item::Second, State::Fourth, Say::ShownL6Anna2},
    {6, Item::Fourth, State::Third, Say::ShownL6Tom2},
    {6, Item::Fourth, State::Fourth, Say::Shown_L6_Jane_4_4_1},
    {7, Item::Environment, State::Empty, Say::ShownL7Anna0},
    {7, Item::Environment, State::Third, Say::ShownL7Anna1},
    {7, Item::Environment, State::Fourth, Say::ShownL7Anna5},
    {7, Item::First, State::First, Say::ShownL7Anna3},
    {7, Item::Second, State::Third, Say::ShownL7Anna4},
    {7, Item::Third, State::Second, Say::Shown_L7_Anna_3_2_1},
    {7, Item::Fourth, State::Second, Say::ShownL7Anna2},
    {8, Item::Environment, State::Empty, Say::ShownL8Anna0},
    {8, Item::First, State::Second, Say::ShownL8Anna1},
    {8, Item::First, State::Third, Say::ShownL8Anna2},
    {8, Item::First, State::Fourth, Say::ShownL8AJim2, Item::Third, State::Third},
    {8, Item::Third, State::First, Say::ShownL8Andres1},
    {8, Item::Third, State::Third, Say::ShownL8Andres3},
    {8, Item::Fourth, State::Second, Say::ShownL8Andres2, Item::Third, State::First},
    {9, Item::Environment, State::Empty, Say::ShownL9Jim0},
    {9, Item::First, State::First, Say::ShowL9Anna2},
    {9, Item::First, State::Fourth, Say::ShowL9Jim4},
    {9, Item::Second, State::Second, Say::ShowL9Jim2},
    {9, Item::Third, State::First, Say::ShowL9Jim3},
    {9, Item::Fourth, State::Third, Say::ShowL9Anna3},
    {10, Item::Environment, State::Empty, Say::ShownL10Anna0},
    {10, Item::First, State::Second, Say::ShowL10Anna1},
    {10, Item::Third, State::Third, Say::ShowL10Gilroy2, Item::First, State::Second},
    {10, Item::Fourth, State::Third, Say::ShowL10Sofia1, Item::First, State::Second},
    {10, Item::Fourth, State::Fourth, Say::ShowL10Anna3, Item::First, State::Second},
    {1001, Item::Environment, State::Empty, Say::ShowL1001Chef0},
    {1001, Item::First, State::First, Say::ShowL1001Chef12},
    {1001, Item::Second, State::First, Say::ShowL1001Chef21},
    {1001, Item::Third, State::Third, Say::ShowL1001Chef33},
    {1001, Item::Fourth, State::Second, Say::ShowL1001Chef42},
    {1002, Item::Environment, State::Empty, Say::Show_L1002_Anna_0_0_1},
    {1002, Item::Environment, State::First, Say::Show_L1002_Anna_0_1_1},
    {1002, Item::Environment, State::Fourth, Say::Show_L1002_Josephine_0_4_1},
    {1002, Item::Fourth, State::Third, Say::Show_L1002_Anna_4_3_1},
};

/// The garden's level before which Anna may greet Tom.
constexpr int MeetTomLevel = 38;
} // namespace

// Collects the lines that this purchase releases: its own, unless that must still wait, and those
// of earlier purchases that waited for it. The table order alone would not do: at location 8, the
// entry for First at Fourth stands above the one for Third at Third that it waits for, so the
// purchase's own line has to be moved to the front. Several waiting lines keep their table order.
std::vector<LocationsNarrativesManager::Line>
LocationsNarrativesManager::GetUpgradeLines(int locationIndex, Item itemId, State state,
                                            const Levels::LocationUpgradesItems& upgrades)
{
    // A higher tier counts as having the lower ones, which relies on the values of EUpgradeState
    // rising with the tiers.
    const auto isBought = [&](Item item, State tier) { return upgrades.GetStateForItem(item) >= tier; };
    std::vector<Line> lines;
    for (const UpgradeDialogue& entry : UpgradeDialogues)
    {
        if (entry.location != locationIndex)
            continue;
        const bool isOwn = entry.item == itemId && entry.state == state;
        // The state must match exactly, so a waiting line is released by the purchase that reaches
        // the tier and not again by later tiers. At location 10, raising First to Second while
        // Fourth is already at Fourth releases both of Fourth's lines, Sofia1 and then Anna3,
        // after First's own Anna1.
        const bool isWaiting = entry.afterItem == itemId && entry.afterState == state && entry.item != itemId &&
                               isBought(entry.item, entry.state);
        // Whichever of the two purchases comes later brings the line. At location 2, Fourth at
        // Third gives nothing while Environment is below Second; its line then follows Josephine's
        // when Environment reaches Second.
        if ((isOwn && (entry.afterItem == Item::None || isBought(entry.afterItem, entry.afterState))) || isWaiting)
            lines.push_back(entry.show);
    }
    // The purchase's own line comes first, then those that waited for it.
    std::ranges::stable_partition(lines, [&](Line line)
                                  { return line == GetUpgradeNarrativeLine(locationIndex, itemId, state); });
    return lines;
}

// Takes the state from the upgrades, so the purchase must already be recorded there. Without
// upgrades the result is empty, as no state is known.
LocationsNarrativesManager::Dialogue
LocationsNarrativesManager::GetUpgradeNarrative(int locationIndex, Item itemId,
                                                const Levels::LocationUpgradesItems* locationUpgrades)
{
    return locationUpgrades
               ? GetUpgradeNarrative(locationIndex, itemId, locationUpgrades->GetStateForItem(itemId), locationUpgrades)
               : nullptr;
}

LocationsNarrativesManager::Dialogue
LocationsNarrativesManager::GetUpgradeNarrative(int locationIndex, Item itemId, State upgradeState,
                                                const Levels::LocationUpgradesItems* locationUpgrades)
{
    // With no upgrades to ask, the entry is returned even if it has a purchase to wait for.
    if (!locationUpgrades)
        return GetUpgradeNarrative(locationIndex, itemId, upgradeState);
    const std::vector<Line> lines = GetUpgradeLines(locationIndex, itemId, upgradeState, *locationUpgrades);
    if (lines.empty())
        return nullptr;
    // The lines are captured by value because the Dialogue runs after this method has returned.
    return [lines](Action callback)
    {
        Action next = std::move(callback);
        // Builds the chain from its end. For lines A and B and a callback C, the first pass makes
        // "show B, then C" and the second "show A, then that". Each lambda must hold a copy of the
        // previous action; a reference would lead back to itself.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            next = [show = *line, next] { show(next); };
        // Starts the first line only; each later one begins when the line before it runs its
        // action.
        next();
    };
}

// Looks at the key alone and ignores afterItem and afterState. GetUpgradeLines also uses it to
// recognise the purchase's own line.
LocationsNarrativesManager::Line LocationsNarrativesManager::GetUpgradeNarrativeLine(int locationIndex, Item itemId,
                                                                                     State upgradeState)
{
    for (const UpgradeDialogue& entry : UpgradeDialogues)
        if (entry.location == locationIndex && entry.item == itemId && entry.state == upgradeState)
            return entry.show;
    return nullptr;
}

LocationsNarrativesManager::Dialogue LocationsNarrativesManager::GetUpgradeNarrative(int locationIndex, Item itemId,
                                                                                     State upgradeState)
{
    const Line line = GetUpgradeNarrativeLine(locationIndex, itemId, upgradeState);
    return line ? Dialogue(line) : nullptr;
}

// Nothing is shown until the returned action is run. It holds its own copies of the dialogue and
// the callback, so it can be kept for later.
Action LocationsNarrativesManager::GetStartLocationNarrative(const Levels::LevelItem* levelItem, Action callback)
{
    // Opening entries wait for no other purchase, so the lookup without upgrades is enough.
    const Dialogue opening = GetUpgradeNarrative(levelItem->LocationIndex, Item::Environment, State::Empty);
    if (!opening)
        return nullptr;
    return [opening, callback] { opening(callback); };
}

LocationsNarrativesManager::Dialogue LocationsNarrativesManager::GetLevelNarrative(const Levels::LevelItem* levelItem,
                                                                                   bool startLevel)
{
    const int location = levelItem->LocationIndex;
    // Returns in either case, so the dialogues for a last level below cannot appear at a level's
    // start. Location 2 at index 38 gives Anna6 when startLevel is true and nothing when it is
    // false.
    if (startLevel)
        return location == 2 && levelItem->LevelIndex == MeetTomLevel ? Say::ShownL2Anna6 : nullptr;
    if (location == 1 && levelItem->IsTheLastInLocation())
        return Say::ShownL1Anna6;
    if (location == 3 && levelItem->IsTheLastInLocation())
        return Say::ShownL3Tom3;
    return nullptr;
}
} // namespace VELKO::Story
