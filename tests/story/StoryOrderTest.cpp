#include "levels/upgrades/LocationUpgradesItems.h"
#include "story/narrative/LocationsNarrativesManager.h"
#include "story/narrative/NarrativeController.h"

#include <gtest/gtest.h>
#include <set>

namespace VELKO::Story
{
namespace
{
using Levels::EUpgradeItem;
using Levels::EUpgradeState;
using Line = LocationsNarrativesManager::Line;
using Say = NarrativeController;

constexpr int Tiers = 4;

/// A line, and the line that must have been said before it: who someone is, or what has happened.
struct Presumption
{
    int location;
    Line line;
    Line before;
};

const Presumption Presumptions[] = {
    // The garden: Josephine comes through the new gate.
    {2, Say::ShownL2Anna4, Say::Shown_L2_Josephine_0_3_1},
    // The terrace: Andres comes with the oven, and Jim with the rehearsal, before he is found to be "J.".
    {8, Say::ShownL8Andres2, Say::ShownL8Andres1},
    {8, Say::ShownL8AJim2, Say::ShownL8Andres3},
    // The front of the house: the mayor comes with the facade and brings the permit.
    {10, Say::ShowL10Gilroy2, Say::ShowL10Anna1},
    {10, Say::ShowL10Sofia1, Say::ShowL10Anna1},
    {10, Say::ShowL10Anna3, Say::ShowL10Anna1},
};

/// The lines of a location's purchases, each once, and its opening.
std::vector<Line> LinesOf(int location)
{
    std::vector<Line> lines;
    for (const EUpgradeItem item : Levels::LocationUpgradesItems::GetItemKeys())
        for (int tier = 0; tier <= Tiers; ++tier)
            if (const Line line = LocationsNarrativesManager::GetUpgradeNarrativeLine(location, item,
                                                                                      static_cast<EUpgradeState>(tier)))
                lines.push_back(line);
    return lines;
}

class StoryOrder : public testing::TestWithParam<int>
{
};

// A location's objects may be bought in any order: in every one, each line is said once, and never before what it
// builds on.
TEST_P(StoryOrder, EveryPurchaseOrderSaysEachLineOnceAndAfterWhatItBuildsOn)
{
    const int location = GetParam();
    const std::vector<Line> lines = LinesOf(location);
    ASSERT_FALSE(lines.empty());
    ASSERT_LE(lines.size(), 31u);
    const auto bit = [&](Line line)
    {
        const auto found = std::ranges::find(lines, line);
        EXPECT_NE(found, lines.end()) << "a line that no purchase of location " << location << " has";
        return 1u << (found - lines.begin());
    };
    const auto& items = Levels::LocationUpgradesItems::GetItemKeys();

    // A walk over every state of the five objects, with the lines said on the way there.
    using Tiers5 = std::array<int, 5>;
    std::set<std::pair<Tiers5, unsigned>> seen;
    const Line opening =
        LocationsNarrativesManager::GetUpgradeNarrativeLine(location, EUpgradeItem::Environment, EUpgradeState::Empty);
    std::vector<std::pair<Tiers5, unsigned>> open = {{Tiers5{}, opening ? bit(opening) : 0u}};
    int finished = 0;
    while (!open.empty() && !HasFailure())
    {
        const auto [tiers, said] = open.back();
        open.pop_back();
        if (!seen.insert({tiers, said}).second)
            continue;
        if (std::ranges::all_of(tiers, [](int tier) { return tier == Tiers; }))
        {
            EXPECT_EQ(said, (1u << lines.size()) - 1) << "a line that is never said";
            ++finished;
            continue;
        }
        for (std::size_t object = 0; object < items.size(); ++object)
        {
            if (tiers[object] == Tiers)
                continue;
            Tiers5 next = tiers;
            ++next[object];
            Levels::LocationUpgradesItems upgrades;
            for (std::size_t other = 0; other < items.size(); ++other)
                upgrades.Add(items[other], Levels::LocationUpgradeItem(items[other], {}));
            for (std::size_t other = 0; other < items.size(); ++other)
                upgrades.SetUpgradeState(items[other], static_cast<EUpgradeState>(next[other]));

            unsigned nowSaid = said;
            for (const Line line : LocationsNarrativesManager::GetUpgradeLines(
                     location, items[object], static_cast<EUpgradeState>(next[object]), upgrades))
            {
                EXPECT_EQ(nowSaid & bit(line), 0u) << "a line said twice in location " << location;
                for (const Presumption& presumption : Presumptions)
                {
                    const bool isAfter = presumption.location != location || presumption.line != line ||
                                         (nowSaid & bit(presumption.before)) != 0;
                    EXPECT_TRUE(isAfter) << "location " << location
                                         << ": a line comes before what it builds on, when object " << object
                                         << " reaches tier " << next[object];
                }
                nowSaid |= bit(line);
            }
            open.push_back({next, nowSaid});
        }
    }
    EXPECT_GT(finished, 0);
}

INSTANTIATE_TEST_SUITE_P(, StoryOrder, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1001, 1002),
                         [](const auto& info) { return std::to_string(info.param); });
} // namespace
} // namespace VELKO::Story
