/*
 * Checks the ground the game stands on: the action bus, session counting, stored preferences,
 * remote configuration and the handling of damaged data. Each test prepares the home with
 * preferences, a remote config or a scripted behaviour, then starts the game through Run and looks
 * at it from inside. What the home holds lasts from one Run to the next within a test, which is
 * how caching and migration are observed. Preparations therefore have to come before the Run that
 * should see them.
 */
#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "engine/resources/Content.h"
#include "foundation/events/GameEventsManager.h"
#include "levels/managers/LevelsManager.h"
#include "support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using App::ApplicationController;
using App::RemoteConfigValues;
constexpr std::string_view StarsLabel = "TopBar/SafeArea/Bar/Score/Label";

/// What the game ships for a key that neither the service nor a campaign sets.
int ShippedInt(const char* key)
{
    // The value has to be a plain number in the shipped file: dump turns 10 into "10" for stoi,
    // while a quoted value keeps its quotes and a missing key becomes "null", and stoi throws on
    // both.
    return std::stoi(nlohmann::json::parse(Content::Read("configs/RemoteConfig.json").value())[key].dump());
}

class Foundation : public Journey
{
protected:
    // Stores the consent as given, so these tests can wait for the menu without passing the
    // consent screen.
    Foundation() { home.SetPref("_gdpr_accept", 1); }
};

/// Counts the actions that reach one of the bus's listener lists.
struct Listener : Object
{
    explicit Listener(Event<EGameAction, const ActionData&>& list)
    {
        // The lambda holds a pointer to this listener, so the object has to stay where it is while
        // it is subscribed.
        list.Add(this, [this](EGameAction action, const ActionData&) { actions.push_back(action); });
    }

    auto Times(EGameAction action) const { return std::ranges::count(actions, action); }

    std::vector<EGameAction> actions;
};

TEST_F(Foundation, EachListenerListIsEmptiedAtItsOwnMoment)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            // All three subscribe while the menu is up, so the change to the gameplay screen shows
            // which lists are emptied with a scene and which one lasts.
            const Listener anyScene(GameEventsManager::onHappenedAction);
            const Listener wholeScene(GameEventsManager::onHappenedSceneAction);
            const Listener run(GameEventsManager::onHappenedGlobalAction);

            game.TapWhenReady("Menu/Play");
            game.Until("Gameplay/Screen/LevelNumber");
            // The menu went as a whole scene: neither scene list heard its own unload, nor anything since.
            EXPECT_EQ(anyScene.Times(EGameAction::App_SceneUnloaded), 0);
            EXPECT_EQ(wholeScene.Times(EGameAction::App_SceneUnloaded), 0);
            EXPECT_GE(run.Times(EGameAction::App_SceneUnloaded), 1);
            // The global list hearing the level start proves that the action was sent; without
            // this, the two zero counts below would also pass if nothing had happened.
            EXPECT_TRUE(game.StepUntil([&] { return run.Times(EGameAction::LevelStart) == 1; }));
            EXPECT_EQ(anyScene.Times(EGameAction::LevelStart), 0);
            EXPECT_EQ(wholeScene.Times(EGameAction::LevelStart), 0);
        });
}

TEST_F(Foundation, OnlyAReturnAfterMoreThanHalfAnHourStartsASession)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            const Listener run(GameEventsManager::onHappenedGlobalAction);
            const auto awayFor = [&](double seconds)
            {
                game.Pause();
                game.MoveClock(seconds);
                game.Resume();
                game.Wait(0.5f);
            };

            // An absence of exactly SESSIONS_DELAY must not count; one second more must. The pair
            // pins the comparison as strictly greater.
            awayFor(GameEventsManager::SESSIONS_DELAY);
            EXPECT_EQ(run.Times(EGameAction::SessionStart), 0);
            awayFor(GameEventsManager::SESSIONS_DELAY + 1);
            EXPECT_EQ(run.Times(EGameAction::SessionStart), 1);
            game.TapWhenReady("Menu/Play");
            game.Until("Gameplay/Screen/LevelNumber");
        });
    // The listener heard one start, yet the stored number is 2, because the launch has its own
    // session, begun before the listener subscribed.
    EXPECT_EQ(home.Pref("_session_number"), 2);
}

TEST_F(Foundation, AStoredValueOfAnOlderVersionBecomesTheFirstLanguagesOwn)
{
    // The key has no language prefix. Reading it should move the 9 stars of location 1 to
    // "en_scores" and remove the old key, which the checks after the run confirm.
    home.SetPref("_scores", std::string(R"({"1":9})"));
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            game.Until(StarsLabel);
            EXPECT_EQ(game.TextOf(StarsLabel), "9");
        });
    EXPECT_TRUE(home.Pref("_scores").is_null());
    EXPECT_EQ(nlohmann::json::parse(home.Pref("en_scores").get<std::string>())["1"], 9);
}

TEST_F(Foundation, ACampaignHoldsOverFetchedOverCachedOverDefaultAlsoWhenTheNextFetchFails)
{
    // Both campaigns set the same key to different values, so 33 can come from "summer" alone, and
    // 5 would reveal a wrong match. The object is sent as dumped text inside the config, not as
    // nested JSON.
    const nlohmann::json campaigns = {{"spring", {{"coins_for_share_screen", "5"}}},
                                      {"summer", {{"coins_for_share_screen", "33"}}}};
    home.SetRemoteConfig(
        nlohmann::json{{"coins_for_share_screen", "11"}, {"coins_for_fb_login", "70"}, {"campaigns", campaigns.dump()}}
            .dump());
    // The campaign name contains "summer" in another case and with text around it, so the match
    // has to ignore case and accept a part of the name.
    home.SetBehaviour(R"({"analytics": {"start_attribution": {"conversion_data": {"campaign": "Big_SUMMER_sale"}}}})");
    const int shippedLikeReward = ShippedInt("coins_for_fb_like_page");
    Run(
        [&](Driver& game)
        {
            // Read before the first wait, when this home has neither a cache nor a campaign, so
            // the default of 10 still holds.
            EXPECT_EQ(RemoteConfigValues::coins_for_share_screen(), 10);
            game.Until("Menu/Play");
            EXPECT_TRUE(game.StepUntil([] { return App::RemoteConfigController::IsRemoteLoaded(); }));
            EXPECT_EQ(RemoteConfigValues::coins_for_fb_login(), 70);
            EXPECT_EQ(RemoteConfigValues::coins_for_fb_like_page(), shippedLikeReward);
            // Waited for on its own, since the attribution that selects the campaign need not
            // arrive together with the fetched values.
            EXPECT_TRUE(game.StepUntil([] { return RemoteConfigValues::coins_for_share_screen() == 33; }));
            game.TapWhenReady("Menu/Play");
            game.Until("Gameplay/Screen/LevelNumber");
        });
    EXPECT_EQ(home.Pref("_ads_campaign"), "big_summer_sale");

    // The service now has other values but cannot be reached: the last run's values and campaign stand.
    home.SetRemoteConfig(R"({"coins_for_share_screen": "12", "coins_for_fb_login": "80"})");
    home.SetBehaviour(R"({"remote_config": {"fetch": {"fail": true}}})");
    Run(
        [&](Driver& game)
        {
            // Holds at once in the second run, before any fetch could finish, so the campaign must
            // have been restored from storage.
            EXPECT_EQ(RemoteConfigValues::coins_for_share_screen(), 33);
            game.Until("Menu/Play");
            // The loaded flag has to be raised after a failed fetch too, or whatever waits for it
            // would hang without a connection.
            EXPECT_TRUE(game.StepUntil([] { return App::RemoteConfigController::IsRemoteLoaded(); }));
            EXPECT_EQ(RemoteConfigValues::coins_for_fb_login(), 70);
            EXPECT_EQ(RemoteConfigValues::coins_for_share_screen(), 33);
            EXPECT_EQ(RemoteConfigValues::coins_for_fb_like_page(), shippedLikeReward);
            game.TapWhenReady("Menu/Play");
            game.Until("Gameplay/Screen/LevelNumber");
        });

    // Reached again, the service's new values replace the cached ones, but not the campaign's.
    home.SetBehaviour("{}");
    Run(
        [&](Driver& game)
        {
            game.Until("Menu/Play");
            EXPECT_TRUE(game.StepUntil([] { return App::RemoteConfigController::IsRemoteLoaded(); }));
            EXPECT_EQ(RemoteConfigValues::coins_for_fb_login(), 80);
            // The new config has no campaigns entry and offers 12 for this key, yet the campaign's
            // 33 kept from the first run still wins.
            EXPECT_EQ(RemoteConfigValues::coins_for_share_screen(), 33);
        });
}

TEST_F(Foundation, OneDamagedLocationOfTheStarsIsSkippedAndTheOthersKeepTheirs)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            // Makes location 3 the current one, so the stars label in the next run shows that
            // location's total.
            ApplicationController::SimpleLevelsManager()->OpenLevels(3, 1, true, true);
        });
    // The broken entry stands between two good ones: 7 on the label shows that reading went on
    // past it, and 2 for location 1 that the earlier value was kept.
    home.SetPref("en_scores", std::string(R"({"1":2,"2":"x","3":7})"));
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            game.Until(StarsLabel);
            EXPECT_EQ(game.TextOf(StarsLabel), "7");
            EXPECT_EQ(ApplicationController::PlayerDataManager()->GetScore(1), 2);
        });
}

TEST_F(Foundation, ABalanceStoredBelowZeroReadsAsNoneAndTakesGainsAgain)
{
    home.SetPref("_coins", -50);
    Run(
        [](Driver& game)
        {
            Do(game, "play 1");
            // A win added to the raw -50 could leave the balance negative; a gain of 10 would give
            // -40. Above zero means that counting restarted from none.
            EXPECT_GT(game.Pref("_coins"), 0);
            EXPECT_THAT(game.Stats().errors, testing::ElementsAre(testing::HasSubstr("stored coins = '-50'")));
        });
}

TEST_F(Foundation, MalformedJsonAnywhereGivesTheDefaultAndALogLine)
{
    // Breaks three stored values and the service's answer in different ways: cut off after a
    // colon, an unclosed array, doubled braces and a trailing comma.
    home.SetPref("_remote_configs", std::string("{\"coins_for_fb_login\": "));
    home.SetPref("en_scores", std::string("[1, 2"));
    home.SetPref("_inventory_items", std::string("{{"));
    home.SetRemoteConfig("{\"coins_for_fb_login\": 70,");
    const int shippedLoginReward = ShippedInt("coins_for_fb_login");
    Run(
        [&](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            game.Until("Gameplay/Screen/LevelNumber");
            EXPECT_TRUE(game.StepUntil([] { return App::RemoteConfigController::IsRemoteLoaded(); }));
            EXPECT_EQ(game.TextOf(StarsLabel), "0");
            EXPECT_EQ(RemoteConfigValues::coins_for_fb_login(), shippedLoginReward);

            // Collected after the values above have been read, so that parse errors raised by
            // those reads are included.
            const std::vector<std::string> errors = game.Stats().errors;
            const auto logged = [&](std::string_view part) {
                return std::ranges::any_of(errors, [&](const std::string& line)
                                           { return line.find(part) != std::string::npos; });
            };
            EXPECT_TRUE(logged("remote-config.json")) << Join(errors, "\n");
            // At least three, one for each of the broken preferences; further failures of the same
            // kind are allowed.
            EXPECT_GE(std::ranges::count_if(errors, [](const std::string& line)
                                            { return line.find("TryDeserializeObject") != std::string::npos; }),
                      3)
                << Join(errors, "\n");
        });
}
} // namespace
} // namespace VELKO
