/*
 * Runs the leaderboard, login and social code against a scripted backend that records its calls,
 * with time moved by hand. Points either go up at once or wait as temporary scores for the end of
 * a level, and a reload fetches what the backend holds for the player. Answers arrive on later
 * steps, so requests are followed by steps before their results are checked. Leaderboard tests
 * join first, as no points are given while logged out.
 */
#include "app/remote_config/RemoteConfigController.h"
#include "foundation/events/GameEventsManager.h"
#include "levels/model/LocationItem.h"
#include "platform/Platform.h"
#include "services/backend/PlayFabAuthController.h"
#include "services/backend/PlayFabController.h"
#include "services/backend/PlayFabLeaderboardController.h"
#include "services/social/FBUserInfo.h"
#include "services/social/FacebookController.h"
#include "services/social/FacebookSocialManagerCore.h"
#include "services/social/SocialManager1.h"
#include "support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace VELKO::Services
{
using testing::ElementsAre;

class Backend : public PlatformTest
{
protected:
    static constexpr double Week = 7 * 24 * 3600;

    Backend()
    {
        // A Monday at noon. The weekly period ends on 11 January at midnight, so half a week later
        // it is still running and a full week later it is over.
        Clock::Set({2027, 1, 4, 12});
        FacebookController::Initialize();
        Step();
    }

    void Join()
    {
        backend->Initialize();
        Step(3);
    }

    void Reload()
    {
        backend->LoadCurrentPlayerStats();
        Step();
    }

    // The callback writes into a local by reference, so the answer has to come within the one
    // step; without it the result stays default. With no version the running week is read, with
    // one an ended week can be.
    LeaderboardResult Top(std::optional<int> version = {})
    {
        LeaderboardResult top;
        PlayFabLeaderboardController::GetCustomLeaderboard("Weekly_Android", 100, version,
                                                           [&top](const auto& result) { top = result; });
        Step();
        return top;
    }

    std::vector<std::string> CallNames() const
    {
        std::vector<std::string> names;
        for (const Json& call : home.Calls("backend"))
            names.push_back(call["call"]);
        return names;
    }

    Ref<PlayFabController> backend = PlayFabController::Instance();
};

TEST_F(Backend, PointsDependOnTheActionAndTheLocation)
{
    using enum Levels::ELocationType;
    const auto points = [](Levels::ELocationType type, EGameAction action)
    {
        Levels::LocationItem location;
        location.SetLocationItem(ELanguage::English, "", 1, {Levels::LevelItem()}, {}, type);
        // -1 is none of the expected scores, so a 0 shows that the call wrote the result, even
        // while logged out.
        int score = -1;
        PlayFabController::TryGetLeaderboardScore(location.GetFirstLevelItem(), action, score);
        return score;
    };

    EXPECT_EQ(points(Simple, EGameAction::Word_Solve), 0) << "while logged out";
    Join();
    EXPECT_EQ(points(Simple, EGameAction::Word_Solve), 1);
    EXPECT_EQ(points(Special_Zoo, EGameAction::LevelRewarded), 15);
    EXPECT_EQ(points(FreeGame, EGameAction::Hint_LetterRandom), 0);
    EXPECT_EQ(points(None, EGameAction::Word_Solve), 0);
}

TEST_F(Backend, TheStartedLevelSwitchesTheLeaderboardOnOnlyInTheStoryPastBothThresholds)
{
    using enum Levels::ELocationType;
    const auto start = [](Levels::ELocationType type, int locationIndex)
    {
        Levels::LevelItem level;
        level.LocationIndex = locationIndex;
        level.LevelIndex = 1;
        Levels::LocationItem location;
        location.SetLocationItem(ELanguage::English, "", locationIndex, {level}, {}, type);
        GameEventsManager::LogActionHandler(EGameAction::LevelStart, location.GetFirstLevelItem());
        return PlayFabController::IsEnable();
    };

    // Index 2 is too early, and at index 3 a Simple location switches the leaderboard on while
    // Special_Zoo does not.
    EXPECT_FALSE(start(Simple, 2)) << "before the level that switches it on";
    EXPECT_FALSE(start(Special_Zoo, 3));
    EXPECT_TRUE(start(Simple, 3));
    Step(3);
    EXPECT_TRUE(PlayFabController::IsAvailable());
}

TEST_F(Backend, AFailedUploadLosesNoPointAndCountsNoneTwice)
{
    Join();
    home.SetBehaviour(R"({"backend": {"update_statistics": {"fail": true, "delay": 1}}})");
    // Its outcome is fixed when it is sent, so resetting the behaviour on the next line does not
    // rescue it; it fails one second later, while the 3 points go through.
    backend->AddLeaderboardScore(12, true);
    home.SetBehaviour("{}");
    backend->AddLeaderboardScore(3, true);
    backend->AddLeaderboardScore(1, false);
    Wait(2);
    // 3 arrived. The failed 12 joined the waiting 1, which makes 13. The end of the level then
    // uploads those, and 3 + 13 gives 16 with nothing waiting.
    EXPECT_EQ(PlayFabController::GetScores(), 3);
    EXPECT_EQ(PlayFabController::TempScores(), 13);

    GameEventsManager::LogActionHandler(EGameAction::LevelEnd);
    Reload();
    EXPECT_EQ(backend->CurrentLeaderboardUserStats()->Score, 16);
    EXPECT_EQ(PlayFabController::TempScores(), 0);
}

TEST_F(Backend, ACutDatabaseIsLoggedAndSetAsideAtOnce)
{
    Join();
    // The application goes before the file is read and cut, so that it is not at work on the file
    // meanwhile; Restart then begins on the damaged half.
    application.reset();
    const std::string bytes = *home.ReadFile("services/backend.db");
    home.WriteFile("services/backend.db", bytes.substr(0, bytes.size() / 2));
    Restart();

    // Emptied here so that the exact list below shows one error, raised by this login. The login
    // must still be answered.
    errors.clear();
    bool answered = false;
    Platform::Backend().LoginWithDevice({"device"}, true, [&answered](const BackendAnswer&) { answered = true; });
    Step(3);
    EXPECT_TRUE(answered);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("Backend: the damaged database is set aside")));
    EXPECT_TRUE(home.ReadFile("services/backend.db.damaged"));
}

TEST_F(Backend, RivalsGainThroughTheWeekWhichThenEndsAndStaysReadable)
{
    Join();
    backend->AddLeaderboardScore(5000, true);
    const LeaderboardResult monday = Top();
    Clock::Advance(Week / 2);
    // The player leads with 5000, so entry 1 is a rival, whose points grow with time alone.
    EXPECT_GT(Top().Entries.at(1).StatValue, monday.Entries.at(1).StatValue);
    EXPECT_EQ(monday.NextReset, DateTime(2027, 1, 11));
    EXPECT_FALSE(backend->CheckRewardForLeaderboard());

    // Now past the reset: the score is 0 in a version one higher, the old version still lists the
    // player first, and its reward is due until it is marked as claimed.
    Clock::Advance(Week / 2);
    Reload();
    EXPECT_EQ(backend->CurrentLeaderboardUserStats()->Score, 0);
    EXPECT_EQ(backend->CurrentLeaderboardUserStats()->Version, monday.Version + 1);
    EXPECT_EQ(Top(monday.Version).Entries.at(0).PlayFabId, PlayFabAuthController::PlayFabId());
    EXPECT_TRUE(backend->CheckRewardForLeaderboard());
    PlayFabController::SetRewardClaimed(monday.Version, true);
    EXPECT_FALSE(backend->CheckRewardForLeaderboard());
}

TEST_F(Backend, TheRewardIsThatOfTheFirstKeyAboveThePosition)
{
    App::RemoteConfigController::SetValue("leaderboard_rewards", "{");
    EXPECT_EQ(PlayFabController::GetLeaderboardReward(0, 10), "");

    // Keys are compared as numbers, not in the written order: position 0 takes key 1 and gets A,
    // positions 1 and 2 take key 3 and get B. Position 3 has no key above it and falls to -1,
    // which is C, as does position -1. Score decides too: position 0 gets a reward with 10 and
    // none with 9.
    App::RemoteConfigController::SetValue("leaderboard_rewards", R"({"3": "B", "-1": "C", "0": "never", "1": "A"})");
    for (const auto& [position, score, reward] :
         {std::tuple{0, 10, "A"}, {1, 50, "B"}, {2, 50, "B"}, {3, 10, "C"}, {0, 9, ""}, {-1, 20, "C"}})
        EXPECT_EQ(PlayFabController::GetLeaderboardReward(position, score), reward) << position;
}

TEST_F(Backend, ATestPositionIsRefusedWithoutAPreviousPeriod)
{
    Join();
    // Taken after joining, so that keys stored by the login do not count as a change. Both the
    // refused 2 and the -1 must leave no key behind.
    const auto keys = Platform::Preferences().Keys();
    PlayFabController::SetUseTestPositionAndShowRewardScreen(2);
    EXPECT_EQ(PlayFabController::UseTestPositionAndShowRewardScreen(), -1);
    EXPECT_FALSE(backend->NeedShowRewardScreen());
    PlayFabController::SetUseTestPositionAndShowRewardScreen(-1);
    EXPECT_EQ(Platform::Preferences().Keys(), keys);
}

TEST_F(Backend, ASocialLoginLinksTheDevicesPlayerAndNeverShowsItsToken)
{
    PlayFabController::EnableLogs = true;
    Join();
    const std::string player = PlayFabAuthController::PlayFabId();
    FacebookController::LogIn();
    Step(10);
    Reload();
    // The social login must keep the player of the device login, not switch to a second one.
    EXPECT_EQ(PlayFabAuthController::PlayFabId(), player);
    EXPECT_EQ(backend->CurrentLeaderboardUserStats()->UserName, "Fern Keeper");

    backend->Logout();
    backend->Login();
    Step(10);
    EXPECT_EQ(home.CallCount("backend", "login_device"), 2) << "the linked user logs in by the token alone";
    EXPECT_EQ(PlayFabAuthController::PlayFabId(), player);

    const std::string token = FacebookController::AccessToken()->text;
    EXPECT_FALSE(Logged(token));
    EXPECT_THAT(*home.ReadFile("services/calls.jsonl"), testing::Not(testing::HasSubstr(token)));
}

TEST_F(Backend, ClearingTheDataWipesTheStatisticAndThenLogsOut)
{
    Join();
    backend->AddLeaderboardScore(40, true);
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    Step();
    EXPECT_FALSE(PlayFabController::IsEnable());
    // The exact order matters: the statistic is wiped while the player is still logged in, and the
    // logout comes last.
    EXPECT_THAT(CallNames(), ElementsAre("login_device", "getPlayerLeaderboard", "update_statistics",
                                         "clearPlayerStatistic", "logout"));
    Join();
    EXPECT_EQ(PlayFabController::GetScores(), 0);
}

TEST_F(Backend, ClearingTheDataResetsThisWeeksPointsAndLeavesLastWeeksRewardOwed)
{
    Join();
    backend->AddLeaderboardScore(5000, true);
    const int lastWeek = Top().Version;
    Clock::Advance(Week);
    Reload();
    backend->AddLeaderboardScore(40, true);
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    Step();

    Join();
    EXPECT_EQ(backend->CurrentLeaderboardUserStats()->Score, 0);
    EXPECT_EQ(Top(lastWeek).Entries.at(0).PlayFabId, PlayFabAuthController::PlayFabId());
    EXPECT_TRUE(backend->CheckRewardForLeaderboard());
}

TEST_F(Backend, OnlyALoginWithATokenSucceeds)
{
    // plain stands last, so that no successful login comes before the failing ones.
    for (const std::string outcome : {"fail", "cancel", "no_token", "plain"})
    {
        home.SetBehaviour(Json{{"social", {{"login", {{outcome, true}}}}}}.dump());
        // An optional tells a callback that never came from one that said false: empty equals
        // neither value.
        std::optional<bool> succeeded;
        FacebookController::LogIn([&succeeded](bool result) { succeeded = result; });
        Step();
        EXPECT_EQ(succeeded, outcome == "plain");
        EXPECT_EQ(FacebookController::HasPermissions(), outcome == "plain");
    }

    home.SetBehaviour(R"({"social": {"silent": true}})");
    FacebookController::LogIn();
    // 119 s is still waiting, 119 + 2 = 121 s is not, so the limit of an unanswered login lies in
    // between.
    Clock::Advance(119);
    EXPECT_TRUE(FacebookController::WaitLogin());
    Clock::Advance(2);
    EXPECT_FALSE(FacebookController::WaitLogin());
}

TEST_F(Backend, AFailedProfileRequestGivesNoProfileButAMissingPictureIsTolerated)
{
    FacebookController::LogIn();
    Step();
    for (const auto& [script, expected] : {std::pair{R"({"fail": true})", "none"},
                                           {R"({"cancel": true})", "none"},
                                           {R"({"answer": "{"})", "none"},
                                           {R"({"answer": {"name": "Ada"}})", "Ada"}})
    {
        home.SetBehaviour(fmt::format(R"({{"social": {}}})", script));
        // A name left empty would mean that the callback never ran, and it matches no row.
        std::string name;
        FacebookController::GetUserInfo([&name](const FBUserInfo* user) { name = user ? user->Name : "none"; });
        Step();
        EXPECT_EQ(name, expected) << script;
    }
}

TEST_F(Backend, TheSocialManagerRemembersOnlyALoginWithAWholeName)
{
    SocialManager1& social = SocialManager1::Instance();
    social.Init({std::make_shared<FacebookSocialManagerCore>()});
    home.SetBehaviour(R"({"social": {"answer": {"first_name": "Ada"}}})");
    social.Login(ESocialTarget::Facebook);
    Step(2);
    EXPECT_FALSE(social.IsLoginedToSocial());
    EXPECT_FALSE(SocialManager1::IsConnectedTo(ESocialTarget::Facebook));

    home.SetBehaviour("{}");
    // The platform login itself already succeeded, so the second attempt gets the profile without
    // another login call, which the count of 1 at the end confirms.
    social.Login(ESocialTarget::Facebook);
    Step();
    EXPECT_EQ(social.CurrentSocialUserName(), "Fern Keeper");
    EXPECT_TRUE(SocialManager1::IsConnectedTo(ESocialTarget::Facebook));
    EXPECT_EQ(home.CallCount("social", "login"), 1);
}

TEST_F(Backend, TheSocialManagerSaysWhatItCannotServe)
{
    constexpr std::string_view Advice = "Please use define symbols to setup supported platforms";
    SocialManager1& social = SocialManager1::Instance();
    std::vector<std::pair<std::string, ESocialTarget>> answers;
    const auto hear = [&answers](const std::string& error, ESocialTarget target)
    { answers.emplace_back(error, target); };
    social.onInitCompletedDelegates.Add(this, hear);
    social.onLoginDelegates.Add(this, hear);
    // With an empty list of platforms the initialisation already reports an error, for the target
    // NA; the two logins are then refused without a platform login.
    social.Init({});
    social.Login(ESocialTarget::SocialAll);
    social.Login(ESocialTarget::Facebook);
    EXPECT_THAT(
        answers,
        ElementsAre(std::pair(fmt::format("Neither platform is supported. {}", Advice), ESocialTarget::NA),
                    std::pair(fmt::format("SocialAll platform not supported. {}", Advice), ESocialTarget::SocialAll),
                    std::pair(fmt::format("Facebook platform not supported. {}", Advice), ESocialTarget::Facebook)));
    EXPECT_EQ(home.CallCount("social", "login"), 0);
}

TEST(DisplayName, IsCutToTwentyFiveCharactersWordByWord)
{
    // The first three words with two spaces are exactly 6 + 1 + 7 + 1 + 10 = 25. A single word of
    // 30 is cut hard, and the Cyrillic name stays whole at 24 characters although it takes 47
    // bytes in UTF-8.
    EXPECT_EQ(PlayFabAuthController::CutDisplayName("Golden Harbour Lighthouse Keeper"), "Golden Harbour Lighthouse");
    EXPECT_EQ(PlayFabAuthController::CutDisplayName(std::string(30, 'a')), std::string(25, 'a'));
    EXPECT_EQ(PlayFabAuthController::CutDisplayName("Александра Константинова"), "Александра Константинова");
}
} // namespace VELKO::Services
