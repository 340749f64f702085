/*
 * Checks which analytics events reach each service, in what order, and how the stored session
 * counters behave. The preferences and the behaviour of the ads are prepared through home before
 * Run starts the game, and the calls made by the game are read back from home.
 */
#include "support/Journey.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using AnalyticsStart = Journey;

TEST_F(AnalyticsStart, EventsAreHeldUntilTheAdsHaveStartedAndThenSentInOrder)
{
    constexpr float AdsDelay = 10;
    home.SetPref("_gdpr_accept", 1);
    // Doubled braces are literal in a format string, so the text becomes {"ads": {"delay": 10}}.
    home.SetBehaviour(fmt::format(R"({{"ads": {{"delay": {}}}}})", AdsDelay));
    Run(
        [&](Driver& game)
        {
            game.TapWhenReady("Menu/OpenSettings");
            EXPECT_EQ(home.CallCount("analytics", "event"), 0);

            game.Wait(AdsDelay);
            const std::vector<std::string> sent = home.Events("AppMetrica");
            auto previous = sent.begin();
            for (const char* event : {"SessionStart", "FirstAppLaunch", "ButtonClick", "AppLaunch"})
            {
                // Each search starts at the event found last, so other events may lie between
                // these four but their order is fixed.
                previous = std::find(previous, sent.end(), event);
                ASSERT_NE(previous, sent.end()) << event << " in " << Join(sent, " ");
            }
            EXPECT_THAT(home.Events("Firebase"), testing::Contains("AppLaunch"));
            EXPECT_THAT(home.Events("Firebase"), testing::Not(testing::Contains("ButtonClick")));
            // The saved count is already 1 while the event carries 0, so the event takes its
            // number before the increase.
            EXPECT_EQ(game.Pref("_session_number"), 1);

            const std::vector<Json> calls = home.Calls("analytics", "event");
            const auto start =
                std::ranges::find_if(calls, [](const Json& call) { return call["event"] == "SessionStart"; });
            ASSERT_NE(start, calls.end());
            EXPECT_EQ((*start)["parameters"]["session_number"], 0) << "the count from before this session";
        });
}

TEST_F(AnalyticsStart, ASessionCountAtItsLargestStaysThere)
{
    // A save edited by hand can hold any number.
    static constexpr int Largest = std::numeric_limits<int>::max();
    // Adding one to the largest int would overflow, which is undefined for signed numbers, so the
    // count has to stop here.
    home.SetPref("_session_number", Largest);
    home.SetPref("_session_number_per_day", Largest);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            EXPECT_EQ(game.Pref("_session_number"), Largest);
            EXPECT_EQ(game.Pref("_session_number_per_day"), Largest);
        });
}
} // namespace
} // namespace VELKO
