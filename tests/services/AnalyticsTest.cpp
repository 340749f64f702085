/*
 * Follows analytics events from the tracking call to what each provider receives, on a simulated
 * platform that records its calls. The static controller turns game actions into events and keeps
 * the counters, while the manager holds events back until the services are up and then hands them
 * on. Tests therefore either start the services first or look at what is waiting. Time is set by
 * hand, so days and durations come out exact.
 */
#include "app/remote_config/RemoteConfigController.h"
#include "devtools/mode/DevUI.h"
#include "foundation/events/GameEventsManager.h"
#include "platform/Platform.h"
#include "rewards/balance/AchievementTaskModel.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/startup/FirebaseController.h"
#include "support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace VELKO::Services
{
using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public PlatformTest
{
protected:
    Analytics()
    {
        Clock::Set({2027, 1, 4, 12});
        AnalyticsController::Initialize();
        manager = GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }

    void StartServices()
    {
        FirebaseController::Initialize();
        manager->Initialize();
        Step(3);
    }

    /// The parameters of each such event that reached the provider.
    std::vector<Json> Sent(std::string_view provider, std::string_view event) const
    {
        std::vector<Json> parameters;
        for (const Json& call : home.Calls("analytics", "event"))
            if (call["provider"] == provider && call["event"] == event)
                parameters.push_back(call["parameters"]);
        return parameters;
    }

    Ref<AnalyticsManager> manager;
    // Refers to the controller's own object, so assigning a fresh one to it resets the live
    // counters in place.
    AnalyticsAdditionalData& counters = AnalyticsController::AdditionalData();
};

TEST_F(Analytics, EventsWaitInOrderForTheCoresAndThenGoWhereTheirMaskSays)
{
    AnalyticsController::TrackFirstAppLaunch();
    AnalyticsController::TrackSendEmail();
    AnalyticsController::TrackFbLikeForCoins(5);
    AnalyticsController::TrackLocationComplete(2, 30, EAnalyticsFlags::ALL);
    AnalyticsController::TrackBookOpened(EAnalyticsFlags::NONE);
    manager->TrackPayment({"t1", "pack", 2.5f, "EUR"}, EAnalyticsFlags::ALL);
    EXPECT_EQ(home.CallCount("analytics"), 0);

    manager->Initialize();
    // AppLaunch comes from the start itself and so lands behind the waiting events. BookOpened,
    // tracked with NONE, appears in neither list, and AppsFlyer misses SendEmail and
    // FbLikeForCoins because of their masks.
    EXPECT_THAT(home.Events("AppMetrica"),
                ElementsAre("FirstAppLaunch", "SendEmail", "FbLikeForCoins", "LocationComplete", "AppLaunch"));
    EXPECT_THAT(home.Events("AppsFlyer"),
                ElementsAre("FirstAppLaunch", "LocationComplete2", "LocationComplete", "AppLaunch"));
    EXPECT_EQ(home.Calls("analytics", "revenue").at(0)["price"], 2.5);
    EXPECT_THAT(home.Events("Facebook"), IsEmpty()) << "its service has not started yet";
    EXPECT_THAT(home.Events("Firebase"), IsEmpty());

    FirebaseController::Initialize();
    Step();
    EXPECT_THAT(home.Events("Facebook"), testing::IsSupersetOf({"FirstAppLaunch", "FbLikeForCoins", "AppLaunch"}));
    EXPECT_THAT(home.Events("Facebook"), testing::Not(testing::Contains("SendEmail")));
    EXPECT_THAT(home.Events("Firebase"), testing::IsSupersetOf({"FirstAppLaunch", "ecommerce_purchase", "AppLaunch"}));
}

TEST_F(Analytics, EachServiceGetsTheValuesInItsOwnTypes)
{
    StartServices();
    AnalyticsController::TrackFirebaseRemoteConfigLoaded(true, 2.9, false);
    const auto sent = [this](const char* provider)
    { return Sent(provider, "FirebaseRemoteConfigLoaded").at(0).dump(); };
    // Comparing dumped text checks types and parameter order as well. The time 2.9 is cut to 2,
    // not rounded to 3; Firebase takes booleans as text, and AppsFlyer takes numbers as text too.
    EXPECT_EQ(sent("AppMetrica"), R"({"success":true,"time":2,"new_user":false,"ab_group":""})");
    EXPECT_EQ(sent("Firebase"), R"({"success":"True","time":2,"new_user":"False","ab_group":""})");
    EXPECT_EQ(sent("AppsFlyer"), R"({"success":"True","time":"2","new_user":"False","ab_group":""})");
}

TEST_F(Analytics, DeveloperModeOnlyLogsUnlessSendingIsForced)
{
    StartServices();
    DevTools::DevUI::Instance()->SetIsActive(true);
    AnalyticsController::TrackBookTapChar(3);
    EXPECT_TRUE(Logged(R"(TrackEvent: BookTapChar -> {"location":3,"ab_group":""})"));
    EXPECT_THAT(Sent("AppMetrica", "BookTapChar"), IsEmpty());

    AnalyticsManager::ForceSendAnalyticsForDev = true;
    AnalyticsController::TrackBookTapChar(3);
    // One, not two: the event tracked before sending was forced was dropped after logging, not
    // kept for later.
    EXPECT_EQ(Sent("AppMetrica", "BookTapChar").size(), 1u);
}

TEST_F(Analytics, AChangeOfGroupIsReportedUnderTheOldName)
{
    StartServices();
    for (const char* group : {"A", "A", "B"})
        App::RemoteConfigController::SetValue("ab_test_group_name", group);
    // Setting A a second time reports nothing. The move to B sends a removal and then an addition,
    // and both still carry ab_group A, since the new name takes effect after the reports.
    EXPECT_EQ(Json(Sent("AppMetrica", "ab_group")), Json::parse(R"([
        {"action": "add", "ab_group_name": "A", "ab_group": ""},
        {"action": "remove", "ab_group_name": "A", "ab_group": "A"},
        {"action": "add", "ab_group_name": "B", "ab_group": "A"}])"));
}

TEST_F(Analytics, AttributionReportsANewCampaignOnce)
{
    home.SetBehaviour(R"({"analytics": {"conversion_data": {"campaign": "Spring"}}})");
    StartServices();
    // The same campaign in other letter case and a broken JSON text must add nothing to the Spring
    // scripted above.
    Platform::Analytics().onConversionData(R"({"campaign": "SPRING"})");
    Platform::Analytics().onConversionData("{");
    ASSERT_EQ(Sent("AppMetrica", "Campaign").size(), 1u);
    EXPECT_EQ(Sent("AppMetrica", "Campaign")[0]["item_id"], "spring");
}

TEST_F(Analytics, ParametersThatDependOnTheirArgumentsAreSentOnlyWhenTheyApply)
{
    struct Case
    {
        // Kept as a function so that a time such as UtcNow() minus 0.4 s is taken when the row
        // runs, not while the table is built.
        std::function<void()> track;
        const char* event;
        /// Null when nothing may be sent.
        const char* parameters;
    };
    // In the word rows is_last_word is true with 1 word left and false with 2, and an empty word
    // drops word and letters_count. A window opened 0.4 s ago reports time 0, while one opened 1 s
    // in the future sends nothing. Some values are text even for AppMetrica, such as "False" for
    // zooming and "3" for the task count. ClearAppData is the row without ab_group.
    const Case cases[] = {
        {[] { AnalyticsController::TrackWordComplete(u"кот", 12, 1, 4); }, "WordComplete",
         R"({"word":"кот","letters_count":3,"is_last_word":true,"left_words":1,"tries_count":4,"level_time":12,)"
         R"("ab_group":""})"},
        {[] { AnalyticsController::TrackWordComplete(u"", 12, 2, 4); }, "WordComplete",
         R"({"is_last_word":false,"left_words":2,"tries_count":4,"level_time":12,"ab_group":""})"},
        {[] { AnalyticsController::TrackWordTry(u"кот", 12, 2, 4, true, false); }, "WordTry",
         R"({"letters_count":3,"is_last_word":false,"left_words":2,"tries_count":4,"level_time":12,)"
         R"("is_trash_or_splash":true,"is_dublicate":false,"ab_group":""})"},
        {[] { AnalyticsController::TrackUsedHint(EInventoryItem::LETTER_NEXT); }, "UsedHint",
         R"({"item_id":"LETTER_NEXT","hint_number":1,"coins_balance":0,"ab_group":""})"},
        {[] { AnalyticsController::TrackSaleNoAdsOpened(); }, "SaleNoAdsOpened", R"({"ab_group":""})"},
        {[] { AnalyticsController::TrackSaleNoAdsOpened(EGameAction::LevelStart); }, "SaleNoAdsOpened",
         R"({"action_type":"LevelStart","ab_group":""})"},
        {[] { AnalyticsController::TrackWindowHide(EScreenId::Shop, Clock::UtcNow().AddSeconds(-0.4)); }, "WindowHide",
         R"({"window_name":"Shop","time":0,"ab_group":""})"},
        {[] { AnalyticsController::TrackWindowHide(EScreenId::Shop, Clock::UtcNow().AddSeconds(1)); }, "WindowHide",
         nullptr},
        {[] { AnalyticsController::TrackUsedZoomingForLevel(false); }, "UsedZoomingForLevel",
         R"({"used":"False","ab_group":""})"},
        {[] { AnalyticsController::TrackDailyTaskComplete(Rewards::EAchievementTaskItem::finish_n_levels, 3, "r1"); },
         "DailyTaskComplete",
         R"({"item_id":"finish_n_levels","count":"3","reward_id":"r1","game_day":0,"session_number":0,)"
         R"("session_number_day":0,"ab_group":""})"},
        {[] { AnalyticsController::TrackInterstitialShown(EAdsPlacement::default_); }, "InterstitialShown",
         R"({"placement":"default","session_number":0,"game_day":0,"ab_group":""})"},
        {[] { AnalyticsController::TrackDailyRewardShow(); }, "DailyRewardShow", R"({"ab_group":""})"},
        {[] { AnalyticsController::TrackClearAppData(); }, "ClearAppData", "{}"},
    };
    StartServices();
    for (const Case& row : cases)
    {
        // Some events occur in several rows and the record keeps growing, so each row is judged by
        // the increase.
        const std::size_t before = Sent("AppMetrica", row.event).size();
        row.track();
        const std::vector<Json> sent = Sent("AppMetrica", row.event);
        if (!row.parameters)
        {
            EXPECT_EQ(sent.size(), before) << row.event;
            continue;
        }
        ASSERT_EQ(sent.size(), before + 1) << row.event;
        EXPECT_EQ(sent.back().dump(), Json::parse(row.parameters).dump());
    }
}

TEST_F(Analytics, AnAdThatPaysCoinsIsCountedOnce)
{
    AnalyticsController::TrackRewardedComplete(EAdsPlacement::rewarded_hint_coins, EAdsShownResult::Shown);
    AnalyticsController::TrackAdsRewardedForCoins(EAdsPlacement::rewarded_hint_coins, 25);
    // Both calls concern the same ad, so the second must not raise the stored count to 2. It is
    // kept even though no service was started.
    EXPECT_EQ(Platform::Preferences().GetInt("_ads_rewarded_number"), 1);
}

TEST_F(Analytics, TheDailySessionCountResetsOnTheNextDayAlsoInANewRun)
{
    GameEventsManager::LogActionHandler(EGameAction::SessionStart);
    GameEventsManager::LogActionHandler(EGameAction::SessionStart);
    EXPECT_EQ(counters.SessionNumberPerDay(), 2);

    Clock::Advance(13 * 3600);
    // Imitates a new run: the fresh object has no memory, so the total of 3 must come from
    // storage. The clock went from noon to 01:00 of the next day, which starts the daily count
    // again at 1.
    counters = AnalyticsAdditionalData();
    GameEventsManager::LogActionHandler(EGameAction::SessionStart);
    EXPECT_EQ(counters.SessionNumberPerDay(), 1);
    EXPECT_EQ(counters.SessionNumber(), 3);
}

TEST_F(Analytics, TimeInTheBackgroundIsNotTimeInTheGame)
{
    counters = AnalyticsAdditionalData();
    Clock::Advance(10);
    application->SetInBackground(true);
    Clock::Advance(3600);
    application->SetInBackground(false);
    Clock::Advance(5);
    // 10 s before and 5 s after; the hour in the background is left out.
    EXPECT_FLOAT_EQ(counters.GetTimeInGame(true), 15);
}

TEST(AnalyticsLevelTime, IsTheLabelOfTheGreatestThresholdReached)
{
    // 59 lies between 45 and 60 and gets 45s, while 60 itself already gives 1m. 4000 s still gives
    // 30m, and a negative time gives a bare 0.
    for (const auto& [seconds, label] : {std::pair{-1, "0"}, {0, "0s"}, {59, "45s"}, {60, "1m"}, {4000, "30m"}})
        EXPECT_EQ(AnalyticsController::GetLevelTime(seconds), label);
}
} // namespace VELKO::Services
