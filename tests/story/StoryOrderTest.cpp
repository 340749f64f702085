#include "app/preferences/PlayerPrefsManager.h"
#include "engine/core/Strings.h"
#include "engine/resources/Content.h"
#include "levels/upgrades/LocationUpgradesItems.h"
#include "rewards/keys/KeysAndChestsController.h"
#include "story/comics/ComicsConfigs.h"
#include "story/comics/ComicsController.h"
#include "story/narrative/LocationsNarrativesManager.h"
#include "story/narrative/NarrativeController.h"
#include "support/PlatformTest.h"

#include <gtest/gtest.h>
#include <numeric>
#include <regex>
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

/// Where each character is met, in a line that every player hears whatever they answer.
struct Meeting
{
    std::string_view who;
    int location;
    Line line;
};

const Meeting Meetings[] = {
    {"Anna", 1, Say::ShowL1Anna1},
    {"Mars", 1, Say::ShowL1Anna1},
    {"Josephine", 2, Say::Shown_L2_Josephine_0_3_1},
    {"Tom", 3, Say::ShownL3Tom0},
    {"Jane", 4, Say::Shown_L4_Tom_0_0_1},
    {"Andres", 8, Say::ShownL8Andres1},
    // Batty comes to the rehearsal, or with her buns when it is turned down; Jim names himself with the roses.
    {"Batty", 8, Say::ShownL8Andres3},
    {"Jim", 8, Say::ShownL8AJim2},
    {"Gilroy", 10, Say::ShowL10Anna1},
    {"Sofia", 10, Say::ShowL10Sofia1},
};

/// Each story location earns a key for each tier of its five objects, and the next opens when it is finished.
constexpr int KeysOfALocation = 5 * Tiers;

/// A frame of the comic: who its picture shows or its bubbles name, and the key that can open its chest first.
struct Frame
{
    int page;
    int item;
    std::set<std::string> who;
    int key;
};

/// A player who opens every chest as soon as it is full, key by key.
std::vector<int> KeysThatUnlockFrames()
{
    App::PlayerPrefsManager::SetBool(App::EPlayerPrefsKey::keys_and_chests_get_old_keys, true,
                                     App::EPrefsScope::Language);
    const auto keys = Rewards::KeysAndChestsController::Instance();
    keys->Initialize(Rewards::EAchievementType::keys);
    const int frames = ComicsConfigs::Instance()->Count();
    std::vector<int> unlocking;
    for (int key = 1; key <= 10 * KeysOfALocation && std::ssize(unlocking) < frames; ++key)
    {
        keys->AddKeys(1);
        for (auto full = std::ranges::find_if(keys->CurrentTasks(), &Rewards::ITaskItem::CanCollect);
             full != keys->CurrentTasks().end();
             full = std::ranges::find_if(keys->CurrentTasks(), &Rewards::ITaskItem::CanCollect))
            Rewards::TaskPtr(*full)->SetCollect(true, false);
        while (std::ssize(unlocking) < ComicsController::Instance()->AvailableItems())
            unlocking.push_back(key);
    }
    return unlocking;
}

std::vector<Frame> ReadFrames()
{
    const std::string pictures = Content::Read("art/diary/pictures/comic.svg").value();
    const std::string texts = Content::Read("texts/en.txt").value();
    const auto textOf = [&](const std::string& term)
    {
        const auto at = texts.find("\n" + term + " = ");
        return at == std::string::npos
                   ? std::string()
                   : texts.substr(at + term.size() + 4, texts.find('\n', at + 1) - at - term.size() - 4);
    };
    const std::vector<int> keys = KeysThatUnlockFrames();
    std::vector<Frame> frames;
    for (int index = 0; index < std::ssize(keys); ++index)
    {
        const ComicsItem& item = *ComicsConfigs::Instance()->GetComicsItemByIndex(index);
        Frame frame{item.PageId, item.ItemId, {}, keys[index]};
        const std::string id = fmt::format("<symbol id=\"Comics_{}_{}\"", item.PageId, item.ItemId);
        const auto start = pictures.find(id);
        EXPECT_NE(start, std::string::npos) << id;
        const std::string picture = pictures.substr(start, pictures.find("</symbol>", start) - start);
        const std::regex drawn("characters/([a-z]+)_");
        for (auto found = std::sregex_iterator(picture.begin(), picture.end(), drawn); found != std::sregex_iterator();
             ++found)
        {
            std::string who = (*found)[1];
            who[0] = static_cast<char>(std::toupper(who[0]));
            frame.who.insert(who);
        }
        for (const Meeting& meeting : Meetings)
            for (int bubble = 1;
                 !textOf(fmt::format("Comics/Comics_{}_{}_{}", item.PageId, item.ItemId, bubble)).empty(); ++bubble)
                if (std::regex_search(textOf(fmt::format("Comics/Comics_{}_{}_{}", item.PageId, item.ItemId, bubble)),
                                      std::regex("\\b" + textOf("Narrative_Name_" + std::string(meeting.who)) + "\\b")))
                    frame.who.insert(std::string(meeting.who));
        frames.push_back(std::move(frame));
    }
    return frames;
}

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

class StoryOrder : public PlatformTest, public testing::WithParamInterface<int>
{
};

// A location's objects may be bought in any order: in every one, each line is said once, and never before what it
// builds on; and no frame of the comic that its keys open shows anyone whom the player may not have met yet.
TEST_P(StoryOrder, EveryPurchaseOrderSaysEachLineOnceAndAfterWhatItBuildsOn)
{
    const int location = GetParam();
    const std::vector<Line> lines = LinesOf(location);
    std::vector<Frame> frames;
    for (Frame& frame : ReadFrames())
    {
        if (location > 10 || (frame.key - 1) / KeysOfALocation + 1 != location)
            continue;
        for (const std::string& who : frame.who)
        {
            const auto meeting = std::ranges::find(Meetings, who, &Meeting::who);
            ASSERT_NE(meeting, std::end(Meetings)) << "the story never meets " << who;
            EXPECT_LE(meeting->location, location)
                << "frame " << frame.page << "_" << frame.item << " shows " << who << " before the story meets them";
        }
        frame.key -= (location - 1) * KeysOfALocation;
        frames.push_back(std::move(frame));
    }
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
        for (const Frame& frame : frames)
            for (const std::string& who : frame.who)
            {
                const auto meeting = std::ranges::find(Meetings, who, &Meeting::who);
                const bool isOpening = frame.key == std::accumulate(tiers.begin(), tiers.end(), 0);
                EXPECT_TRUE(!isOpening || meeting->location != location || (said & bit(meeting->line)) != 0)
                    << "frame " << frame.page << "_" << frame.item << " may open before " << who << " is met";
            }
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
