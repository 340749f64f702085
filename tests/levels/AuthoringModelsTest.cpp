/*
 * Turns a JSON export of an authoring sheet into the model, then its rows into levels, checking
 * how loosely typed columns are cleaned on the way.
 */
#include "foundation/json/JsonExtensions.h"
#include "levels/authoring/LocationsConfigsModel.h"

namespace VELKO::Levels
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

TEST(AuthoringModels, ASpreadsheetRowBecomesALevel)
{
    auto sheet = JsonExtensions::SafeDeserializeObject<LocationsConfigsModel>(R"({
        "locations_upgrades": [{"LOCATION": 2, "OBJECT": "Stove", "OBJECT_ID": 1, "UPGRADE_TIER": 3,)"
                                                                              R"( "UPGRADE COST": 9}],
        "game_modes": {"retired": [], "simple": [
            {"LOCATION": 2, "LEVEL": 31, "TABLE": "Cross", "LETTER": "tsar", "EXTRA": " tar, ,,sat ", "HARD": 0,
             "Seed": "", "PARAM_1": 4, "PARAM_2": "", "PARAM_10": "PANDA", "3": "rat, art", "1": "star", "10": "as"},
            {"Seed": 150}]}})");
    EXPECT_EQ(sheet.LocationsUpgrades.at(0).UpgradeTier, EUpgradeState::Third);
    EXPECT_EQ(sheet.GameModes.size(), 1u);

    const auto& rows = sheet.GameModes[ELocationType::Simple];
    const LevelItem level = rows.at(0).ToLevelItem(11);
    EXPECT_EQ(level.LevelUID, 31);
    // The index is the argument; the row's LEVEL column becomes the UID instead.
    EXPECT_EQ(level.LevelIndex, 11);
    EXPECT_EQ(level.TableStyle, ELevelType::Cross);
    EXPECT_EQ(level.Letters, u"TSAR");
    // Words come from the numbered columns, upper-cased and reordered: reading them as written
    // would give RAT, ART, STAR, AS.
    EXPECT_THAT(level.Words, ElementsAre(u"AS", u"ART", u"RAT", u"STAR"));
    // Blanks around commas vanish and empty pieces are dropped, but the written order stays.
    EXPECT_THAT(level.ExtraWords, ElementsAre(u"TAR", u"SAT"));
    EXPECT_THAT(level.HardWords, IsEmpty());
    // PARAM_2 leaves no gap, so PARAM_10 lands second.
    EXPECT_THAT(level.Params, ElementsAre("4", "PANDA"));
    EXPECT_FALSE(level.Seed);
    EXPECT_EQ(rows.at(1).ToLevelItem(12).Seed, 150);
}
} // namespace
} // namespace VELKO::Levels
