/*
 * Plays story progress through storage: most tests bring the player to a level with StartAt,
 * change a preference, a saved copy or the balance, call Reload and check what the manager
 * rebuilt. The story object belongs to the fixture, while LocationsConfigs and the preferences are
 * shared by all managers, so a change made through one of them shows in story only after the next
 * reload. One test uses the application's own manager instead, because stars are counted for the
 * manager being played.
 */
#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "levels/files/LocationsConfigs.h"
#include "levels/managers/FreeGameLevelsManager.h"
#include "levels/managers/SimpleLevelsManager.h"
#include "levels/purchase/LocationUpgradesManager.h"
#include "levels/screen/CurrentPlay.h"
#include "support/Bounded.h"
#include "support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace VELKO::Levels
{
namespace
{
using namespace App;
using enum ELevelState;

class LevelsManagerTest : public PlatformTest
{
protected:
    // The language is fixed to English whatever the player's language is, so location 1 gives
    // Locations/Configs/English/1.json. A test that plays another language cannot find its copies
    // with this helper.
    static std::string CopyPath(int location) { return LocationsConfigs::SavedCopyPath(ELanguage::English, location); }
    static bool HasCopy(int location) { return Platform::Files().Exists(CopyPath(location)); }

    /// Reads everything anew from the files and the preferences, as a new run does.
    void Reload()
    {
        // The configs are initialized before the manager, so that it starts from the files as they
        // are now and not from those of the previous load.
        LocationsConfigs::Instance()->Initialize();
        story.Initialize();
    }

    void StartAt(int location, int level)
    {
        Reload();
        story.OpenLevels(location, level, true, true);
        // The second reload drops what OpenLevels left in memory, so each test begins with what
        // was really stored.
        Reload();
    }

    // The copy must already exist, since value() throws when nothing was read; StartAt leaves one
    // for the locations edited here. Only the file changes, so a reload has to follow before the
    // edit can have an effect.
    void EditCopy(int location, const std::function<void(Json&)>& edit)
    {
        Json copy = Json::parse(Platform::Files().Read(CopyPath(location)).value());
        edit(copy);
        Platform::Files().Write(CopyPath(location), copy.dump());
    }

    SimpleLevelsManager story;
};

TEST_F(LevelsManagerTest, WinningTheLastLevelOfALocationOpensTheNextAndIsStored)
{
    StartAt(1, 20);
    LevelItem* last = story.CurrentLevel();
    ASSERT_EQ(last->LevelIndexString(), "1_20");

    // Both calls come before the reload, so the completed location 1 and the opened level 2_1 can
    // only come from storage. One win opens one level: 2_2 has to stay locked.
    story.CompleteLevel(last);
    story.UnlockNextLevel(last);
    Reload();

    EXPECT_EQ(story.GetLocation(1)->LocationState(), Completed);
    EXPECT_EQ(story.CurrentLevel()->LevelIndexString(), "2_1");
    EXPECT_EQ(story.CurrentLevel()->State, Opened);
    EXPECT_EQ(story.GetLevelItem("2_2")->State, Locked);
    EXPECT_EQ(last->LevelIndexString(), "1_20") << "a level from before the reload is still alive";
}

TEST_F(LevelsManagerTest, TheLastLevelWonLeavesExactlyTheStarsThatTheRenovationStillNeeds)
{
    // The stars belong to the location of the manager that the game plays.
    auto* played = ApplicationController::GetLevelManager<SimpleLevelsManager>(ELocationType::Simple);
    // Reload is not used here, because it would initialize the fixture's story and not the manager
    // whose stars are counted.
    LocationsConfigs::Instance()->Initialize();
    played->Initialize();
    played->OpenLevels(1, 20, true, true);
    played->Initialize();
    ApplicationController::SetCurrentLevelsManager(played);
    LevelItem* last = played->CurrentLevel();
    ASSERT_EQ(last->LevelIndexString(), "1_20");
    LocationItem* kitchen = last->LevelLocation();
    LocationUpgradesItems& upgrades = *kitchen->UpgradesItem();
    // ChangeScoreCount takes a difference, not a total. To get from 12 stars to 0 the helper
    // passes -12, then runs the check and returns the stars that it left.
    const auto starsAfterTheCheck = [&](int stars)
    {
        ApplicationController::PlayerDataManager()->ChangeScoreCount(stars - CurrentPlay::Stars(), true);
        LocationUpgradesManager::FixStarsForEndLocation(kitchen, last);
        return CurrentPlay::Stars();
    };

    EXPECT_EQ(starsAfterTheCheck(12), 12) << "the last level is not won yet";
    last->SetState(Completed, false);
    // One upgrade is bought first, so that need is the price of the remaining ones and not of the
    // whole renovation. With the last level completed the check then sets the count in both
    // directions: 0 is raised to need, and need + 43 loses 43.
    upgrades.UpgradeItem(EUpgradeItem::Environment);
    const int need = upgrades.NeedScoreForAllUpdated();
    for (const int stars : {0, 12, need, need + 43})
        EXPECT_EQ(starsAfterTheCheck(stars), need) << stars;

    // Each item is upgraded until UpgradeItem returns false. The limit of 100 keeps a call that
    // never refuses from hanging the test.
    for (const EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
        RepeatWhile("buying the upgrades", 100, [&] { return upgrades.UpgradeItem(item); });
    EXPECT_EQ(starsAfterTheCheck(7), 7) << "a finished renovation keeps what is left";
    // The current manager is shared by the whole application, so it is taken back before the next
    // test runs.
    ApplicationController::SetCurrentLevelsManager(nullptr);
}

TEST_F(LevelsManagerTest, TheGameWrapsAroundAndLookupsClampToItsEnd)
{
    Reload();
    EXPECT_EQ(story.GetNextLevelItem(story.GetLastGameLevelItem()), story.GetFirstGameLevelItem());
    // Each index is clamped on its own: location 99 becomes the last one, 11, and level 99 of
    // location 2 becomes its last, 40.
    EXPECT_EQ(story.GetLevelItem(99, 1)->LevelIndexString(), "11_1");
    EXPECT_EQ(story.GetLevelItem(2, 99)->LevelIndexString(), "2_40");

    FreeGameLevelsManager freePlay;
    freePlay.Initialize();
    freePlay.OpenAllLevels();
    // Once all levels are open none counts as available, and the answer is null, so a caller has
    // to check it. Closing them and initializing again brings back 0_1 as the open level.
    EXPECT_EQ(freePlay.GetFirstAvailableLevelItem(), nullptr);
    freePlay.CloseAllLevels();
    freePlay.Initialize();
    EXPECT_EQ(freePlay.CurrentLevel()->LevelIndexString(), "0_1");
    EXPECT_EQ(freePlay.CurrentLevel()->State, Opened);
    EXPECT_EQ(freePlay.CurrentLocation()->CompletedLevels(), 0);
}

TEST_F(LevelsManagerTest, AJumpCompletesAllBeforeItsLevel)
{
    StartAt(4, 3);

    EXPECT_TRUE(story.GetLocation(3)->IsFullComplete());
    EXPECT_TRUE(story.GetLocation(3)->MarkAsCompleted());
    // Jumping to 4_3 completes levels 1 and 2 of location 4, hence two. The target itself is
    // Current, unlike a level unlocked by a win, which is Opened.
    EXPECT_EQ(story.GetLocation(4)->CompletedLevels(), 2);
    EXPECT_EQ(story.CurrentLevel()->State, Current);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::last_saved_level, "", EPrefsScope::Language), "4_3");
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstShuffle));
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstL3Narrative));
    EXPECT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstL4Narrative));
}

TEST_F(LevelsManagerTest, FixLastLevelOpensTheLocationAfterAFinishedOne)
{
    StartAt(3, 1);
    // Only the record of location 3 goes, while location 2 stays finished. The reload must
    // therefore open 3_1 again and also store it: the new record has level 1 at 1 and level 2 at
    // 0. Location 4 must not be opened along with it.
    story.GetLocation(3)->DeleteProgress();

    Reload();

    EXPECT_EQ(story.CurrentLevel()->LevelIndexString(), "3_1");
    EXPECT_THAT(story.GetLocation(3)->LoadProgress(),
                testing::StartsWith(R"({"LocationState":1,"LevelStates":{"1":1,"2":0)"));
    EXPECT_EQ(story.GetLocation(4)->LocationState(), Locked);
}

TEST_F(LevelsManagerTest, AnUnparsableRecordResetsOnlyItsOwnLocation)
{
    // The first record is cut off. The others are valid JSON of the wrong shape: an array, a null
    // and a level key that is not a number.
    for (const char* damaged : {"{\"LocationState\":3,", "[]", "null", R"({"LevelStates":{"x":3}})"})
    {
        // Every round jumps to 3_5 again, because the round before left location 2 reset.
        StartAt(3, 5);
        PlayerPrefsManager::SetString(EPlayerPrefsKey::loc, "2", damaged, EPrefsScope::Language);

        Reload();

        EXPECT_TRUE(story.GetLocation(1)->IsFullComplete()) << damaged;
        EXPECT_EQ(story.GetLocation(2)->CompletedLevels(), 0) << damaged;
        EXPECT_EQ(story.GetLocation(2)->UpgradesItem()->UpgradedCount(), 0) << damaged;
        EXPECT_EQ(story.GetLocation(3)->CompletedLevels(), 4) << damaged;
        // The player goes back to the first unfinished location, although location 3 keeps its
        // four completed levels.
        EXPECT_EQ(story.CurrentLevel()->LevelIndexString(), "2_1") << damaged;
        EXPECT_EQ(story.CurrentLevel()->State, Opened) << damaged;
    }
}

TEST_F(LevelsManagerTest, NewUpgradeLocationsRestartThePlayerThere)
{
    StartAt(11, 5);
    // With 9 stored as the last location with upgrades, 10 and 11 count as new: the player
    // restarts at 10_1 and the progress in 11 is dropped, while 9 stays complete.
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::last_location_with_upgrades, 9, EPrefsScope::Global);
    // The changed name marks the old copy of location 10. If the reload still used that copy, the
    // name would show up in the first level.
    EditCopy(10, [](Json& copy) { copy["levels"][0]["level_name"] = "Old"; });

    Reload();

    EXPECT_TRUE(story.GetLocation(9)->IsFullComplete());
    EXPECT_EQ(story.CurrentLevel()->LevelIndexString(), "10_1");
    EXPECT_NE(story.CurrentLevel()->LevelName, "Old");
    EXPECT_FALSE(story.GetLocation(10)->MarkAsCompleted());
    EXPECT_EQ(story.GetLocation(11)->CompletedLevels(), 0);
    EXPECT_FALSE(HasCopy(11));
}

TEST_F(LevelsManagerTest, AStartedLocationKeepsItsVersionWhenTheBalanceChanges)
{
    StartAt(1, 2);
    const int fullGold = story.GetLevelItem("2_1")->Gold;

    // Location 1 is started and location 2 is not. The switch must therefore leave location 1 at
    // DEFAULT, while 2_1 already takes its lower gold from LOW_COINS.
    story.LocationsContainer()->SetCurrentBalance("LOW_COINS");
    Reload();
    EXPECT_EQ(story.GetLocation(1)->Balance(), "DEFAULT");
    EXPECT_LT(story.GetLevelItem("2_1")->Gold, fullGold);

    // A balance name without files falls back to DEFAULT, and the container then reports DEFAULT
    // and not the name that was asked for.
    story.LocationsContainer()->SetCurrentBalance("UNKNOWN");
    Reload();
    EXPECT_EQ(story.GetLevelItem("2_1")->Gold, fullGold);
    EXPECT_EQ(story.LocationsContainer()->CurrentBalance(), "DEFAULT");
}

TEST_F(LevelsManagerTest, ACopyThatIsDamagedOrNoLongerFitsIsDeleted)
{
    StartAt(3, 1);
    // Three cases side by side: copy 1 is not valid JSON, copy 2 is valid but its upgrades have no
    // items, and copy 3 has only a new level name. The third shows that a fitting copy is still
    // read and that not every copy is thrown away.
    Platform::Files().Write(CopyPath(1), "{\"levels\":[");
    EditCopy(2, [](Json& copy) { copy["upgrades"]["items"] = Json::object(); });
    EditCopy(3, [](Json& copy) { copy["levels"][0]["level_name"] = "Kept"; });

    LocationsContainer& container = *story.LocationsContainer();
    container.Initialize();

    EXPECT_EQ(container.GetLocation(1)->LevelsCount(), 20);
    EXPECT_TRUE(container.GetLocation(2)->WithUpgrades());
    EXPECT_EQ(container.GetLocation(3)->GetFirstLevelItem()->LevelName, "Kept");
    EXPECT_FALSE(HasCopy(1));
    EXPECT_FALSE(HasCopy(2));
    EXPECT_TRUE(Logged("ReadSavedCopy -> 'Locations/Configs/English/1.json' does not read ("));
}

TEST_F(LevelsManagerTest, SavingACopyReportsWhetherAWriteBeganAndKeepsItsOrderWithDeletes)
{
    Reload();
    const auto configs = LocationsConfigs::Instance();
    EXPECT_TRUE(configs->SaveLocationBalance(story.GetLocation(2)));
    // A copy of location 2 is there already, so no second write begins and the answer is false.
    EXPECT_FALSE(configs->SaveLocationBalance(story.GetLocation(2)));
    // The delete follows the write directly and must not be overtaken by it, or the copy would
    // reappear after the check. The same holds below for clearing the whole folder.
    configs->DeleteLocationBalance(story.GetLocation(2));
    EXPECT_FALSE(HasCopy(2));

    EXPECT_TRUE(configs->SaveLocationBalance(story.GetLocation(3)));
    configs->ClearLocationsBalances();
    EXPECT_FALSE(Platform::Files().Exists(LocationsConfigs::ConfigsFolder));

    home.WriteFile("files/Locations/Configs", "a file in the way of the folder");
    EXPECT_FALSE(configs->SaveLocationBalance(story.GetLocation(4)));
    EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
}

TEST_F(LevelsManagerTest, ALanguageThatPlaysAnothersFilesUnlocksInItsOwnList)
{
    LocationsContainer& container = *story.LocationsContainer();
    // The list is cut down to two English files under the balance OTHER. Spanish has none of its
    // own here and plays these.
    container.ClearLocationsFiles();
    for (int index : {1, 2})
        container.AddLocationFile(
            {fmt::format("levels/English/DEFAULT/{}.json", index), "OTHER", ELanguage::English, index});
    LocalizationManager::SetLanguage(ELanguage::Spanish);
    // This leaves saved copies for English, so its list no longer holds the objects that Spanish plays.
    StartAt(2, 6);
    ASSERT_NE(container.GetLocation(2, ELanguage::English), story.GetLocation(2));

    // Level 1_20 is followed by location 2, where the player has already reached 2_6. Unlocking
    // again must find that location in the Spanish list and must not throw the player back to 2_1.
    story.UnlockNextLevel(story.GetLevelItem("1_20"));
    Reload();

    EXPECT_EQ(story.CurrentLevel()->LevelIndexString(), "2_6");
    EXPECT_EQ(container.GetPreviousLocation(story.GetLocation(2)), story.GetLocation(1));
    EXPECT_EQ(container.CurrentBalance(), "OTHER");
}
} // namespace
} // namespace VELKO::Levels
