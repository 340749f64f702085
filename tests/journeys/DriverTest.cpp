/*
 * Runs a small scene through the test driver and checks what reaches it: taps, a pinch, a resized
 * window, a kill, a quit, ads and a banner. Each run passes a Driver to a lambda, where Witness
 * joins the Count button and keeps its notes in memory and its counts in the preferences. Memory
 * serves checks inside the lambda, while checks after a run read the preferences through home. A
 * test may run several times, and home and options carry saved values and the clock from one run
 * to the next.
 */
#include "driver/Command.h"
#include "driver/Monkey.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// A game in miniature: it saves a count of taps and notes what the application and the ads tell it.
class Witness : public Component
{
public:
    // Waits for the button first. Tests join before they tap, because taps count only through the
    // handler added in OnCreate.
    static Witness& Join(Driver& game) { return *game.Until("Count")->AddComponent<Witness>(); }

    void OnCreate() override
    {
        GetComponent<Button>()->onClick.Add(this, &Witness::Count);
        // Both ads write to the one list, so notes give the order of events but not which ad
        // caused them.
        for (FullScreenAd* ad : {&Platform::Ads().Interstitial(), &Platform::Ads().Rewarded()})
        {
            ad->onDisplayed.Add(this, [this] { notes.push_back("displayed"); });
            ad->onRewardReceived.Add(this, [this] { notes.push_back("reward"); });
            ad->onHidden.Add(this, [this] { notes.push_back("hidden"); });
            ad->onLoadFailed.Add(this, [this](int) { notes.push_back("no ad"); });
            ad->onDisplayFailed.Add(this, [this](int) { notes.push_back("not displayed"); });
        }
    }
    void Update() override
    {
        ++updates;
        // Frames with one finger or none add no span, so the last span divided by the first is the
        // pinch's scale.
        if (const std::vector<Touch> touches = Input::Touches(); touches.size() == 2)
            spans.push_back(Distance(touches[0].position, touches[1].position));
    }
    void OnApplicationPause(bool paused) override { notes.push_back(paused ? "pause" : "resume"); }
    // Unlike Count, this does not call Save, so finding the value after a run shows that quitting
    // itself keeps unsaved preferences.
    void OnApplicationQuit() override { Platform::Preferences().SetInt("quit", 1); }

    std::vector<std::string> notes;
    std::vector<float> spans;
    int updates = 0;

private:
    void Count()
    {
        Platform::Preferences().SetInt("taps", Platform::Preferences().GetInt("taps") + 1);
        Platform::Preferences().Save();
    }
};

class DriverTest : public Journey
{
protected:
    DriverTest() { options.scene = "Driven"; }

    // The step between the calls lets the load report its outcome before the ad is shown, and the
    // last step does the same for the showing.
    static void Show(Driver& game, FullScreenAd& ad)
    {
        ad.Load("unit");
        game.Step();
        ad.Show("unit");
        game.Step();
    }
};

TEST_F(DriverTest, ReachesOnlyWhatAPlayerCould)
{
    Run(
        [](Driver& game)
        {
            const Witness& witness = Witness::Join(game);
            game.Tap("Screen/Count");
            game.Tap(Vec2(270, 230));
            // This point is off the button, so three taps make a count of 2.
            game.Tap(Vec2(270, 730));
            EXPECT_EQ(game.Pref("taps"), 2);
            EXPECT_EQ(game.TextOf("Count"), "Count");
            EXPECT_THAT([&] { game.Tap("Covered"); }, ThrowsMessage<DriverError>(HasSubstr("hits Screen/Lid")));
            EXPECT_FALSE(game.Sees("Unseen"));
            EXPECT_FALSE(game.Sees("Lid/Count"));

            game.Pinch({270, 480}, 2);
            ASSERT_FALSE(witness.spans.empty());
            EXPECT_NEAR(witness.spans.back() / witness.spans.front(), 2, 0.01);
        });
}

TEST_F(DriverTest, AResizedWindowTakesTapsWhereItNowShowsThings)
{
    Run(
        [](Driver& game)
        {
            Witness::Join(game);
            // A refused size comes back as a result with ok false, and the run goes on.
            EXPECT_EQ(Command::Run(game, "resize 50x50")["ok"], false);
            ASSERT_EQ(Command::Run(game, "resize 1080x960")["ok"], true);
            EXPECT_EQ(game.ScreenSize(), Vec2(1080, 960));
            // Wider than 3:4, the window puts bars beside the screen: the button's old place now lies in one.
            game.Tap(Vec2(270, 230));
            EXPECT_TRUE(game.Pref("taps").is_null());
            // The width is now 1080, so the button's centre has moved from x = 270 to x = 540 at
            // the same height.
            game.Tap(Vec2(540, 230));
            EXPECT_EQ(game.Pref("taps"), 1);
        });
}

TEST_F(DriverTest, AKillKeepsWhatWasSavedAndAQuitKeepsAll)
{
    Run(
        [&](Driver& game)
        {
            Witness::Join(game);
            game.Tap("Count");
            game.MoveClock(3600);
            Kill();
        });
    EXPECT_EQ(home.Pref("taps"), 1);
    // No value at all means that the kill skipped OnApplicationQuit. The second run ends by
    // returning from its lambda, which does quit.
    EXPECT_EQ(home.Pref("quit"), nullptr);

    Run(
        [](Driver& game)
        {
            Witness::Join(game);
            EXPECT_EQ(Clock::Now().Hour(), 13);
        });
    EXPECT_EQ(home.Pref("quit"), 1);
}

TEST_F(DriverTest, AnErrorLoggedDuringALifeFailsTheTest)
{
    const auto failingJourney = [&]
    {
        Run([](Driver&) { Log::Error("unexpected"); });
        // EXPECT_EXIT runs this in a child process, so the failure that the logged error causes
        // stays there and becomes exit code 1.
        std::_Exit(HasFailure());
    };
    EXPECT_EXIT(failingJourney(), testing::ExitedWithCode(1), "unexpected");
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfForASeed)
{
    std::vector<std::pair<Json, DateTime>> outcomes;
    for (const int seed : {5, 5, 6})
    {
        home.SetPref("taps", 0);
        options.seed = seed;
        // Run leaves its final clock in options, so without this reset the second play with seed 5
        // would start later than the first.
        options.clock = DriverOptions().clock;
        Run(
            [](Driver& game)
            {
                Witness::Join(game);
                RunMonkey(game, 100);
            });
        outcomes.emplace_back(home.Pref("taps"), options.clock);
    }
    EXPECT_GT(outcomes[0].first, 0);
    EXPECT_TRUE(outcomes[0] == outcomes[1]);
    EXPECT_FALSE(outcomes[0] == outcomes[2]);
}

TEST_F(DriverTest, AnAdFreezesTheGameAndRewardsOnlyWhenWatchedToItsEnd)
{
    Run(
        [](Driver& game)
        {
            Witness& witness = Witness::Join(game);
            Show(game, Platform::Ads().Rewarded());
            const int updates = witness.updates;
            const DateTime start = Clock::UtcNow();
            game.Wait(1.5f);
            game.Tap(Vec2(270, 230));
            // The ad stops the game's updates and takes the tap, while the clock runs on.
            EXPECT_EQ(witness.updates, updates);
            EXPECT_EQ(game.Pref("taps"), nullptr);
            EXPECT_GT((Clock::UtcNow() - start).TotalSeconds(), 1.5);
            EXPECT_EQ(game.TextOf("Ad/Countdown"), "Your reward in 2");

            // Going to the background under an ad is no second pause, and coming back no resume.
            game.Pause();
            game.Wait(10);
            game.Resume();
            game.UntilGone("Ad", 2);
            // Taking the notes out leaves an empty list, so the second ad is judged on its own
            // events.
            EXPECT_THAT(std::exchange(witness.notes, {}),
                        ElementsAre("pause", "displayed", "resume", "reward", "hidden"));

            Show(game, Platform::Ads().Rewarded());
            game.Tap("Ad/Close");
            game.UntilGone("Ad", 0.1f);
            EXPECT_THAT(witness.notes, ElementsAre("pause", "displayed", "resume", "hidden"));
            game.Tap("Count");
            EXPECT_EQ(game.Pref("taps"), 1);
        });
}

TEST_F(DriverTest, AnAdThatDidNotLoadIsNotShownAndTheBannerComesAndGoes)
{
    home.SetBehaviour(R"({"ads": {"no_ad": true}})");
    Run(
        [](Driver& game)
        {
            const Witness& witness = Witness::Join(game);
            Show(game, Platform::Ads().Interstitial());
            EXPECT_THAT(witness.notes, ElementsAre("no ad", "not displayed"));

            Platform::Ads().CreateBanner("unit", Color::Black());
            Platform::Ads().ShowBanner("unit");
            // The strip is 50 units high at 160 to the inch, which makes 100 pixels on a 320 dpi
            // screen.
            EXPECT_NEAR(game.Until("AdBanner/Strip")->WorldRect().size.y, Screen::Dpi() * 50 / 160, 0.5);
            game.Tap("AdBanner/Strip");
            Platform::Ads().HideBanner("unit");
            game.UntilGone("AdBanner", 0.1f);
            EXPECT_THAT(game.Stats().missing, IsEmpty());
        });
    EXPECT_EQ(home.CallCount("ads", "click_banner"), 1);
}
} // namespace
} // namespace VELKO
