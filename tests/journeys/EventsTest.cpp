/*
 * Plays the game from the menu into its timed events (Paris, Zoo, Clinic) and back to the story,
 * checking places, coins, lives and stored preferences. A test prepares `home` (preferences,
 * remote config) and `options.clock` first, then calls `Run`, which plays one life of the game.
 * Progress passes from one life to the next through what the game has stored, so a test with
 * several `Run` calls checks persistence as well. `SkipStoryTo` uses up a life itself, so settings
 * meant for the whole test have to be made before it.
 */
#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "board/inventory/InventoryController.h"
#include "driver/Autoplay.h"
#include "driver/LevelPlay.h"
#include "foundation/state/GameStateController.h"
#include "levels/managers/LevelsManager.h"
#include "modes/events/EventLocation.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "rewards/keys/LocationChests.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "support/Bounded.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using App::ApplicationController;
using Levels::ELocationType;
using Lives = Modes::SpecialModeLivesController;
using Zoo = Modes::SpecialZooModeController;

// In seconds, as `MoveClock` and `AddSeconds` take it: one life comes back every 20 minutes.
constexpr int LifePeriod = 1200;
// Stands in for the stored count when the game has written no lives preference, which is read as a
// full set.
constexpr int FullLives = 5;

class Events : public Journey
{
protected:
    Events() { home.SetPref("_gdpr_accept", 1); }

    /// A life of its own, after which the story stands at this level.
    void SkipStoryTo(int location, int level)
    {
        // The arguments are captured by value. `OpenLevels` has to wait for the menu, and the new
        // position is picked up by the next `Run`, not by this one.
        Run(
            [=](Driver& game)
            {
                game.Until("Menu/Play");
                ApplicationController::SimpleLevelsManager()->OpenLevels(location, level, true, true);
            });
    }

    // Keeps Paris from getting in the way of tests about the other events. Call it before
    // `SkipStoryTo`, which already starts a life with the config as it then stands.
    void PutOffParis()
    {
        home.SetRemoteConfig(R"({"special_paris_level_force_active": "99_1", "special_paris_block_location": "0"})");
    }

    // Reads the levels manager in charge at the moment: `Simple` means the story, a `Special_`
    // type means that event. Like `Coins`, it asks the running application, so it is called only
    // inside a `Run`.
    static ELocationType Place() { return ApplicationController::CurrentLevelsManager()->CurrentLocationType(); }
    static int Coins() { return ApplicationController::PlayerDataManager()->CoinsCount(); }

    // Tests the condition before every level, so nothing is played if it already holds. With
    // `mostLevels` at 3 it is tested four times: at the start and after each of the three levels,
    // and only then does the helper throw. `mostLevels` must not be negative, because the limit is
    // an equality test.
    static void PlayUntil(Driver& game, const std::function<bool()>& isThere, int mostLevels)
    {
        for (int played = 0; !isThere(); ++played)
        {
            if (played == mostLevels)
                throw DriverError(fmt::format("not there after {} levels", played));
            Autoplay::Play(game, 1);
        }
    }

    /// From the story into the event, through all of it and back.
    static void PlayThrough(Driver& game, ELocationType event, int mostLevelsBefore)
    {
        game.Until("Menu/Play");
        // The caller's limit covers only the story levels before the event, so a late start fails
        // here and not in the event's own part.
        PlayUntil(
            game, [=] { return Place() == event; }, mostLevelsBefore);
        const Levels::LocationItem& location = *Modes::EventLocation::Find(event);
        // The event gets exactly as many levels as it has. Needing even one more to return to the
        // story makes `PlayUntil` throw.
        PlayUntil(
            game, [] { return Place() == ELocationType::Simple; }, location.LevelsCount());
        // Being back in the story does not prove the event was finished, so completeness and the
        // stored state are both checked.
        EXPECT_TRUE(location.IsFullComplete());
        EXPECT_EQ(location.LocationState(), Levels::ELevelState::Completed);
    }

    /// Declines invitations and reads dialogues on the way.
    static void Reach(Driver& game, std::string_view target)
    {
        // Bounds the loop to 100 glances with a wait of 1 after each, so a target that never shows
        // ends in an error and not in a hang.
        constexpr int Patience = 100;
        for (int glance = 0; glance < Patience && !game.CanTap(target); ++glance)
        {
            // The order is a priority, since only the first obstacle that can be tapped is taken
            // per glance. `Narrative/No` stands before `Narrative/Backdrop` so that an invitation
            // is declined before the dialogue is tapped on. The target is tested ahead of the
            // list, so a name from it, such as `Menu/Play`, can itself be a target and is then
            // left untapped.
            for (const char* obstacle :
                 {"Narrative/No", "Narrative/Backdrop", "TutorTarget", "Buttons/Pick", "Table/Card1", "Daily7/Open",
                  "Daily7/Tomorrow", "LevelIntro/Start", "Continue", "Close", "Menu/Play", "ToLocation"})
                if (game.CanTap(obstacle))
                {
                    game.Tap(obstacle);
                    break;
                }
            game.Wait(1);
        }
        // Looks once more, because the target may have appeared during the last wait. The target
        // is not tapped here; that is left to the caller.
        if (!game.CanTap(target))
            throw DriverError(fmt::format("{} never came into reach", target));
    }
};

TEST_F(Events, AnOrdinaryPlayerMeetsEveryEventInTheStory)
{
    // Nothing in the shipped settings hangs on the calendar: a leap day in the evening serves as well as any.
    options.clock = DateTime(2028, 2, 28, 22);
    Run(
        [](Driver& game)
        {
            constexpr int StoryLevelsToTheClinic = 400;
            std::vector<ELocationType> met;
            // Records as well as tests: `PlayUntil` calls it between levels, and it notes the
            // current event if it differs from the last one noted. Places seen as Paris, Paris,
            // Simple, Zoo give two entries, Paris and Zoo, so a long stay counts once.
            const auto hasMetAll = [&met]
            {
                if (Levels::IsSpecialLocation(Place()) && (met.empty() || met.back() != Place()))
                    met.push_back(Place());
                return met.size() == 3;
            };
            game.Until("Menu/Play");
            PlayUntil(game, hasMetAll, StoryLevelsToTheClinic);
            // Compares the order too: Paris first, then Zoo, then Clinic.
            EXPECT_EQ(met, (std::vector{ELocationType::Special_Paris, ELocationType::Special_Zoo,
                                        ELocationType::Special_Clinic}));
        });
}

TEST_F(Events, ParisStartsInTheThirdLocationAndCanBePlayedToItsEnd)
{
    // From level 11 the event has to begin within the three levels allowed below.
    SkipStoryTo(3, 11);
    Run([](Driver& game) { PlayThrough(game, ELocationType::Special_Paris, 3); });
}

// The café opens at the level where a spin may be due, and the wheel then takes the level start's turn.
TEST_F(Events, TheCafesInvitationFollowsTheWheelThatOpenedWithTheLevel)
{
    SkipStoryTo(3, 12);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            SkipTutorials({App::ETutorialStep::Narrative_SpecialMode_Activate});
            // A spin in stock and a last spin two days ago make the wheel due. Both must be in
            // place before `Menu/Play` is tapped, as the wheel is expected to open with the level.
            Board::InventoryController::Instance()->Increment(EInventoryItem::DAILY_SPIN, 1);
            Rewards::UILuckyWheelScreen::SetLastSpinTime(Clock::UtcNow() - TimeSpan::FromDays(2));
            game.TapWhenReady("Menu/Play");
            game.TapWhenReady("LuckyWheel/Close");
            // The invitation must follow the closing of the wheel without another level start, so
            // only a short limit is given.
            ASSERT_TRUE(game.StepUntil([] { return GameStateController::Instance()->InNarrative.IsActive(); }, 3));
            game.Until("Narrative/Yes", 3);
            // Typed out.
            game.Wait(3);
            EXPECT_EQ(game.TextOf("Question/Message"),
                      Localization::Get("Narrative/Narrative_SpecialLevel_AvailableFirst"));
            game.TapWhenReady("Narrative/Yes");
            EXPECT_TRUE(game.StepUntil([] { return Place() == ELocationType::Special_Paris; }));
        });
}

TEST_F(Events, AnEventWhoseLastWinClosedTheGameIsRenovatedAfterwards)
{
    SkipStoryTo(3, 11);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            PlayUntil(
                game, [] { return Place() == ELocationType::Special_Paris; }, 3);
            const Levels::LocationItem& paris = *Modes::EventLocation::Find(ELocationType::Special_Paris);
            // Stops at full progress, which comes before `IsFullComplete`: the levels are won but
            // the location is not yet finished. The assertion after it makes sure that this gap
            // was really hit, otherwise the next life would have nothing to make up for.
            PlayUntil(
                game, [&] { return paris.GetProgress() >= 1; }, paris.LevelsCount());
            // The life ends on the win, before the location shows what is left to buy.
            ASSERT_FALSE(paris.IsFullComplete());
        });
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            const Levels::LocationItem& paris = *Modes::EventLocation::Find(ELocationType::Special_Paris);
            // Completion must follow from the stored progress within two more levels.
            PlayUntil(
                game, [&] { return paris.IsFullComplete(); }, 2);
        });
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            // A third life reads the state afresh, so the completion must have been stored and not
            // just held in memory by the life before.
            EXPECT_TRUE(Modes::SpecialParisModeController::IsComplete());
            EXPECT_EQ(Modes::EventLocation::Find(ELocationType::Special_Paris)->LocationState(),
                      Levels::ELevelState::Completed);
        });
}

TEST_F(Events, TheZooStartsWithRenovationInTheFourthLocationAndCanBePlayedToItsEnd)
{
    PutOffParis();
    SkipStoryTo(4, 1);
    Run([](Driver& game) { PlayThrough(game, ELocationType::Special_Zoo, 25); });
}

TEST_F(Events, TheClinicStartsAfterItsWaitAndCanBePlayedToItsEnd)
{
    PutOffParis();
    SkipStoryTo(8, 5);
    Run(
        [](Driver& game)
        {
            // Two levels, five minutes on the clock and a third level still leave the player in
            // the story. The event is entered only in the next life, within three levels.
            Autoplay::Play(game, 2);
            game.MoveClock(5 * 60);
            Autoplay::Play(game, 1);
            EXPECT_EQ(Place(), ELocationType::Simple);
        });
    Run([](Driver& game) { PlayThrough(game, ELocationType::Special_Clinic, 3); });
}

TEST_F(Events, TheClinicsWaitEndsWhenAClockPutBackHasLeftItsStartAhead)
{
    PutOffParis();
    SkipStoryTo(8, 5);
    Run([](Driver& game) { Autoplay::Play(game, 3); });
    // Takes effect with the next `Run`. The start of the wait, noted in the life before, now lies
    // some 400 days in the future, and a plain comparison of times would keep the clinic shut for
    // that long.
    options.clock = options.clock.AddDays(-400);
    Run(
        [](Driver& game)
        {
            game.MoveClock(5 * 60);
            PlayThrough(game, ELocationType::Special_Clinic, 3);
            // `Each` also accepts an empty list: the complaint about the clock may come any number
            // of times, but no other error may.
            EXPECT_THAT(game.Stats().errors, testing::Each(testing::HasSubstr("days behind the last session")));
        });
}

TEST_F(Events, AnOpenClinicStaysOpenAfterAClockPutBack)
{
    PutOffParis();
    SkipStoryTo(8, 5);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            game.Wait(2);
            // Opens the clinic straight from the menu, so that the only thing left to test is
            // whether it survives the change of clock.
            Modes::SpecialClinicModeController::Instance()->CheckActive(true);
            ASSERT_TRUE(Modes::SpecialClinicModeController::IsActive());
        });
    options.clock = options.clock.AddDays(-400);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            EXPECT_TRUE(Modes::SpecialClinicModeController::IsActive());
            EXPECT_THAT(game.Stats().errors, testing::Each(testing::HasSubstr("days behind the last session")));
        });
}

TEST_F(Events, AnExpiredZooEpisodePaysItsChestsOnce)
{
    PutOffParis();
    SkipStoryTo(4, 1);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            PlayUntil(
                game, [] { return Place() == ELocationType::Special_Zoo; }, 25);
            Levels::LocationItem& zoo = *Modes::EventLocation::Find(ELocationType::Special_Zoo);
            // Raises every upgrade to the second state without playing for it, so that there are
            // chests to collect. The state is saved before the tasks are loaded from the location.
            for (const auto item : Levels::LocationUpgradesItems::GetItemKeys())
                zoo.UpgradesItem()->SetUpgradeState(item, Levels::EUpgradeState::Second);
            zoo.SaveState();
            const int earned =
                std::ranges::count_if(Rewards::LocationChests::LoadTasks(zoo), &Rewards::ITaskItem::CanCollect);
            // Without this, an episode that earned nothing would pass the comparison below as 0
            // against 0.
            ASSERT_GT(earned, 0);

            // One hour more than three days, by which time the episode must have run out.
            game.MoveClock(73 * 3600);
            Reach(game, "Menu/Play");
            EXPECT_FALSE(Zoo::IsActive());
            EXPECT_EQ(game.Pref("en_keys_and_chests_by_location1002"), earned);
        });
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            game.Wait(2);
            const int coins = Coins();
            const Json hints = game.Pref("_inventory_items");
            // Starts and stops a second episode in which nothing was earned. Coins and the whole
            // inventory text must stay as they were, which shows that the first episode's chests
            // are not paid again.
            Zoo::Instance()->StartMode(*Zoo::Instance()->GetNextModeParams());
            Zoo::Instance()->StopCurrentMode();
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(game.Pref("_inventory_items"), hints);
            // Both episodes are entered as used, the expired one and the one stopped at once.
            EXPECT_EQ(game.Pref("_special_zoo_used_events"), "[1,2]");
        });
}

// `price` is the text sent as remote config, `spent` the coins that must really go. They differ
// for a price below zero: "-50" must cost 0 and must not add 50 coins.
struct CertificatePrice
{
    const char* name;
    const char* price;
    int spent;
};

class Certificate : public Events, public testing::WithParamInterface<CertificatePrice>
{
};

TEST_P(Certificate, LiftsTheParisBlockForItsPriceAndForNothingWhenItHasNone)
{
    home.SetPref("_coins", 1000);
    // Doubled braces are how fmt writes a single one, so the first case yields
    // {"special_paris_certificate_price": "300"}.
    home.SetRemoteConfig(fmt::format(R"({{"special_paris_certificate_price": "{}"}})", GetParam().price));
    SkipStoryTo(6, 1);
    Run(
        [](Driver& game)
        {
            Reach(game, "Certificate/Buy");
            // Read only now, since `Reach` may tap through things that change the balance on the
            // way.
            const int coins = Coins();
            game.TapWhenReady("Certificate/Buy");
            game.UntilGone("Certificate/Buy");
            EXPECT_EQ(Coins(), coins - GetParam().spent);
            game.Wait(3);
            Reach(game, "ToLevel");
            game.TapWhenReady("ToLevel");
            game.Wait(3);
            Reach(game, "ToLocation");
            // Buying the certificate must not move the story: the level is still the one set by
            // `SkipStoryTo(6, 1)`.
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "6_1");
        });
}

// The last argument turns `name` into the test's suffix. GoogleTest wants such names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, Certificate,
                         testing::Values(CertificatePrice{"Priced", "300", 300}, CertificatePrice{"Free", "0", 0},
                                         CertificatePrice{"BelowZero", "-50", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Events, TheZooButtonCountsItsDaysDownWhileTheScreenStaysAndGoesWithTheEpisode)
{
    PutOffParis();
    SkipStoryTo(4, 1);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            game.Wait(2);
            Zoo::Instance()->StartMode(*Zoo::Instance()->GetNextModeParams());
            Reach(game, "Zoo/EventFace");
            const double left = (*Zoo::EndTime() - Clock::UtcNow()).TotalDays();
            // The steps below need at least two days: the first move goes to 1.5 days before the
            // end and must not run backwards.
            ASSERT_GE(left, 2);
            // The cast cuts off the fraction, so 2.9 days read as "2 d left".
            EXPECT_EQ(game.TextOf("Zoo/DaysLeft"), fmt::format("{} d left", static_cast<int>(left)));

            // Leaves 1.5 days whatever the length of the episode: with 2.9 days left it moves 1.4
            // days, or 120960 seconds. The next move leaves half a day, where the button changes
            // from days to time, and the last 12 hours use that up.
            game.MoveClock((left - 1.5) * 24 * 3600);
            game.Wait(1);
            EXPECT_EQ(game.TextOf("Zoo/DaysLeft"), "1 d left");
            game.MoveClock(24 * 3600);
            game.Until("Zoo/TimeLeft", 2);
            game.MoveClock(12 * 3600);
            EXPECT_TRUE(game.StepUntil([&] { return !game.Sees("Zoo/EventFace"); }, 3));
        });
}

TEST_F(Events, AZooEpisodeRunsOnAfterAClockPutBackAndNoLongerThanItsHours)
{
    PutOffParis();
    SkipStoryTo(4, 1);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            game.Wait(2);
            Zoo::Instance()->StartMode(*Zoo::Instance()->GetNextModeParams());
        });
    const Json used = home.Pref("_special_zoo_used_events");
    // The preference is a string that itself holds JSON, hence the second parse. `duration` is in
    // hours, as the comparison with `TotalHours` below relies on.
    const double hours = Json::parse(home.Pref("_special_zoo_current_event").get<std::string>())["duration"];
    options.clock = options.clock.AddDays(-400);
    Run(
        [&used, hours](Driver& game)
        {
            Reach(game, "Zoo/EventFace");
            ASSERT_TRUE(Zoo::IsActive());
            const double left = (*Zoo::EndTime() - Clock::UtcNow()).TotalHours();
            // The time left is measured on the clock that was put back. An end time kept unchanged
            // would lie 400 days, or 9600 hours, too far off and fail the upper bound; an episode
            // cut short fails the lower one.
            EXPECT_GT(left, hours - 1);
            EXPECT_LE(left, hours);
            // An unchanged list shows that the same episode goes on and no further one was used
            // up.
            EXPECT_EQ(game.Pref("_special_zoo_used_events"), used);
            EXPECT_THAT(game.Stats().errors, testing::Each(testing::HasSubstr("days behind the last session")));
        });
}

TEST_F(Events, AParisBlockFromBelowTheFirstLocationBlocksNothing)
{
    home.SetRemoteConfig(R"({"special_paris_block_location": "-1"})");
    Run(
        [](Driver& game)
        {
            Autoplay::Enter(game);
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_1");
            // Unlike `Each`, `ElementsAre` wants exactly one error: the bad value must be
            // reported, and only once.
            EXPECT_THAT(game.Stats().errors,
                        testing::ElementsAre(testing::HasSubstr("special_paris_block_location is -1")));
        });
}

TEST_F(Events, AnEntryWithoutLivesOpensTheShopOnTheCountAndTheTimeToTheNextLife)
{
    home.SetPref("en_special_lives", 0);
    SkipStoryTo(3, 13);
    Run(
        [](Driver& game)
        {
            Reach(game, "Events/Paris/EventFace");
            game.TapWhenReady("Events/Paris/Button");
            game.Until("Shop/Close");
            game.Wait(1);
            EXPECT_EQ(game.TextOf("LivesPage/Lives/LivesCount"), "0");
            // Minutes and seconds are enough, because a life takes at most 20:00 to return. The
            // pattern has to match the whole text.
            EXPECT_THAT(game.TextOf("LivesPage/Lives/NextLife"), testing::MatchesRegex("[0-5][0-9]:[0-5][0-9]"));

            // The count on the page opens nothing more.
            game.Tap("LivesPage/Lives");
            game.Wait(1);
            game.TapWhenReady("Shop/Close");
            game.Wait(2);
            // One tap on close must be enough. A second shop opened by the tap on the count would
            // still be seen here.
            EXPECT_FALSE(game.Sees("Shop/Close"));
            EXPECT_EQ(Place(), ELocationType::Simple);
        });
}

TEST_F(Events, LivesReturnOnePerPeriodAndWithoutAnyEntryIsRefused)
{
    home.SetPref("en_special_lives", 0);
    SkipStoryTo(3, 13);
    Run(
        [](Driver& game)
        {
            Reach(game, "Events/Paris/EventFace");
            EXPECT_EQ(game.TextOf("Events/LivesCount"), "0");
            game.TapWhenReady("Events/Paris/Button");
            game.TapWhenReady("Shop/Close");
            game.Wait(2);
            EXPECT_EQ(Place(), ELocationType::Simple);

            Reach(game, "Events/Lives");
            // Exactly one period passes while the screen stays open, so the count must go from 0
            // to 1 without a restart.
            game.MoveClock(LifePeriod);
            game.Wait(2);
            EXPECT_EQ(game.TextOf("Events/LivesCount"), "1");
        });
    // Two more periods pass while the game is closed: the one life already back and two for these
    // 2400 seconds make the 3 expected below.
    options.clock = options.clock.AddSeconds(2 * LifePeriod);
    Run(
        [](Driver& game)
        {
            Reach(game, "Events/Paris/EventFace");
            EXPECT_EQ(game.TextOf("Events/LivesCount"), "3");
            game.TapWhenReady("Events/Paris/Button");
            EXPECT_TRUE(game.StepUntil([] { return Place() == ELocationType::Special_Paris; }));
            // Entering the event costs nothing by itself; the count is still 3.
            EXPECT_EQ(Lives::Lives(), 3);
        });
}
TEST_F(Events, ANewLanguageStartsOnItsOwnLives)
{
    home.SetPref("en_special_lives", 2);
    SkipStoryTo(3, 13);
    Run(
        [](Driver& game)
        {
            Reach(game, "Events/Lives");
            EXPECT_EQ(game.TextOf("Events/LivesCount"), "2");
            game.TapWhenReady("OpenSettings");
            game.TapWhenReady("Settings/Russian");
            game.TapWhenReady("LoseProgress/Accept");
            game.Until("Menu/Play");
            // The change of language accepted the loss of progress, so the story is set to the
            // same level again, this time within the running life.
            ApplicationController::SimpleLevelsManager()->OpenLevels(3, 13, true, true);

            Reach(game, "Events/Lives");
            EXPECT_EQ(game.TextOf("Events/LivesCount"), std::to_string(Lives::MaxLives()));
            // With lives full there is no next life to wait for, which `MinValue` stands for.
            EXPECT_EQ(Lives::NextLiveTime(), DateTime::MinValue());
            // The preference carries the language as its prefix. Nothing is stored under `ru_`
            // yet, so the full count comes from the default and not from the two lives left under
            // `en_`.
            EXPECT_TRUE(game.Pref("ru_special_lives").is_null());
        });
}
TEST_F(Events, SwipesWaitUntilAnEventLevelsIntroHasClosed)
{
    SkipStoryTo(3, 13);
    Run(
        [](Driver& game)
        {
            constexpr std::string_view Start = "LevelIntro/Bottom/StartPulse/Start";
            Reach(game, "Events/Paris/EventFace");
            game.TapWhenReady("Events/Paris/Button");
            // The first level's intro, and the next one's, which comes without a new scene.
            for (int level = 1; level <= 2; ++level)
            {
                game.Until(Start);
                game.Wait(2);
                // One swipe up and one down the middle of the screen, given as fractions of its
                // height, so both directions are tried against the open intro.
                for (const auto& [fromY, toY] : {std::pair{0.6f, 0.2f}, std::pair{0.3f, 0.7f}})
                {
                    game.Drag(game.ScreenSize() * Vec2(0.5f, fromY), game.ScreenSize() * Vec2(0.5f, toY));
                    game.Wait(1.5f);
                    EXPECT_FALSE(GameStateController::Instance()->InLocation) << "a swipe got past intro " << level;
                }
                game.TapWhenReady(Start);
                ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput)) << level;
                EXPECT_EQ(Place(), ELocationType::Special_Paris);
                // The second round is only about its intro, so the level itself is not played.
                if (level == 2)
                    break;
                game.Wait(3);
                // The dialogue covers the level and has to be gone before words can be spelled.
                // The limit of 100 keeps an endless one from hanging the test.
                RepeatWhile(
                    "reading the dialogue", 100, [&game] { return game.CanTap("Narrative/Backdrop"); },
                    [&game]
                    {
                        game.Tap("Narrative/Backdrop");
                        game.Wait(1);
                    });
                // The rule may end the level before every word is found.
                for (const std::u16string& word : LevelPlay::UnsolvedWords())
                    if (game.StepUntil(LevelPlay::AcceptsInput, 3))
                        LevelPlay::Spell(game, word);
                game.Stats();
                // Clears the way to the second intro but leaves `Start` alone, so the intro is
                // still open for the next round's swipes.
                for (int glance = 0; glance < 60 && !game.CanTap(Start); ++glance)
                {
                    for (const char* onTheWay : {"Answers/Yes", "Narrative/Backdrop", "Continue"})
                        if (game.CanTap(onTheWay))
                        {
                            game.Tap(onTheWay);
                            break;
                        }
                    game.Wait(1);
                }
            }
        });
}
/// Whether the player starts the event level before closing the game.
class LeavingAnEventLevel : public Events, public testing::WithParamInterface<bool>
{
};

TEST_P(LeavingAnEventLevel, CostsALifeOnlyOnceTheLevelHasBegun)
{
    const bool begun = GetParam();
    SkipStoryTo(3, 13);
    Run(
        [begun](Driver& game)
        {
            constexpr std::string_view Start = "LevelIntro/Bottom/StartPulse/Start";
            Reach(game, "Events/Paris/EventFace");
            game.TapWhenReady("Events/Paris/Button");
            game.Until(Start);
            game.Wait(2);
            if (begun)
            {
                game.TapWhenReady(Start);
                ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            }
            // Even after the start the running game still shows full lives. The cost is visible
            // only in what is stored once the game has closed.
            EXPECT_EQ(Lives::Lives(), Lives::MaxLives());
        });
    const Json lives = home.Pref("en_special_lives");
    // A level that was begun leaves 4 of 5 lives. Leaving during the intro leaves 5, whether
    // written out or not stored at all.
    EXPECT_EQ(lives.is_null() ? FullLives : lives.get<int>(), begun ? FullLives - 1 : FullLives);
}

INSTANTIATE_TEST_SUITE_P(, LeavingAnEventLevel, testing::Bool(),
                         [](const auto& test) { return test.param ? "MidLevel" : "DuringTheIntro"; });
} // namespace
} // namespace VELKO
