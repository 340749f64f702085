/*
 * Drives the game through its menu and levels to check what passes between it and its online
 * services: leaderboard points, a login reward, links, reminders and outages. A test first writes
 * preferences, remote config or service behaviour into `home`, then gives `Run` a lambda that
 * plays one life of the game. Stored values carry over from one `Run` to the next, so a test with
 * several runs checks what a restart keeps. Within a run the level is reached first, and an action
 * is followed by a wait before its result is read.
 */
#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "devtools/mode/DevUI.h"
#include "driver/LevelPlay.h"
#include "foundation/events/GameEventsManager.h"
#include "levels/files/LocationsConfigs.h"
#include "levels/files/LocationsContainer.h"
#include "levels/managers/LevelsManager.h"
#include "services/backend/PlayFabController.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO::Services
{
namespace
{
using namespace App;

// In seconds: 7 * 24 * 3600 = 604800.
constexpr double Week = 7 * 24 * 3600;

/// Adds up the points that the game hands to the leaderboard while it lives.
struct PointsHeard : Object
{
    PointsHeard()
    {
        // The handler captures `this`, so the object must stay where it was built for as long as
        // events can arrive.
        GameEventsManager::onHappenedGlobalAction.Add(this,
                                                      [this](EGameAction action, const ActionData& data)
                                                      {
                                                          // Other actions pass by unheard, and a payload that
                                                          // holds no int adds 0.
                                                          if (action == EGameAction::Leaderboard_AddScore)
                                                              points += data.As<int>().value_or(0);
                                                      });
    }

    int points = 0;
};

class Online : public Journey
{
protected:
    Online() { home.SetPref("_gdpr_accept", 1); }

    /// Brings the player to this level in the menu, past all tutorials.
    static void Reach(Driver& game, int location, int level)
    {
        game.Until("Menu/Play");
        SkipTutorials();
        ApplicationController::SimpleLevelsManager()->OpenLevels(location, level, true, true);
        ApplicationController::SimpleLevelsManager()->Initialize();
    }

    /// Spells every word of the level on screen, and lets its end play out.
    static void WinLevel(Driver& game)
    {
        Do(game, "enter");
        // The id is kept as text, because the level may have left the screen by the time its item
        // is asked whether it is completed.
        const std::string id = LevelPlay::CurrentLevel()->LevelIndexString();
        // The list is asked for anew after each spelling, so the loop ends only when the level
        // itself reports no word left.
        for (auto words = LevelPlay::UnsolvedWords(); !words.empty(); words = LevelPlay::UnsolvedWords())
        {
            Do(game, "enter");
            LevelPlay::Spell(game, words.front());
            game.Wait(1.5f);
        }
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this function
        // only: the calling test goes on to its next line.
        ASSERT_TRUE(game.StepUntil(
            [&] { return ApplicationController::SimpleLevelsManager()->GetLevelItem(id)->IsCompleted(); }));
        // Completion is reported before the level's end is through. The upload and the reward that
        // follow it need this time, and the callers read scores right after.
        game.Wait(3);
    }

    // Taps nothing: the login runs by itself, and this only steps the game until the backend is
    // available. It has to come before OwnRow, which asks the backend.
    static void LogIn(Driver& game)
    {
        ASSERT_TRUE(game.StepUntil([] { return PlayFabController::IsAvailable(); }));
    }

    // Requests the player's stats, gives the answer half a second to arrive and returns what the
    // controller then holds. Callers take it with value(), which throws when there is no row.
    static std::optional<LeaderboardItemData> OwnRow(Driver& game)
    {
        PlayFabController::Instance()->LoadCurrentPlayerStats();
        game.Wait(0.5f);
        return PlayFabController::Instance()->CurrentLeaderboardUserStats();
    }

    static int Coins() { return ApplicationController::PlayerDataManager()->CoinsCount(); }
};

// Points gather in TempScores and move to GetScores when an upload succeeds, while `heard` keeps
// its own total. After one word the two stand at 1 and 0, a failed upload leaves the whole total
// in TempScores, and after a good one their sum must equal the total.
TEST_F(Online, WordsEarnPointsThatTheLevelsEndUploadsEvenAfterFailedUploads)
{
    Run(
        [this](Driver& game)
        {
            // Has to exist before the first word is spelled, or its total would fall short of the
            // game's.
            const PointsHeard heard;
            Reach(game, 2, 28);
            Do(game, "enter");
            LogIn(game);
            // Read before any point is earned, so that the climb at the end has something to be
            // measured against.
            const int placeBefore = OwnRow(game).value().Position;

            LevelPlay::Spell(game, LevelPlay::UnsolvedWords().front());
            game.Wait(1.5f);
            EXPECT_EQ(PlayFabController::TempScores(), 1) << "a word earns a point";
            EXPECT_EQ(PlayFabController::GetScores(), 0) << "and waits for the level's end";

            home.SetBehaviour(R"({"backend": {"update_statistics": {"fail": true}}})");
            WinLevel(game);
            EXPECT_GE(home.CallCount("backend", "update_statistics"), 1);
            EXPECT_EQ(PlayFabController::TempScores(), heard.points) << "a failed upload keeps every point";
            EXPECT_EQ(PlayFabController::GetScores(), 0);

            // The empty object takes the failure back, so this level's end uploads the points of
            // both levels.
            home.SetBehaviour("{}");
            WinLevel(game);
            // The level's own reward comes after its end, and waits for the next upload.
            EXPECT_EQ(PlayFabController::TempScores(), 5);
            EXPECT_EQ(PlayFabController::GetScores() + PlayFabController::TempScores(), heard.points);
            const LeaderboardItemData row = OwnRow(game).value();
            // The backend's row holds only what was uploaded; the 5 points still waiting are not
            // in it.
            EXPECT_EQ(row.Score, PlayFabController::GetScores()) << "no point is lost or counted twice";
            // A smaller position is a better place.
            EXPECT_LT(row.Position, placeBefore) << "the points lift the player past rivals";
        });
}

// The first life earns the points and ends a week later, the second claims the result, and the
// third shows that it does not come back.
TEST_F(Online, AWeeksResultPaysByItsPlaceOnceAlsoAfterARestart)
{
    // The calendar would come first on a new day.
    home.SetRemoteConfig(R"({"daily7_activated_level": "99_1"})");
    Run(
        [this](Driver& game)
        {
            Reach(game, 2, 28);
            Do(game, "enter");
            LogIn(game);
            WinLevel(game);
            // The first level's own reward waits for the next upload, so a second win is needed to
            // send it.
            WinLevel(game);
            ASSERT_GE(PlayFabController::GetScores(), 10) << "enough for a reward";
            // The clock moves just before the life ends, which leaves the week's result for the
            // next run to find.
            game.MoveClock(Week);
            Kill();
        });
    Run(
        [](Driver& game)
        {
            // The menu's checks may come before the login; the level's start asks again.
            game.Until("Menu/Play");
            game.Wait(2);
            if (!game.Sees("LeaderboardResult/Claim"))
                game.TapWhenReady("Menu/Play");
            const int before = Coins();
            game.TapWhenReady("LeaderboardResult/Claim");
            game.TapWhenReady("ChestOpen/Close");
            game.TapWhenReady("LeaderboardResult/Ok");
            game.UntilGone("LeaderboardResult/Ok");
            EXPECT_GT(Coins(), before) << "the chest of the week's place";
        });
    // Taken between the runs, after the chest has paid, as the amount that the third life must
    // leave untouched.
    const Json coins = home.Pref("_coins");
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            // The menu's checks and the level's start are the two moments at which the result
            // could return. Each gets five seconds, since only waiting can show that nothing
            // comes.
            game.Wait(5);
            game.TapWhenReady("Menu/Play");
            game.Wait(5);
            EXPECT_FALSE(game.Sees("LeaderboardResult/Claim")) << "a week pays once";
        });
    EXPECT_EQ(home.Pref("_coins"), coins);
}

TEST_F(Online, TheFriendsPageAsksForALoginThatPaysItsCoinsOnce)
{
    const auto openFriends = [](Driver& game)
    {
        // The first tap switches the leaderboard on, the second opens it.
        game.TapWhenReady("OpenLeaderboard");
        game.Wait(1);
        // In a later life the leaderboard may already be on. Then the first tap has opened it, and
        // a second one is not sent.
        if (!game.Sees("AchievementsScreen/Close"))
            game.TapWhenReady("OpenLeaderboard");
        game.TapWhenReady("AchievementsScreen/Right");
        game.Wait(1);
    };
    Run(
        [&](Driver& game)
        {
            Reach(game, 2, 28);
            game.Wait(1);
            openFriends(game);
            const int coins = Coins();
            EXPECT_EQ(game.TextOf("FriendsPage/Invitation/LoginReward/Label"), "+50");

            home.SetBehaviour(R"({"social": {"login": {"cancel": true}}})");
            game.TapWhenReady("FriendsPage/Invitation/LogIn");
            game.Wait(2);
            EXPECT_EQ(Coins(), coins) << "a cancelled login pays nothing";
            home.SetBehaviour("{}");
            // The same button has to work again after the cancelled attempt.
            game.TapWhenReady("FriendsPage/Invitation/LogIn");
            game.Wait(3);
            EXPECT_EQ(Coins(), coins + 50);
            EXPECT_FALSE(game.CanTap("FriendsPage/Invitation/LogIn"));
        });
    const Json coins = home.Pref("_coins");
    Run(
        [&](Driver& game)
        {
            game.Until("Menu/Play");
            game.Wait(2);
            openFriends(game);
            // The login may or may not have been restored in this life. Either way the run ends
            // logged in, and the coins must not have moved.
            if (game.CanTap("FriendsPage/Invitation/LogIn"))
                game.Tap("FriendsPage/Invitation/LogIn");
            game.Wait(3);
            EXPECT_FALSE(game.CanTap("FriendsPage/Invitation/LogIn"));
        });
    EXPECT_EQ(home.Pref("_coins"), coins) << "the login pays once";
}

TEST_F(Online, EachLinkTypeActsAndMalformedLinksChangeNothing)
{
    const auto link = [](std::string_view query) { return fmt::format("https://tallowfern.invalid/?{}", query); };
    Run(
        [&](Driver& game)
        {
            Reach(game, 1, 3);
            game.Wait(1);
            const int coins = Coins();
            // Unknown types, values that do not fit, missing parts and bare separators go in one
            // after another, and the checks below cover them together. MAIL_SUPPORT with TRUE
            // opens nothing, while the same type with false opens a mail further down.
            for (const char* query :
                 {"type=bonus&value=bonus_link", "type=99&value=3", "type=OPEN_LOCATION&value=three", "value=3",
                  "type=&value=", "type=DEV&value=qa", "type=MAIL_SUPPORT&value=TRUE", "type=CLEAR_DATA&value=files",
                  "type=SET_BALANCE", "type=DEV", "type", "&&==&"})
                game.Link(link(query));
            game.Link("https://tallowfern.invalid/no-query");
            game.Wait(3);
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(LevelPlay::CurrentLevel(), nullptr);
            EXPECT_EQ(ApplicationController::SimpleLevelsManager()->CurrentLevel()->LevelIndexString(), "1_3");
            EXPECT_FALSE(DevTools::DevUI::Instance()->IsActive());
            EXPECT_EQ(home.CallCount("links", "open"), 0);
            EXPECT_TRUE(std::filesystem::exists(home.Folder() / "files"));

            game.Link(link("Type=DEV&value=QA_PNL"));
            game.Link(link("type=MAIL_SUPPORT&value=false"));
            // A type may also be given as a number: this link is the one behind the balance
            // LOW_COINS checked below, and its value is accepted in lower case.
            game.Link(link("type=5&value=low_coins"));
            game.Link(link("type=SET_CAMPAIGN&value=Spring"));
            game.Wait(2);
            EXPECT_TRUE(DevTools::DevUI::Instance()->IsActive()) << "the developer word in any case";
            // Fatal, because back() on the next line needs at least one call.
            ASSERT_EQ(home.CallCount("links", "open"), 1);
            EXPECT_TRUE(home.Calls("links", "open").back()["url"].get<std::string>().starts_with("mailto:"));
            EXPECT_EQ(Levels::LocationsConfigs::Instance()
                          ->GetLocationContainer(Levels::ELocationType::Simple)
                          ->CurrentBalance(),
                      "LOW_COINS");

            // Sent from the menu, it moves the story on by one level, from 1_3 to 1_4.
            game.Link(link("type=LEVEL_COMPLETE"));
            game.Wait(2);
            EXPECT_EQ(ApplicationController::SimpleLevelsManager()->CurrentLevel()->LevelIndexString(), "1_4");
            game.Link(link("type=OPEN_LOCATION&value=3"));
            game.Until("Menu/Play", 10);
            game.Wait(2);
            EXPECT_EQ(ApplicationController::SimpleLevelsManager()->CurrentLevel()->LevelIndexString(), "3_1");
        });
}

TEST_F(Online, APauseSchedulesRemindersAndTheReturnClearsThem)
{
    Run(
        [this](Driver& game)
        {
            Reach(game, 1, 3);
            Do(game, "enter");
            // Reminders scheduled before the pause are subtracted, so only those of the pause
            // count.
            const int before = home.CallCount("notifications", "schedule");
            game.Pause();
            game.Wait(1);
            const std::vector<Json> scheduled = home.Calls("notifications", "schedule");
            ASSERT_EQ(scheduled.size() - before, 3u) << "a hint word for each day of the remote list";
            EXPECT_EQ(scheduled.back()["id"], 202);
            game.Resume();
            game.Wait(1);
            // The latest cancel reports how many reminders it took back, which must be the three
            // just scheduled.
            EXPECT_EQ(home.Calls("notifications", "cancel_all").back()["cancelled"], 3);
            EXPECT_GE(home.CallCount("notifications", "dismiss_all"), 1);
        });
}

TEST_F(Online, WithEveryServiceFailingOrSilentTheGameBootsAndALevelIsWon)
{
    home.SetBehaviour(R"({"start_up": {"fail": true}, "remote_config": {"fail": true}, "backend": {"fail": true},
                          "social": {"silent": true}, "ads": {"silent": true}, "analytics": {"fail": true},
                          "notifications": {"fail": true}, "push": {"silent": true}, "http": {"fail": true},
                          "deep_links": {"silent": true}, "crash_reports": {"fail": true}})");
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play", 20);
            // No tutorial was skipped and no level opened beforehand, so this is a new player's
            // first level, 1_1.
            WinLevel(game);
            EXPECT_TRUE(ApplicationController::SimpleLevelsManager()->GetLevelItem("1_1")->IsCompleted());
            // Each failing service says so once in the log, and nothing more.
            const auto errors = game.Stats().errors;
            // An upper bound: fewer lines pass too, and a failure prints the text of them all.
            EXPECT_LE(errors.size(), 4u) << testing::PrintToString(errors);
        });
}
} // namespace
} // namespace VELKO::Services
