/*
 * Ends a player's life at a chosen point, often damages or changes what was stored, then starts
 * the game again and checks what the player gets back. Progress lies in `home` as preferences such
 * as `en_loc2`, and the levels of a location as a JSON copy under files/Locations/Configs/English.
 * The usual path is Reach in one `Run`, an edit between the runs, and Enter in the next to see
 * which level the story offers. Two parameterized suites at the end edit the copy of location 1: a
 * damaged one must give way to the shipped levels, a sound but different one must be kept.
 */
#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/scenes/GameInitController.h"
#include "driver/Command.h"
#include "driver/LevelPlay.h"
#include "levels/files/LocationFile.h"
#include "levels/managers/LevelsManager.h"
#include "screens/menu/MenuUIManager.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using namespace App;
using namespace Levels;

/// A player's story progress across restarts, when what was stored is damaged or left half-way.
class Progress : public Journey
{
protected:
    Progress()
    {
        // Both settings are stored before the first `Run`, so they hold from the first life on.
        home.SetPref("_gdpr_accept", 1);
        home.SetBehaviour(R"({"ads": {"no_ad": true}})");
    }

    // Asked for anew at each use, because a reference kept from one `Run` would point into a life
    // that has ended.
    static LevelsManager& Story() { return *ApplicationController::SimpleLevelsManager(); }

    /// Brings a player who has seen every tutorial to this level, and ends the life there.
    static void Reach(Driver& game, int location, int level)
    {
        game.Until("Menu/Play");
        SkipTutorials();
        // The levels before the target count as completed: after (3, 5), location 3 has 4
        // completed levels and location 1 is fully complete.
        Story().OpenLevels(location, level, true, true);
    }

    /// Taps from the menu into the level that the story offers, and gives its id.
    static std::string Enter(Driver& game)
    {
        // The first answer that carries an id ends the loop, so "level" is sent only when "enter"
        // gave none. A refused command throws with its whole answer. Without an id from either
        // command the result is an empty string, which matches no expected level.
        for (const char* command : {"enter", "level"})
        {
            const Json answer = Command::Run(game, command);
            if (answer["ok"] != true)
                throw DriverError(answer.dump());
            if (answer.contains("id"))
                return answer["id"];
        }
        return {};
    }
};

TEST_F(Progress, ADamagedRecordSendsThePlayerBackOnlyInItsOwnLocation)
{
    Run([](Driver& game) { Reach(game, 3, 5); });
    // The text breaks off inside LevelStates, so it cannot be parsed, although its first field is
    // still legible.
    home.SetPref("en_loc2", std::string(R"({"LocationState":3,"LevelStates":{"1":)"));

    Run(
        [](Driver& game)
        {
            // The story offers the first level of the damaged location, although the player had
            // come as far as 3_5. Locations 1 and 3 keep what they had, as the next checks show.
            EXPECT_EQ(Enter(game), "2_1");
            EXPECT_TRUE(Story().GetLocation(1)->IsFullComplete());
            EXPECT_EQ(Story().GetLocation(2)->CompletedLevels(), 0);
            EXPECT_EQ(Story().GetLocation(2)->UpgradesItem()->UpgradedCount(), 0);
            EXPECT_EQ(Story().GetLocation(3)->CompletedLevels(), 4);
            EXPECT_THAT(game.Stats().errors, testing::Contains(testing::HasSubstr("stored progress is unreadable")));
        });
    // The record has been written anew and starts over: state 1 for the location and its first
    // level, 0 for the second.
    EXPECT_THAT(home.Pref("en_loc2").get<std::string>(),
                testing::StartsWith(R"({"LocationState":1,"LevelStates":{"1":1,"2":0)"));
}

TEST_F(Progress, ALocationsCopyThatCouldNotBeWrittenIsWrittenAtTheNextSave)
{
    // A file where the language's folder of copies belongs.
    home.WriteFile("files/Locations/Configs/English", "");
    // A file stands where a folder is needed, so the copy cannot be written in the first level.
    // That must cost a log line but not the completion. Once the file is gone, the save of the
    // second level has to bring the copy.
    Run(
        [this](Driver& game)
        {
            game.Until("Menu/Play");
            SkipTutorials();
            ASSERT_EQ(Enter(game), "1_1");
            for (const std::u16string& word : LevelPlay::UnsolvedWords())
                LevelPlay::Spell(game, word);
            ASSERT_TRUE(game.StepUntil([] { return Story().GetLevelItem(1, 1)->IsCompleted(); }, 10));
            EXPECT_THAT(game.Stats().errors, testing::Contains(testing::HasSubstr("Files:")));

            // Clears the way within the same life, so that the retry is tested without the help of
            // a restart.
            std::filesystem::remove(home.Folder() / "files/Locations/Configs/English");
            game.TapWhenReady("Continue");
            ASSERT_EQ(Enter(game), "1_2");
            for (const std::u16string& word : LevelPlay::UnsolvedWords())
                LevelPlay::Spell(game, word);
            ASSERT_TRUE(game.StepUntil([] { return Story().GetLevelItem(1, 2)->IsCompleted(); }, 10));
            // Completion shows before the saving is sure to be done, so the file gets time to
            // appear.
            game.Wait(3);
            EXPECT_TRUE(home.ReadFile("files/Locations/Configs/English/1.json"));
        });
}

TEST_F(Progress, FreePlayThatStartsOverKeepsItsLocationsCopy)
{
    // Static, so that the lambda can use it without a capture.
    static constexpr const char* Copy = "files/Locations/Configs/English/0.json";
    Run(
        [this](Driver& game)
        {
            game.Until("Menu/Play");
            SkipTutorials();
            LevelsManager& free = *ApplicationController::GetLevelManager(ELocationType::FreeGame);
            // Levels count from 1, so LevelsCount() is also the index of the last one. Opening it
            // leaves a single win between the player and the end of free play.
            free.OpenLevels(0, free.GetLocations().front()->LevelsCount(), true, true);
            game.Wait(1);
            // The reference for the comparison below, read once the opening has had a second to
            // write it.
            const std::optional<std::string> copy = home.ReadFile(Copy);
            ASSERT_TRUE(copy);

            Screens::MenuUIManager::PlayFreeGameLevel();
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            // The rest means something only if this win finishes the location.
            ASSERT_TRUE(LevelPlay::CurrentLevel()->IsTheLastInLocation());
            for (const std::u16string& word : LevelPlay::UnsolvedWords())
                LevelPlay::Spell(game, word);
            game.Until("LevelEnd/Continue");
            // Starting over locks the location, which deletes its copy, and opens it again at once.
            ASSERT_EQ(free.GetFirstAvailableLevelItem()->LevelIndexString(), "0_1");
            game.Wait(1);
            const std::optional<std::string> after = home.ReadFile(Copy);
            ASSERT_TRUE(after) << "the copy is gone";
            // EXPECT_TRUE on the comparison keeps both file texts out of the failure message,
            // where EXPECT_EQ would print them.
            EXPECT_TRUE(*after == *copy) << "the copy holds another version";
        });
}

// The life ends in the gap between the last level's completion and the closing of its location.
// The next life finds every word solved but the location still open, and must lead on to free play
// all the same.
TEST_F(Progress, AQuitJustAfterTheLastStoryLevelIsWonStillLeadsOnToFreePlay)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            // The list of locations tells where the story ends, so the test holds for any number
            // of locations and levels.
            const LocationItem& last = *Story().GetLocations().back();
            Reach(game, last.LocationIndex(), last.LevelsCount());
        });
    Run(
        [this](Driver& game)
        {
            const std::string entered = Enter(game);
            // Looked up again, because the items of the first run ended with it.
            const LocationItem& last = *Story().GetLocations().back();
            ASSERT_EQ(entered, last.GetLastLevelItem()->LevelIndexString());
            for (const std::u16string& word : LevelPlay::UnsolvedWords())
                LevelPlay::Spell(game, word);
            ASSERT_TRUE(game.StepUntil([&last] { return last.GetLastLevelItem()->IsCompleted(); }, 10));
            // Before the level's end has closed the location.
            ASSERT_NE(last.LocationState(), ELevelState::Completed);
            // The check above proves that the gap was hit: had the location been closed already,
            // this would be an ordinary quit.
            Kill();
        });
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            // There is no level until its screen has come up, so the pointer is awaited before it
            // is followed.
            ASSERT_TRUE(game.StepUntil([] { return LevelPlay::CurrentLevel() != nullptr; }, 30));
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "0_1");
            EXPECT_EQ(LevelPlay::CurrentLevel()->LocationType(), ELocationType::FreeGame);
        });
}

TEST_F(Progress, UnreadableValuesAreLoggedByTheirKeysAndTheRestIsKept)
{
    Run([](Driver& game) { Reach(game, 2, 3); });
    const Json solvedWords = home.Pref("_solved_words");
    // Each value is damaged in its own way: a text in place of a number, a date with a stray
    // letter, and the text "null" for an inventory and for a location's record. Location 3 lies
    // ahead of the player at 2_3, so its loss must not move them.
    home.SetPref("_coins", std::string("12"));
    home.SetPref("_last_session_time", std::string("2027x0105"));
    home.SetPref("_inventory_items", std::string("null"));
    home.SetPref("en_loc3", std::string("null"));

    Run(
        [](Driver& game)
        {
            EXPECT_EQ(Enter(game), "2_3");
            // IsSupersetOf wants each of these messages among the errors, in any order, and lets
            // other lines be.
            EXPECT_THAT(game.Stats().errors,
                        testing::IsSupersetOf({testing::HasSubstr("'_coins' holds a text"),
                                               testing::HasSubstr("'_last_session_time' holds '2027x0105'"),
                                               testing::HasSubstr("the text is null"),
                                               testing::HasSubstr("stored progress is null")}));
        });
    EXPECT_EQ(home.Pref("_solved_words"), solvedWords);
    EXPECT_EQ(home.Pref("en_completed_location1"), 1);
}

TEST_F(Progress, AClockSetBackAYearIsLoggedAndTakesNoProgress)
{
    Run([](Driver& game) { Reach(game, 2, 3); });
    const Json location = home.Pref("en_loc1");
    // The options apply to the next `Run`, which then starts 365 days before the session that the
    // first one stored.
    options.clock = options.clock.AddDays(-365);

    Run(
        [](Driver& game)
        {
            EXPECT_EQ(Enter(game), "2_3");
            // ElementsAre allows exactly one line: the clock is reported once and leads to no
            // other error.
            EXPECT_THAT(game.Stats().errors,
                        testing::ElementsAre(testing::HasSubstr("365 days behind the last session")));
        });
    EXPECT_EQ(home.Pref("en_loc1"), location);
    EXPECT_EQ(home.Pref("en_completed_location1"), 1);
}

TEST_F(Progress, AFinishedLocationOpensTheNextOneAtTheStart)
{
    Run(
        [](Driver& game)
        {
            Reach(game, 3, 1);
            // With its progress deleted, location 3 looks as if the game had stopped after
            // location 2 was finished and before the next one was opened. The next start has to
            // make up for that.
            Story().GetLocation(3)->DeleteProgress();
        });

    Run(
        [](Driver& game)
        {
            EXPECT_EQ(Enter(game), "3_1");
            EXPECT_EQ(Story().GetLocation(3)->LocationState(), ELevelState::Opened);
            // The repair opens one location and no more.
            EXPECT_EQ(Story().GetLocation(4)->LocationState(), ELevelState::Locked);
        });
    // Opening the location also has to write its copy.
    EXPECT_TRUE(home.ReadFile("files/Locations/Configs/English/3.json"));
}
// The last two levels of location 2 lose their words in memory, and the first of them is opened.
// Both must be completed and scored at once, and the location is shown in place of a level that
// could not be played.
TEST_F(Progress, LevelsWithoutWordsAreCreditedToTheLocationsEndAndTheLocationShowsFirst)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            LocationItem& garden = *Story().GetLocation(2);
            const int last = garden.LevelsCount();
            Reach(game, 2, last - 1);
            std::vector<LevelItem*> empty = {garden.GetLevelItemByIndex(last - 1), garden.GetLevelItemByIndex(last)};
            for (LevelItem* level : empty)
                level->Words.clear();
            PlayerDataManager& player = *ApplicationController::PlayerDataManager();
            // Worked out before the levels are opened, since the score changes with them: what the
            // player has in location 2 plus the score of both levels.
            const int stars = player.GetScore(2) + empty[0]->Score + empty[1]->Score;
            // Set to false first, so that the true found below can only come from the call that
            // follows.
            CrossSceneController::ShowImmediateLocation = false;

            ApplicationController::Instance()->OpenGameScreen(empty[0], false, true);

            // Checked without a step of the game in between, so the credit must be given within
            // OpenGameScreen itself.
            for (const LevelItem* level : empty)
                EXPECT_TRUE(level->IsCompleted()) << level->LevelIndexString();
            EXPECT_EQ(player.GetScore(2), stars);
            EXPECT_TRUE(CrossSceneController::ShowImmediateLocation);
            // State 3 stands for a completed level here. In a location of 12 levels the text
            // sought is "11":3,"12":3.
            EXPECT_THAT(garden.LoadProgress(), testing::HasSubstr(fmt::format(R"("{}":3,"{}":3)", last - 1, last)));
            ASSERT_TRUE(game.StepUntil([] { return GameInitController::Instance() != nullptr; }));
            // With nothing left to play, the current level rests on the location's last one.
            EXPECT_EQ(ApplicationController::CurrentLevelsManager()->CurrentLevel(), empty[1]);
        });
}

/// A change to the home's copy of location 1 that breaks a rule of the shipped levels, and the one log line that
/// names it.
struct CopyDamage
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*damage)(Json& copy);
    // Matched as a part of the log line, so it may leave out what depends on the shipped words.
    std::string error;
};

// GoogleTest finds this by the argument's type and shows the name in place of the raw bytes.
void PrintTo(const CopyDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

// The parameter comes through WithParamInterface because Progress is already a test fixture;
// TestWithParam would add a second testing::Test base.
class DamagedCopy : public Progress, public testing::WithParamInterface<CopyDamage>
{
};

TEST_P(DamagedCopy, GivesWayToTheShippedLevelsWithALogLineAndNoProgressLost)
{
    constexpr const char* Copy = "files/Locations/Configs/English/1.json";
    Run(
        [](Driver& game)
        {
            Reach(game, 1, 2);
            // Entering the level makes sure that the copy is there for value() to read after the
            // run.
            EXPECT_EQ(Enter(game), "1_2");
        });
    Json copy = Json::parse(home.ReadFile(Copy).value());
    GetParam().damage(copy);
    home.WriteFile(Copy, copy.dump());
    const Json coins = home.Pref("_coins");

    Run(
        [](Driver& game)
        {
            EXPECT_EQ(Enter(game), "1_2");
            const LocationItem& location = *Story().GetLocation(1);
            // FindFault gives nullopt when a location keeps the level rules.
            EXPECT_EQ(LocationFile::FindFault(location), std::nullopt);
            EXPECT_EQ(location.CompletedLevels(), 1);
            EXPECT_FALSE(LevelPlay::UnsolvedWords().empty());
            // One line alone may be logged, and it must both name the damage and tell that the
            // shipped file was used.
            EXPECT_THAT(game.Stats().errors,
                        testing::ElementsAre(testing::AllOf(testing::HasSubstr(GetParam().error),
                                                            testing::HasSubstr("the shipped file takes its place"))));
        });
    EXPECT_EQ(home.Pref("_coins"), coins);
    // The bad copy may have been removed or replaced. If there is one, it has to be sound.
    if (const std::optional<std::string> text = home.ReadFile(Copy))
    {
        EXPECT_EQ(LocationFile::FindFault(*LocationFile::Read(*text)), std::nullopt);
    }
}

// Index 1 is the second level, 1_2, where Reach has put the player, so the damage hits the level
// about to be played. The cases up to NoLevels parse but break a rule; in the last one `levels` is
// a number, so the copy fails at reading and logs another message.
INSTANTIATE_TEST_SUITE_P(
    Progress, DamagedCopy,
    testing::Values(CopyDamage{"NoWords", [](Json& copy) { copy["levels"][1]["words"] = Json::array(); },
                               "SavedCopyOr -> the saved copy of location 1 breaks a level rule (1_2: no words)"},
                    CopyDamage{"AWordOffTheWheel", [](Json& copy) { copy["levels"][1]["words"][0] = "QQQ"; },
                               "breaks a level rule (1_2: 'QQQ' is not on the wheel"},
                    CopyDamage{"AWordInTwoRoles",
                               [](Json& copy)
                               { copy["levels"][1]["extra_words"].push_back(copy["levels"][1]["words"][0]); },
                               "breaks a level rule (1_2: '"},
                    CopyDamage{"ATableStyleOfNoKind", [](Json& copy) { copy["levels"][1]["table_style"] = 99; },
                               "breaks a level rule (1_2: table style 99)"},
                    CopyDamage{"NoLevels", [](Json& copy) { copy["levels"] = Json::array(); },
                               "copy of location 1 breaks a level rule (no levels)"},
                    CopyDamage{"LevelsThatAreNoList", [](Json& copy) { copy["levels"] = 5; },
                               "ReadSavedCopy -> 'Locations/Configs/English/1.json' does not read ("}),
    [](const auto& info) { return info.param.name; });

/// How an update of the shipped levels makes location 1 differ from the home's copy in its number of levels.
struct LevelCountChange
{
    // Names the copy's side: with ALevelLess the copy has one level fewer than the shipped file.
    std::string name;
    void (*change)(Json& levels);
};

void PrintTo(const LevelCountChange& change, std::ostream* out)
{
    *out << change.name;
}

class AnUpdateOfTheLevels : public Progress, public testing::WithParamInterface<LevelCountChange>
{
};

// The first life creates the copy, the second finds a word in an altered level 1_2, and the third
// meets a copy whose number of levels differs from the shipped one. The altered level and the word
// found must both survive.
TEST_P(AnUpdateOfTheLevels, LeavesThePlayerTheirVersionOfTheLocationWithTheWordsFoundInIt)
{
    constexpr const char* Copy = "files/Locations/Configs/English/1.json";
    Run(
        [](Driver& game)
        {
            Reach(game, 1, 2);
            EXPECT_EQ(Enter(game), "1_2");
        });
    // The version that the player started: its second level is another than the shipped one.
    Json copy = Json::parse(home.ReadFile(Copy).value());
    Json second = copy["levels"][2];
    // The third level's content takes the second one's place but keeps its index, uid and name, so
    // the order of levels stays valid and only what is played differs.
    for (const char* member : {"level_index", "level_uid", "level_name"})
        second[member] = copy["levels"][1][member];
    copy["levels"][1] = second;
    home.WriteFile(Copy, copy.dump());
    // Taken from the altered level, and kept outside the runs because two of them need it.
    const std::u16string found = ToUtf16(second["words"][0].get<std::string>());
    Run(
        [&found](Driver& game)
        {
            EXPECT_EQ(Enter(game), "1_2");
            LevelPlay::Spell(game, found);
            game.Wait(2);
        });

    // The player's copy stands as it was, and now the shipped file has a level more or less than it.
    copy = Json::parse(home.ReadFile(Copy).value());
    // The edit is made to the copy, as the shipped file stays the same: only the difference
    // between the two counts matters.
    GetParam().change(copy["levels"]);
    home.WriteFile(Copy, copy.dump());
    Run(
        [&copy, &found](Driver& game)
        {
            EXPECT_EQ(Enter(game), "1_2");
            // The count must be that of the copy; the shipped file's would be one off.
            EXPECT_EQ(Story().GetLocation(1)->LevelsCount(), std::ssize(copy["levels"]));
            Levels::LevelItem::WordList words;
            for (const Json& word : copy["levels"][1]["words"])
                words.push_back(ToUtf16(word.get<std::string>()));
            EXPECT_EQ(LevelPlay::CurrentLevel()->Words, words);
            // Exactly one word fewer than the level has, and the missing one is the word found: of
            // 5 words, 4 remain.
            EXPECT_THAT(LevelPlay::UnsolvedWords(),
                        testing::AllOf(testing::SizeIs(words.size() - 1), testing::Not(testing::Contains(found))));
            // A copy that differs but keeps the rules is no damage, so nothing may be logged.
            EXPECT_THAT(game.Stats().errors, testing::IsEmpty());
        });
}

INSTANTIATE_TEST_SUITE_P(Progress, AnUpdateOfTheLevels,
                         testing::Values(LevelCountChange{"ALevelLess",
                                                          [](Json& levels) { levels.erase(levels.size() - 1); }},
                                         LevelCountChange{"ALevelMore",
                                                          [](Json& levels)
                                                          {
                                                              Json next = levels.back();
                                                              // size() is still the old count here, so after 10
                                                              // levels the new one gets index 11. With its uid
                                                              // raised by one as well, it follows the last level
                                                              // without repeating its numbers.
                                                              next["level_index"] = levels.size() + 1;
                                                              next["level_uid"] = next["level_uid"].get<int>() + 1;
                                                              levels.push_back(next);
                                                          }}),
                         [](const auto& info) { return info.param.name; });
} // namespace
} // namespace VELKO
