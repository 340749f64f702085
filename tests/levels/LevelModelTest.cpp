/*
 * Checks level ids, location files, upgrade prices and saved progress, mostly against one small
 * JSON location. Tests read their own copy of it, so purchases and restored states do not leak
 * between them. Progress is laid over a location already read, and its levels and upgrade table
 * together decide whether the location is complete.
 */
#include "levels/files/LocationFile.h"
#include "levels/model/LevelItemExtensions.h"
#include "puzzle/rules/HardGameModeController.h"
#include "support/PlatformTest.h"

namespace VELKO::Levels
{
namespace
{
using namespace LevelItemExtensions;
using testing::ElementsAre;
using LevelModel = PlatformTest;

// Deliberately uneven input: tier keys mix numbers and letter cases, Fifth lies beyond the four
// tiers used, item 0 has prices for two tiers only, and Attic has none. The level scores 4 and 5
// add up to the 9 expected later.
constexpr std::string_view TwoLevels = R"({"language":1,"balance":"B","location_index":3,"unknown":[],"levels":[
    {"location_index":3,"level_uid":70,"level_index":1,"score":4,"gold":6,"letters":["Ё","Ж"],"words":["ЁЖ"],
     "hard_words":["ЖЁ"],"seed":9,"params":["5","PANDA"]},
    {"location_index":3,"level_uid":1,"level_index":2,"score":5,"letters":null,"seed":null,"params":null}],
    "upgrades":{"items":{
        "second":{"item":2,"costs":{"1":3,"SECOND":5,"Third":8,"Fourth":12,"Fifth":1}},
        "0":{"item":0,"costs":{"First":3,"Second":20}},
        "Attic":{"item":9,"costs":{}}}}})";

TEST(LevelIds, ParseAndCompareAsNumbersWithFreePlayLast)
{
    // A bad location falls back to 1 and keeps the level, as a_3 gives 1 and 3. A missing level or
    // a third part resets both.
    const std::pair<std::string_view, LevelId> parsed[] = {{"12_3", {12, 3}}, {"", {1, 1}},      {"7_", {1, 1}},
                                                           {"a_3", {1, 3}},   {"4_2_3", {1, 1}}, {"_17", {1, 17}}};
    for (const auto& [text, id] : parsed)
        EXPECT_EQ(ParseLevelIndexString(text), id) << text;

    // As text, 1_10 would sort before 1_9. Location 0 comes after even location 1003.
    const std::tuple<std::string_view, std::string_view, int> compared[] = {{"1_10", "1_9", 1},    {"2_1", "10_1", -1},
                                                                            {"0_1", "1003_20", 1}, {"3_4", "3_4", 0},
                                                                            {"", "1_1", -1},       {"2_1", "", 1}};
    for (const auto& [a, b, order] : compared)
        EXPECT_EQ(CompareLevelTo(a, b), order) << a << " " << b;
}

TEST_F(LevelModel, ALocationSurvivesBeingWrittenAndRead)
{
    const auto location =
        LocationFile::Read(LocationFile::Write(*LocationFile::Read(TwoLevels), EFilesFormatting::Indented));

    EXPECT_EQ(location->Language(), ELanguage::Russian);
    EXPECT_EQ(location->LocationType(), ELocationType::Simple);
    const LevelItem* first = location->GetLevelItemByUID(70);
    // Compares pointers, so both lookups must reach the same stored level.
    ASSERT_EQ(first, location->GetLevelItemByIndex(1));
    EXPECT_TRUE(first->Equals("3_1"));
    EXPECT_EQ(first->Letters, u"ЁЖ");
    EXPECT_EQ(first->Seed, 9);
    EXPECT_THAT(first->Params, ElementsAre("5", "PANDA"));
    EXPECT_FALSE(location->GetLastLevelItem()->Seed);
    EXPECT_FALSE(location->GetLastLevelItem()->IsValid());
    // Four prices per item in file order, item 2 before item 0. Unpriced tiers show as 0, while
    // Fifth and Attic are left out.
    EXPECT_THAT(location->UpgradesItem()->GetPricesForNextUpgrades(false), ElementsAre(3, 5, 8, 12, 3, 20, 0, 0));
}

TEST_F(LevelModel, GameWordsKeepTheModeOfTheirFirstRequest)
{
    const auto early = LocationFile::Read(TwoLevels);
    // The result is dropped on purpose: this first request fixes the word list before the flag
    // changes. Without it, the next check would see the hard word too.
    early->GetFirstLevelItem()->GameWords();

    Words::HardGameModeController::IsForceEnable = true;

    EXPECT_THAT(early->GetFirstLevelItem()->GameWords(), ElementsAre(u"ЁЖ"));
    EXPECT_THAT(LocationFile::Read(TwoLevels)->GetFirstLevelItem()->GameWords(), ElementsAre(u"ЁЖ", u"ЖЁ"));
}

TEST_F(LevelModel, UpgradesAreBoughtTierByTierWhileTheyHaveAPrice)
{
    const auto location = LocationFile::Read(TwoLevels);
    LocationUpgradesItems& table = *location->UpgradesItem();
    EXPECT_EQ(table.GetItemWithMinPrice(), EUpgradeItem::Environment) << "the later of two equal prices";

    EXPECT_TRUE(table.UpgradeItem(EUpgradeItem::Environment));
    // This is the price of the tier just bought, not the 20 asked for the next.
    EXPECT_EQ(table.GetPriceForCurrentItem(EUpgradeItem::Environment), 3);
    // Ten covers Second's next tier at 3, but not Environment's at 20. Second's following tier is
    // not counted, though 3 + 5 would fit.
    EXPECT_EQ(table.CountAvailableUpgradesForScore(10, true), 1);
    EXPECT_FALSE(table.HasAvailableUpgradesForScore(2));
    // All prices sum to 51, less the 3 already bought.
    EXPECT_EQ(table.NeedScoreForAllUpdated(), 48);

    EXPECT_TRUE(table.UpgradeItem(EUpgradeItem::Environment));
    // Environment has no price for its third tier, so the purchase is refused.
    EXPECT_FALSE(table.UpgradeItem(EUpgradeItem::Environment));
    EXPECT_FALSE(table.UpgradeItem(EUpgradeItem::Third));
    // Two of eight tiers are bought, as unpriced ones still count.
    EXPECT_FLOAT_EQ(table.UpgradesProgress(), 0.25f);
}

TEST_F(LevelModel, ALocationIsFullyCompleteWithAllLevelsAndUpgradesAndNeverWithoutLevels)
{
    const auto location = LocationFile::Read(TwoLevels);
    // Second stops at tier 3 of 4, the single step that keeps the location incomplete.
    location->ReadLocationState(R"({"LocationState":1,"LevelStates":{"1":3,"2":3},"UpgradeStates":{"0":4,"2":3}})");
    EXPECT_EQ(location->GetEarnedScore(), 9);
    EXPECT_EQ(location->GetFirstAvailableLevelItem(), location->GetLastLevelItem());
    EXPECT_FALSE(location->IsFullComplete());

    location->UpgradesItem()->UpgradeItem(EUpgradeItem::Second);
    EXPECT_TRUE(location->IsFullComplete());

    // With no levels left, finished upgrades alone do not make the location complete.
    location->SetLevels({});
    EXPECT_EQ(location->GetProgress(), 0);
    EXPECT_FALSE(location->IsFullComplete());
}

TEST_F(LevelModel, AProgressRecordIsCompletedByItsStateOrByItsUpgrades)
{
    // A record in state 3 fills missing levels with 3 and listed upgrades with 4, but keeps the
    // stored 2. Full upgrades lift state 1 to 3 in the second record, leaving levels alone; the
    // fourth stays at 1. Out-of-range values such as 7, 5 or a large negative become 0, as does an
    // upgrade for an item absent from the table.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"LocationState":3,"LevelStates":{"2":2}})",
         R"({"LocationState":3,"LevelStates":{"1":3,"2":2},"UpgradeStates":{"0":4,"1":0,"2":4,"3":0,"4":0}})"},
        {R"({"LocationState":1,"LevelStates":{"1":1},"UpgradeStates":{"0":4,"2":4}})",
         R"({"LocationState":3,"LevelStates":{"1":1,"2":0},"UpgradeStates":{"0":4,"1":0,"2":4,"3":0,"4":0}})"},
        {R"({"LocationState":1,"LevelStates":{"1":7},"UpgradeStates":{"0":-2000000000,"2":5}})",
         R"({"LocationState":1,"LevelStates":{"1":0,"2":0},"UpgradeStates":{"0":0,"1":0,"2":0,"3":0,"4":0}})"},
        {R"({"LocationState":1,"LevelStates":null,"UpgradeStates":{"0":4,"1":4,"2":4}})",
         R"({"LocationState":1,"LevelStates":{"1":0,"2":0},"UpgradeStates":{"0":4,"1":0,"2":4,"3":0,"4":0}})"},
    };
    for (const auto& [stored, restored] : cases)
    {
        const auto location = LocationFile::Read(TwoLevels);
        location->ReadLocationState(stored);
        EXPECT_EQ(location->GetSerializedState().Serialize(), restored);
    }
}
} // namespace
} // namespace VELKO::Levels
