#include "platform/services/StandIns.h"
#include "engine/core/Strings.h"
#include "engine/resources/Content.h"
#include "platform/services/LinkService.h"
#include "support/PlatformTest.h"

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

namespace VELKO
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using StandInsTest = PlatformTest;

TEST_F(StandInsTest, AnswersComeOnceOnALaterFrameAsScripted)
{
    // Settings on a call win over those on its service: "slow" succeeds after a second, "plain"
    // takes the failure from "shop", and "other", which has no script, succeeds.
    home.SetBehaviour(R"({"shop": {"fail": true, "slow": {"delay": 1, "fail": false}, "mute": {"silent": true}}})");
    std::vector<std::string> answers;
    const auto call = [&](const char* service, const char* name)
    {
        // The name is captured by value because the callback runs after this lambda has returned.
        Platform::StandIns().Answer(service, name,
                                    [&, name](bool ok) { answers.push_back(fmt::format("{} {}", name, ok)); });
    };
    call("shop", "slow");
    call("shop", "mute");
    call("shop", "plain");
    call("other", "unscripted");
    EXPECT_THAT(answers, ElementsAre());

    // Just short of the second that "slow" takes. The silent call is still missing after the
    // longer wait below.
    Wait(0.9f);
    EXPECT_THAT(answers, ElementsAre("plain false", "unscripted true"));
    Wait(5);
    EXPECT_THAT(answers, ElementsAre("plain false", "unscripted true", "slow true"));
}

TEST_F(StandInsTest, AMalformedScriptIsLoggedOnceAndIgnored)
{
    // The last brace is missing. The "available": false before the break must not count either, so
    // there is a vibrator.
    home.SetBehaviour(R"({"vibration": {"available": false)");
    EXPECT_TRUE(Platform::Vibration().HasVibrator());
    EXPECT_TRUE(Platform::Vibration().HasAmplitudeControl());
    // Two questions were asked of the broken script, but one line is logged.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("behaviour.json")));
}

TEST_F(StandInsTest, TheRecordIsCappedAndKeepsItsNewestWholeLines)
{
    // A hundred lines of 100,000 characters make about 10 MB. Fewer than half may remain, and the
    // newest must be the last of them.
    constexpr int Lines = 100;
    const std::string padding(100'000, 'x');
    for (int line = 1; line <= Lines; ++line)
        Platform::CrashReports().LogException(std::to_string(line), padding);

    const std::vector<Json> calls = home.Calls("crash_reports");
    EXPECT_LT(calls.size(), Lines / 2);
    EXPECT_EQ(calls.back()["message"], std::to_string(Lines));
}

TEST_F(StandInsTest, FetchedValuesHoldOverDefaultsOnceActivated)
{
    RemoteConfigService& config = Platform::RemoteConfig();
    const auto fetch = [&]
    {
        config.Fetch({}, [](FetchOutcome) {});
        // The outcome is known only after a frame, so the status is read after this Step.
        Step();
        return config.LastFetch().status;
    };
    config.SetDefaults({{"coins", "10"}, {"hints", "3"}});
    home.SetRemoteConfig(R"({"coins": "20", "table": {"a": 1}})");
    EXPECT_EQ(fetch(), FetchStatus::Success);
    // Fetching alone changes nothing that is read: the default holds until ActivateFetched.
    EXPECT_EQ(config.GetValue("coins"), "10");

    config.ActivateFetched();
    // The default "hints" stays beside the fetched keys, and a value that is an object reads as
    // its compact JSON text.
    EXPECT_THAT(config.Keys(), ElementsAre("coins", "hints", "table"));
    EXPECT_EQ(config.GetValue("table"), R"({"a":1})");

    home.SetRemoteConfig("[broken");
    EXPECT_EQ(fetch(), FetchStatus::Error);
    home.SetRemoteConfig("{}");
    // The configuration is readable again here, so this failure comes from the script alone.
    home.SetBehaviour(R"({"remote_config": {"fail": true}})");
    EXPECT_EQ(fetch(), FetchStatus::Error);
    // Activating after failed fetches keeps the earlier values. Had the empty configuration been
    // taken, "coins" would fall back to "10".
    config.ActivateFetched();
    EXPECT_EQ(config.GetValue("coins"), "20");
}

TEST_F(StandInsTest, AnalyticsKeepParameterTypesRecordNoKeyAndAttributeOnce)
{
    home.SetBehaviour(R"({"analytics": {"conversion_data": {"campaign": "Summer"}}})");
    std::vector<std::string> received;
    AnalyticsService& analytics = Platform::Analytics();
    analytics.onConversionData.Add(this, [&](const std::string& data) { received.push_back(data); });
    analytics.StartAttribution("Tracker", "secret-key", false);
    // The second start must not deliver the conversion data again.
    analytics.StartAttribution("Tracker", "secret-key", false);
    analytics.LogEvent("Tracker", "Won", {{"level", 3}, {"first", true}, {"time", 1.5}, {"word", "fern"}});
    Wait(1);

    EXPECT_THAT(received, ElementsAre(R"({"campaign":"Summer"})"));
    EXPECT_EQ(home.Calls("analytics", "event").at(0)["parameters"].dump(),
              R"({"level":3,"first":true,"time":1.5,"word":"fern"})");
    // Searches the whole record as text, so the key would be found under any name.
    EXPECT_THAT(*home.ReadFile("services/calls.jsonl"), testing::Not(HasSubstr("secret-key")));
}

TEST_F(StandInsTest, LinksAndPushMessagesWaitForAListener)
{
    // The null stands for a message without content, which reaches the listener as an empty
    // optional.
    home.SetBehaviour(R"({"push": {"messages": [{"id": "m1", "opened": true}, null]}})");
    application->ReceiveLink("https://example.org/?type=1");
    // Time passes with nobody listening, so anything delivered now would be lost and missing from
    // the list below.
    Wait(1);

    std::vector<std::string> received;
    Platform::DeepLinks().onLinkReceived.Add(this, [&](const std::string& link) { received.push_back(link); });
    Platform::Push().onMessageReceived.Add(this, [&](const std::optional<PushMessage>& message)
                                           { received.push_back(message ? message->id : "none"); });
    Wait(1);
    EXPECT_THAT(received, ElementsAre("https://example.org/?type=1", "m1", "none"));
}

TEST_F(StandInsTest, OnlyWebAndMailLinksAndTheGamesOwnPagesReachTheDesktop)
{
    // Written on the opener's thread, and read once every answer has come back.
    std::vector<std::string> opened;
    int answers = 0;
    application.emplace(PlatformOptions{.home = home.Folder(),
                                        .openLink = [&](const std::string& url, std::stop_token)
                                        {
                                            opened.push_back(url);
                                            return LinkOutcome{.opened = true};
                                        }});
    const std::string page = Content::Locate("privacy/ru.html").value();
    const std::string folder = page.substr(0, page.rfind('/'));
    // The paths out of the folder are tried plainly, with escaped dots and with escaped slashes. A
    // folder, a missing page and text without a scheme are refused too. Of these ten, only the web
    // link and the page itself may be opened.
    for (const std::string& url : {std::string("file:///etc/passwd"), FileUrl(folder + "/../../../../../../etc/passwd"),
                                   FileUrl(folder + "/%2E%2E/%2E%2E/%2E%2E/etc/passwd"),
                                   "file://" + Replace(folder, "/", "%2F") + "%2F..%2F..%2F..%2F..%2Fetc%2Fpasswd",
                                   FileUrl(folder), FileUrl(folder + "/none.html"), std::string("--help"),
                                   std::string("https://example.org"), std::string("/bin/sh"), FileUrl(page)})
        Platform::Links().OpenUrl(url, [&](bool) { ++answers; });
    Platform::Links().OpenUrl("mailto:a@example.org?subject=" + EscapeUrl("1+1 & ж"), [&](bool) { ++answers; });
    // Waits up to 5 seconds. Step is needed because the answers are delivered on this thread, and
    // refused links are answered as well: ten from the list and one mail link.
    for (int tries = 0; tries < 500 && answers < 11; ++tries)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
    }
    ASSERT_EQ(answers, 11);

    // The plus sign becomes %2B because a bare plus stands for a space.
    EXPECT_THAT(opened,
                ElementsAre("https://example.org", FileUrl(page), "mailto:a@example.org?subject=1%2B1+%26+%D0%B6"));
    EXPECT_EQ(UnescapeUrl(FileUrl("/a b/Ж%.html")), "file:///a b/Ж%.html");
    // A percent sign with no two hex digits after it stays as it is.
    EXPECT_EQ(UnescapeUrl("100%"), "100%");
}

TEST_F(StandInsTest, LinksStillWaitingAtQuitAreNotOpened)
{
    // Atomic because the opener's thread counts while this one reads.
    std::atomic<int> calls = 0;
    application.emplace(PlatformOptions{.home = home.Folder(),
                                        .openLink = [&](const std::string&, std::stop_token stop)
                                        {
                                            ++calls;
                                            // As the desktop's opener does, it gives up once the game quits.
                                            while (!stop.stop_requested())
                                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                            return LinkOutcome{.opened = true};
                                        }});
    for (const char* url : {"https://example.org/1", "https://example.org/2", "https://example.org/3"})
        Platform::Links().OpenUrl(url);
    // Quitting must find the first link inside the opener and the other two still waiting behind
    // it.
    for (int tries = 0; tries < 500 && calls == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Quitting has to request the stop, or the first call would never return. The count of one
    // shows that the waiting links were dropped.
    application.reset();
    EXPECT_EQ(calls, 1);
}
} // namespace
} // namespace VELKO
