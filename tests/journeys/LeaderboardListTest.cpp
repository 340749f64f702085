/*
 * Drives the leaderboard pages and the result popup in the LeaderboardPages scene, with the clock
 * and the answers of outside services under the tests' control. Open posts a score and sets up a
 * page; the tests then read rows, timers and pictures from the scene. They cover the reuse of
 * cells, the turn of the week, late pictures, the friends page's login and the week that a claim
 * belongs to.
 */
#include "services/backend/PlayFabController.h"
#include "services/leaderboard/UILeaderboardCellItem.h"
#include "services/leaderboard/UILeaderboardPage.h"
#include "services/leaderboard/UILeaderboardScreen.h"
#include "services/social/FacebookController.h"
#include "support/Journey.h"

namespace VELKO::Services
{
class LeaderboardList : public Journey
{
protected:
    LeaderboardList() { options.scene = "LeaderboardPages"; }

    static GameObject* Object(std::string_view path)
    {
        return SceneManager::ActiveScene()->Roots().front()->Find(path);
    }

    static void Open(Driver& game, int points, const char* name = "GlobalPage")
    {
        // The controller is initialized and given a moment before the score is posted, and the
        // page is set active before it is asked to load.
        PlayFabController::Instance()->Initialize();
        game.Wait(0.1f);
        PlayFabController::Instance()->AddLeaderboardScore(points, true);
        UILeaderboardPage* page = Object(name)->GetComponent<UILeaderboardPage>();
        page->SetActive(true);
        page->OnOpen();
        page->InitializeLeaderboard();
        game.Wait(1);
    }

    static float OwnRowY() { return Object("GlobalPage/OwnRow")->AnchoredPosition().y; }
};

TEST_F(LeaderboardList, ScrollsThroughAHundredRowsOnAFewCellsWithTheOwnRowPinned)
{
    Run(
        [this](Driver& game)
        {
            Open(game, 40);
            // A negative y pins the own row to the lower edge. Once the list has been scrolled to
            // its end, the row must sit as far up as it was down: -450 would become 450.
            const float bottom = OwnRowY();
            EXPECT_LT(bottom, -400);
            EXPECT_EQ(game.TextOf("Own/Score"), "40");
            EXPECT_EQ(game.TextOf("DaysLeft"), "6 days left");
            EXPECT_EQ(home.CallCount("backend", "get_leaderboard"), 0) << "the own row is among the hundred";

            for (int swipe = 0; swipe < 40; ++swipe)
                game.Drag({270, 700}, {270, 300});
            game.Wait(2);
            std::vector<std::string> places;
            // True includes inactive cells, so the limit of 12 covers the whole stock of cells,
            // while the places are read from active ones.
            const auto cells = Object("GlobalPage/List")->GetComponentsInChildren<UILeaderboardCellItem>(true);
            for (const UILeaderboardCellItem* cell : cells)
                if (cell->Owner()->ActiveSelf())
                    places.push_back(cell->Owner()->Find("Place")->GetComponent<Text>()->GetText());
            EXPECT_THAT(places, testing::Contains("100"));
            EXPECT_LE(cells.size(), 12u);
            EXPECT_EQ(OwnRowY(), -bottom);
        });
}

TEST_F(LeaderboardList, TheLastDayCountsDownAndThenTheNewWeekLoads)
{
    // Ten seconds before midnight on the week's last day. Open uses up more than one of them,
    // which leaves a single digit of seconds on the timer, and the wait of 11 then passes
    // midnight.
    options.clock = {2027, 1, 10, 23, 59, 50};
    Run(
        [this](Driver& game)
        {
            Open(game, 12);
            EXPECT_FALSE(game.Sees("DaysLeft"));
            EXPECT_THAT(game.TextOf("TimeLeft"), testing::StartsWith("00:00:0"));
            EXPECT_EQ(game.TextOf("Own/Score"), "12");
            EXPECT_EQ(home.CallCount("backend", "get_leaderboard"), 1) << "the own row is beyond the hundred";

            game.Wait(11);
            EXPECT_TRUE(game.Sees("DaysLeft"));
            EXPECT_EQ(game.TextOf("Own/Score"), "0");
        });
}

TEST_F(LeaderboardList, ALatePictureIsShownOnlyByACellThatStillWantsIt)
{
    Run(
        [this](Driver& game)
        {
            GameObject* row = Instantiate("Leaderboard/Row", Object("Holder"));
            GameObject* other = Instantiate("Leaderboard/Row", Object("Holder"));
            const auto show = [](GameObject* cell, const char* picture)
            {
                cell->GetComponent<UILeaderboardCellItem>()->SetData(
                    "id", 0, "Ada", fmt::format("https://avatars.tallowfern.invalid/{}", picture), 1);
            };
            const auto avatar = [](GameObject* cell)
            { return cell->Find("Avatar")->GetComponent<RawImage>()->GetTexture(); };

            // The two fox requests take a second and the owl request does not, so the owl arrives
            // first and the fox comes late to a row that has moved on.
            home.SetBehaviour(R"({"http": {"delay": 1}})");
            show(row, "fox.png");
            show(other, "fox.png");
            home.SetBehaviour("{}");
            show(row, "owl.png");
            game.Wait(0.5f);
            const TexturePtr owl = avatar(row);
            EXPECT_NE(owl, nullptr);
            game.Wait(1);
            EXPECT_EQ(avatar(row), owl);
            EXPECT_NE(avatar(other), nullptr);

            show(row, "../avatars/fox.png");
            game.Wait(0.5f);
            EXPECT_EQ(avatar(row), nullptr) << "a URL is no file path";
            game.Stats();
        });
}

TEST_F(LeaderboardList, TheFriendsPageAsksForALoginUntilOneSucceeds)
{
    home.SetPref("_fb_login_once", 1);
    Run(
        [this](Driver& game)
        {
            FacebookController::Initialize();
            Open(game, 40, "FriendsPage");
            // Taken before the login, as the place among everyone; among friends alone the number
            // must be smaller.
            const int globalPlace = std::stoi(game.TextOf("Own/Place"));

            // A cancelled login must leave the button usable, which the second tap relies on.
            home.SetBehaviour(R"({"social": {"login": {"cancel": true}}})");
            game.Tap("LogIn");
            game.Wait(1);
            home.SetBehaviour("{}");
            game.TapWhenReady("LogIn");
            game.Wait(3);
            EXPECT_FALSE(game.CanTap("LogIn"));
            EXPECT_EQ(game.TextOf("Own/Name"), "Fern Keeper");
            EXPECT_LT(std::stoi(game.TextOf("Own/Place")), globalPlace);
        });
}

TEST_F(LeaderboardList, TheResultPopupMarksTheWeekThatItOpenedWith)
{
    Run(
        [](Driver& game)
        {
            constexpr double Week = 7 * 24 * 3600;
            const auto backend = PlayFabController::Instance();
            // Scores, moves the clock 604800 seconds on and returns the version of the week just
            // ended, so there must be a previous week in the loaded stats.
            const auto playAWeek = [&]
            {
                backend->AddLeaderboardScore(9, true);
                game.MoveClock(Week);
                backend->LoadCurrentPlayerStats();
                game.Wait(0.1f);
                return backend->PreviousLeaderboardUserStats().value().Version;
            };
            backend->Initialize();
            game.Wait(0.1f);

            const int shown = playAWeek();
            UILeaderboardScreen::Instance()->Show();
            game.Wait(2);
            EXPECT_FALSE(game.Sees("Claim"));
            // Another week ends while the popup is still open, so claiming the latest week instead
            // of the shown one would be noticed.
            const int later = playAWeek();
            game.TapWhenReady("Ok");
            game.UntilGone("Ok");
            EXPECT_TRUE(PlayFabController::IsRewardClaimed(shown));
            EXPECT_FALSE(PlayFabController::IsRewardClaimed(later));
        });
}
} // namespace VELKO::Services
