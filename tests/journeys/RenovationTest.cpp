/*
 * Drives the game through taps, drags and key presses to check the path from the kitchen to a
 * level and back, where stars buy upgrades and upgrades bring dialogue. A test hands its steps to
 * Run, and several Run calls in one test are successive launches over the same home, so a later
 * run finds what an earlier one stored. The free helpers hold no state: they read the running game
 * through CurrentPlay, LevelPlay and GameStateController, and so belong inside a run. Most of them
 * expect a given starting screen, and what they leave on screen is what the next step builds on.
 * Reported events and stored preferences are read from home once the runs are over.
 */
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "driver/Autoplay.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "engine/input/Keyboard.h"
#include "foundation/state/GameStateController.h"
#include "levels/screen/CurrentPlay.h"
#include "levels/screen/LocationScreenManager.h"
#include "screens/tutorial/UITutorScreen.h"
#include "support/Bounded.h"
#include "support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using namespace App;
using namespace Levels;

class Renovation : public Journey
{
protected:
    // Written in the constructor so that the preference is in the home before a test's first Run;
    // the derived fixtures get it the same way.
    Renovation() { home.SetPref("_gdpr_accept", 1); }
};

// Looks the location up anew at each call, so the same expression speaks of the next location once
// the story has moved on. Don't keep the reference across such a move. Nothing is checked before
// the dereference: a current location with upgrades must exist.
const LocationUpgradesItems& Upgrades()
{
    return *CurrentPlay::Location()->UpgradesItem();
}

// Takes no arguments so that it can be passed to StepUntil as it stands. It reads the game's
// narrative flag, not what is drawn, and the narrative's backdrop can still be up when this is
// already false.
bool InDialogue()
{
    return GameStateController::Instance()->InNarrative;
}

/// Taps through the dialogue that is on screen, or that comes within a moment.
void ReadDialogue(Driver& game)
{
    // Bounds the loop so that a dialogue that doesn't end can't hang the test. Reaching the bound
    // reports nothing here; a caller that cares must check InDialogue afterwards.
    constexpr int MostTaps = 40;
    // The wait is renewed before each tap, which bridges a short gap between two dialogues in a
    // row. Without any dialogue the call costs one second and taps nothing.
    for (int taps = 0; taps < MostTaps && game.StepUntil(InDialogue, 1); ++taps)
    {
        game.Tap(game.ScreenSize() / 2.0f);
        game.Wait(0.7f);
    }
}

void Swipe(Driver& game, float fromY, float toY)
{
    game.Drag(game.ScreenSize() * Vec2(0.5f, fromY), game.ScreenSize() * Vec2(0.5f, toY));
    game.Wait(1.5f);
}

// Needs a home in which the first Play leads to the kitchen with its dialogue still untold. The
// ASSERT leaves just this helper when it fails: the caller's lambda goes on, so later failures may
// only be echoes of this one.
void OpenKitchen(Driver& game)
{
    game.TapWhenReady("Menu/Play");
    game.Until("Kitchen");
    EXPECT_EQ(game.TextOf("LevelIntro/Sign/Name"), Localization::Get("Locations/NameLocation_1"));
    ASSERT_TRUE(game.StepUntil(InDialogue));
    ReadDialogue(game);
}

void SetStars(int stars)
{
    // The manager is given a difference, not a total: with 12 stars held and 5 wanted, it gets -7.
    // The total is therefore right whatever the player held before.
    App::ApplicationController::PlayerDataManager()->ChangeScoreCount(stars - CurrentPlay::Stars(), true);
}

// The item is written into the path by its formatter, the same text that starts the paths of its
// tiers, such as "{}/Tier1". A change to that formatter breaks both lookups.
std::string BuyButton(EUpgradeItem item)
{
    return fmt::format("Upgrades/{}/Buy", item);
}

/// Buys the kitchen's cheapest upgrade and swipes down to the level while its work is still going on.
void BuyTheCheapestAndGoDownToTheLevel(Driver& game)
{
    OpenKitchen(game);
    const EUpgradeItem item = Upgrades().GetItemWithMinPrice();
    // The price is that of the item's next tier, so it has to be read before the purchase. Giving
    // exactly that many stars makes the upgrade affordable and leaves none over.
    SetStars(Upgrades().GetPriceForNextItem(item));
    game.TapWhenReady("Renovate");
    game.TapWhenReady(BuyButton(item));
    // The swipe has to wait for the window to go, so that the drag meets the room and not the
    // window over it.
    game.UntilGone("Upgrades/Close");
    Swipe(game, 0.3f, 0.7f);
}

void SpellAll(Driver& game)
{
    // The range is evaluated once, before the first word is spelled, so the loop doesn't ask again
    // for what is still unsolved. The level must be accepting input by now; callers wait for that
    // first.
    for (const auto& word : LevelPlay::UnsolvedWords())
    {
        LevelPlay::Spell(game, word);
        game.Wait(2);
    }
}

// Compares the centre of the finger's rectangle with the target's whole rectangle, so the finger
// may sit anywhere within the target. Both objects are waited for, which lets callers ask right
// after a screen change.
bool PointsAt(Driver& game, std::string_view finger, std::string_view target)
{
    const Vec2 tip = Sight::RectOf(game.Until(finger)).Center();
    return Sight::RectOf(game.Until(target)).Contains(tip);
}

/// Reads the dialogues that come within a moment, giving each question this answer. Gives what was said, page by page.
std::vector<std::string> Listen(Driver& game, std::string_view answer = "Yes")
{
    constexpr int MostPages = 40;
    constexpr float TypingTime = 3;
    const std::string button = fmt::format("Narrative/{}", answer);
    std::vector<std::string> said;
    // Ends after three seconds without a dialogue, so dialogues that follow one another within
    // that time land in one list. If nothing is said, the list comes back empty.
    for (int pages = 0; pages < MostPages && game.StepUntil(InDialogue, 3); ++pages)
    {
        // A page types itself out, and reading it too early would record a part of the sentence.
        // The texts are compared whole later on.
        game.Wait(TypingTime);
        // A page that is still up on the next round is recorded once, because the text is compared
        // with the last one kept: A, A, B gives A, B. Two successive pages with the same text
        // therefore also count as one.
        for (const char* message : {"Bubble/Message", "Question/Message"})
            if (game.Sees(message) && (said.empty() || said.back() != game.TextOf(message)))
                said.push_back(game.TextOf(message));
        // The answer is tapped once its button takes taps. Until then, and on pages without a
        // question, the tap goes to a point in the middle of the width, which moves the dialogue
        // on.
        if (game.CanTap(button))
            game.Tap(button);
        else
            game.Tap(game.ScreenSize() * Vec2(0.5f, 0.3f));
        game.Wait(0.7f);
    }
    return said;
}

/// Only those of the `lines` that were said, in the order said.
std::vector<std::string> Among(std::vector<std::string> said, const std::vector<std::string>& lines)
{
    // Repeats are kept, which lets a comparison with `lines` check order and count together: for
    // lines A, B, hearing X, A, B, A leaves A, B, A and the comparison fails.
    std::erase_if(said, [&lines](const std::string& text) { return std::ranges::find(lines, text) == lines.end(); });
    return said;
}

/// Buys one tier through the upgrades window, with the stars that the player holds.
void Buy(Driver& game, EUpgradeItem item)
{
    // The room's bars must be on screen and the stars must cover the price, as nothing here adds
    // any. The work that the purchase starts is still going on when this returns.
    game.TapWhenReady("Renovate");
    game.TapWhenReady(BuyButton(item));
    // Nobody taps the close button: a purchase closes the window by itself.
    game.UntilGone("Upgrades/Close");
}

/// How often the game reported this event to one of its analytics services.
long Reports(const TestHome& home, std::string_view event)
{
    // Without the test of the provider, an event sent to two services would count twice. The calls
    // are collected in the home, so the count spans the runs made so far.
    const auto events = home.Calls("analytics", "event");
    return std::ranges::count_if(events, [event](const Json& call)
                                 { return call["provider"] == "AppMetrica" && call["event"] == event; });
}

/// From the menu to the level, then up to the kitchen.
void BackToTheKitchen(Driver& game)
{
    game.TapWhenReady("Menu/Play");
    // Unlike in OpenKitchen, Play is expected to lead into the level here. Swiping before the
    // level takes input could meet a screen that is still opening.
    ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
    Swipe(game, 0.4f, 0.15f);
    ASSERT_TRUE(game.Sees("Kitchen"));
}

TEST_F(Renovation, TheFirstPlayLeadsFromTheKitchenThroughALevelToTheFirstUpgrade)
{
    Run(
        [](Driver& game)
        {
            OpenKitchen(game);
            // The finger comes once the dialogue has been read, and it shows the way down to the
            // level that the next line takes.
            game.Until("LocationUI/SwipeFinger");
            Swipe(game, 0.3f, 0.7f);
            EXPECT_FALSE(game.Sees("Kitchen"));

            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            SpellAll(game);
            game.Wait(3);
            game.TapWhenReady("Continue");
            ASSERT_TRUE(game.StepUntil(InDialogue));
            ReadDialogue(game);
            Swipe(game, 0.4f, 0.15f);

            // The stars that pay for this purchase are those won in the level; nothing in this
            // test sets them.
            EXPECT_TRUE(PointsAt(game, "RenovateFinger", "Renovate"));
            game.TapWhenReady("Renovate");
            const EUpgradeItem item = Upgrades().GetItemWithMinPrice();
            // Both numbers are taken before the purchase, because afterwards the next price is
            // that of a higher tier. With 5 stars and a price of 2 the label has to read "3".
            const int stars = CurrentPlay::Stars();
            const int price = Upgrades().GetPriceForNextItem(item);
            EXPECT_TRUE(PointsAt(game, "BuyFinger", BuyButton(item)));
            game.TapWhenReady(BuyButton(item));
            EXPECT_EQ(game.TextOf("LocationTopBar/Stars"), std::to_string(stars - price));

            // The limits of one second make the order matter: the dust has to show soon after the
            // purchase and the new tier soon after the dust. By then the old tier must be gone, so
            // that the two don't overlap.
            game.Until("Work/Dust", 1);
            game.Until(fmt::format("{}/Tier1", item), 1);
            EXPECT_FALSE(game.Sees(fmt::format("{}/Tier0", item)));
            EXPECT_TRUE(game.StepUntil(InDialogue, 3));
            ReadDialogue(game);
            game.Until("LocationUI/SwipeFinger");
        });
}

/// Whether the target shows at any moment of the next seconds: a finger fades out between its passes.
bool ShowsWithin(Driver& game, std::string_view target, float seconds)
{
    // The condition is checked as the game steps, so a brief showing is enough for true. A false
    // has cost the whole span, and it means that no check in that time saw the target.
    return game.StepUntil([&] { return game.Sees(target); }, seconds);
}

/// From a fresh home to Anna's line at the start of the second level, which sends the player to the kitchen.
void ReachTheSecondLevelsLine(Driver& game)
{
    OpenKitchen(game);
    game.Until("LocationUI/SwipeFinger");
    Swipe(game, 0.3f, 0.7f);
    ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
    SpellAll(game);
    game.Wait(3);
    game.TapWhenReady("Continue");
    // Stops with the line on screen and unread. The callers differ in how they go through it, so
    // reading it here would take away the moment that they test.
    ASSERT_TRUE(game.StepUntil(InDialogue));
}

TEST_F(Renovation, TheWayToTheKitchenSaysWhatToDoAndTheHammerTakesThePlayerThere)
{
    Run(
        [](Driver& game)
        {
            ReachTheSecondLevelsLine(game);
            ReadDialogue(game);
            game.Until("SwipeFinger/Say");
            EXPECT_EQ(game.TextOf("SwipeFinger/Say/Label"), Localization::Get("SwipeToRoomPrompt"));
            // The backdrop outlasts the dialogue, so a finished ReadDialogue doesn't yet mean that
            // the button beneath can be tapped.
            game.UntilGone("Narrative/Backdrop", 3);
            game.TapWhenReady("ToLocation/Button");
            game.Wait(1.5f);
            EXPECT_EQ(GameStateController::CurrentState(), EGameState::Location);
            // The step is named for the swipe, but taking the button must mark it done as well.
            EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::SwipeToLocation));
        });
}

/// When the bonus chest's link arrives: during the line, or once the line has gone and its backdrop still stands.
class ABonusChestDuringALine : public Renovation, public testing::WithParamInterface<bool>
{
};

TEST_P(ABonusChestDuringALine, OpensOnlyOnceTheBackdropHasGoneAndTakesTaps)
{
    const bool afterTheLine = GetParam();
    Run(
        [afterTheLine](Driver& game)
        {
            ReachTheSecondLevelsLine(game);
            if (afterTheLine)
            {
                // ReadDialogue would not do here: after the last page it waits up to a second for
                // another dialogue, and the backdrop could be gone by then. This loop stops as
                // soon as the line is over.
                for (int taps = 0; taps < 40 && InDialogue(); ++taps)
                {
                    game.Tap(game.ScreenSize() / 2.0f);
                    game.StepUntil([] { return !InDialogue(); }, 0.7f);
                }
                ASSERT_FALSE(InDialogue());
                // Confirms that the link is about to arrive in the short span between the end of
                // the line and the end of its backdrop. Without this check the case could pass
                // without testing that span.
                ASSERT_TRUE(game.Sees("Narrative/Backdrop"));
            }
            game.Link("https://tallowfern.invalid/?type=BONUS&value=bonus_link");
            const auto backdrop = [&game] { return game.Sees("Narrative/Backdrop"); };
            // Ends when the backdrop goes or the chest shows, whichever is first, and the check
            // after it tells the two apart. The limit is 60 * 30 = 1800 rounds, where a round is
            // either one step or a tap with its wait.
            RepeatWhile(
                "reading the line", 60 * 30, [&] { return backdrop() && !game.Sees("ChestOpen/Chest"); },
                [&]
                {
                    // With the line over, the game moves on one step at a time, so that a chest
                    // that shows while the backdrop still stands isn't missed between two looks.
                    if (!InDialogue())
                        return game.Step();
                    game.Tap(game.ScreenSize() / 2.0f);
                    game.Wait(0.7f);
                });
            // A popup under the backdrop could not be tapped.
            ASSERT_FALSE(backdrop()) << "the chest opened under the backdrop";
            // One tap opens the chest and the next takes what was in it.
            game.TapWhenReady("ChestOpen/Take");
            game.Wait(1);
            game.TapWhenReady("ChestOpen/Take");
            game.UntilGone("ChestOpen/Chest");
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
}

// The empty first argument leaves the instantiation without a prefix. The parameter true gives the
// name AfterTheLine and false gives DuringTheLine.
INSTANTIATE_TEST_SUITE_P(, ABonusChestDuringALine, testing::Bool(),
                         [](const auto& when) { return when.param ? "AfterTheLine" : "DuringTheLine"; });

TEST_F(Renovation, AnUpgradeBeyondTheStarsShakesItsPriceAndSaysWhereStarsComeFrom)
{
    Run(
        [](Driver& game)
        {
            OpenKitchen(game);
            // With no stars, even the cheapest upgrade is out of reach, as long as its price is
            // above zero.
            SetStars(0);
            game.TapWhenReady("Renovate");
            const EUpgradeItem item = Upgrades().GetItemWithMinPrice();
            const EUpgradeState tier = Upgrades().GetStateForItem(item);
            const std::string price = fmt::format("Upgrades/{}/Dear", item);
            game.TapWhenReady(price);
            // Short enough for the next check to fall within the shake. The resting place is x =
            // 0, and a second later the price has to be back there exactly.
            game.Wait(0.1f);
            EXPECT_NE(game.Find(price)->AnchoredPosition().x, 0) << "the price stands still";
            game.Until("Messages/Toast/Label", 1);
            EXPECT_EQ(game.TextOf("Messages/Toast/Label"), Localization::Get("LocationShortOfStars"));
            game.Wait(1);
            EXPECT_EQ(game.Find(price)->AnchoredPosition().x, 0);
            // Compared with the tier read before the tap: a refused purchase changes no state and
            // leaves the window open.
            EXPECT_EQ(Upgrades().GetStateForItem(item), tier);
            EXPECT_TRUE(game.Sees("Upgrades/Close"));
        });
}

TEST_F(Renovation, EscapeIsTheBackButtonAndSpaceOrEnterGoPastAPage)
{
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Menu/OpenSettings");
            game.Until("Settings/Close");
            game.Wait(1);
            game.Press(Keyboard::Escape);
            game.UntilGone("Settings/Close", 3);

            game.TapWhenReady("Menu/Play");
            game.Until("Kitchen");
            ASSERT_TRUE(game.StepUntil(InDialogue));
            // Gives the page time to finish typing. A text read halfway would differ from the same
            // page read later, and the check after Escape would fail though nothing had moved.
            game.Wait(4);
            const std::string page = game.TextOf("Narrative/Message");
            // Under a dialogue nothing closes, and the dialogue waits for its reader.
            game.Press(Keyboard::Escape);
            game.Wait(1);
            EXPECT_EQ(game.TextOf("Narrative/Message"), page);
            game.Press(Keyboard::Space);
            game.Wait(4);
            // Space has gone past the page if either another text stands there or that was the
            // last page and the dialogue is over. The order matters: the text is looked up only
            // while there is a dialogue.
            EXPECT_TRUE(!InDialogue() || game.TextOf("Narrative/Message") != page);
            constexpr int MostPages = 20;
            // Reads the rest with Enter alone, without a tap, so a dialogue still open after 20
            // presses fails the check below.
            for (int pages = 0; pages < MostPages && InDialogue(); ++pages)
            {
                game.Press(Keyboard::Enter);
                game.Wait(1.5f);
            }
            EXPECT_FALSE(InDialogue());

            // With nothing to close, the room leads back to its level.
            game.Until("ToLevel");
            game.Press(Keyboard::Escape);
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
}

TEST_F(Renovation, TheKitchensFingersWaitUntilTheDialogueIsRead)
{
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            game.Until("Kitchen");
            ASSERT_TRUE(game.StepUntil(InDialogue));
            // Holds the unread dialogue for three seconds, time enough for a finger that fades
            // between its passes to be seen at least once. The same span is used for the opposite
            // check after reading, so the two can be compared.
            EXPECT_FALSE(ShowsWithin(game, "LocationUI/SwipeFinger", 3));
            ReadDialogue(game);
            EXPECT_TRUE(ShowsWithin(game, "LocationUI/SwipeFinger", 3));

            const EUpgradeItem item = Upgrades().GetItemWithMinPrice();
            SetStars(Upgrades().GetPriceForNextItem(item));
            game.TapWhenReady("Renovate");
            game.TapWhenReady(BuyButton(item));
            bool pointedDuringWork = false;
            // The condition also keeps a record: StepUntil asks it as the game steps, and a finger
            // seen at one such moment stays noted. The note is taken before the answer, so the
            // step in which the line starts is covered too.
            const auto lineStarts = [&]
            {
                pointedDuringWork = pointedDuringWork || game.Sees("LocationUI/SwipeFinger");
                return InDialogue();
            };
            ASSERT_TRUE(game.StepUntil(lineStarts, 5));
            EXPECT_FALSE(pointedDuringWork);
            // The line is on screen but not yet read, so the finger has to stay away here just as
            // it did during the work.
            EXPECT_FALSE(ShowsWithin(game, "LocationUI/SwipeFinger", 3));
            ReadDialogue(game);
            EXPECT_TRUE(ShowsWithin(game, "LocationUI/SwipeFinger", 3));
        });
}

// One case of the swipe test: the language the game starts in and how long the player waits before
// swiping.
struct EarlySwipe
{
    std::string language;
    /// From the moment the second level's intro shows.
    float seconds;

    // GoogleTest finds this function through the argument's type and uses it to show the parameter
    // in its messages, instead of printing the raw bytes of the struct.
    friend void PrintTo(const EarlySwipe& swipe, std::ostream* out)
    {
        *out << swipe.language << " " << swipe.seconds << " s";
    }
};

class SwipeAsTheSecondLevelOpens : public Renovation, public testing::WithParamInterface<EarlySwipe>
{
};

// Anna's line at the second level sends the player to the kitchen, and its backdrop goes with it.
// A player who swiped while the level was opening is in the kitchen already when it ends.
TEST_P(SwipeAsTheSecondLevelOpens, LeavesNoBackdropOverTheKitchenAfterTheLineThatSendsThePlayerThere)
{
    const EarlySwipe swipe = GetParam();
    // Must be set before Run, since the game takes up its options when it starts.
    options.language = swipe.language;
    Run(
        [swipe](Driver& game)
        {
            OpenKitchen(game);
            game.Until("LocationUI/SwipeFinger");
            Swipe(game, 0.3f, 0.7f);
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            SpellAll(game);
            game.Wait(3);
            game.TapWhenReady("Continue");

            // The waiting time counts from here, when the skip button of the intro is seen. The
            // swipe that follows comes without a wait for AcceptsInput, because the case is about
            // a level that is still opening.
            game.Until("LevelIntro/Skip");
            game.Wait(swipe.seconds);
            Swipe(game, 0.35f, 0.1f);
            ASSERT_TRUE(game.Sees("Kitchen"));
            ASSERT_TRUE(game.StepUntil(InDialogue));
            ReadDialogue(game);

            game.UntilGone("Narrative/Backdrop", 3);
            EXPECT_TRUE(PointsAt(game, "RenovateFinger", "Renovate"));
            game.TapWhenReady("Renovate");
            const EUpgradeItem item = Upgrades().GetItemWithMinPrice();
            // Paid with the stars won in the first level. Reaching the next tier shows that
            // nothing invisible kept the taps from the room.
            game.TapWhenReady(BuyButton(item));
            game.Until(fmt::format("{}/Tier1", item));
        });
    Run(
        [](Driver& game)
        {
            // The line has had its turn and is not told again.
            game.Until("Menu/Play");
            EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstUpgradeNarrative));
            Autoplay::Enter(game);
            // The swipe left the second level unplayed, so entering from the menu has to lead to
            // that level still.
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_2");
        });
}

// The names are built from language and milliseconds: 2.5 s in "en" becomes en_2500ms. Test names
// have to be unique, so two cases must differ in one of the two; the cast drops fractions of a
// millisecond.
INSTANTIATE_TEST_SUITE_P(, SwipeAsTheSecondLevelOpens,
                         testing::Values(EarlySwipe{"en", 0.5f}, EarlySwipe{"ru", 0.5f}, EarlySwipe{"en", 2.5f}),
                         [](const auto& test)
                         { return fmt::format("{}_{}ms", test.param.language, int(test.param.seconds * 1000)); });

TEST_F(Renovation, AnUpgradesDialogueWaitsForAPlayerWhoWentOnToTheLevelBeforeTheWorkWasDone)
{
    Run(
        [](Driver& game)
        {
            BuyTheCheapestAndGoDownToTheLevel(game);
            ASSERT_FALSE(game.Sees("Kitchen"));
            // Five seconds is also the limit within which the line is awaited elsewhere when the
            // player stays in the kitchen. Here the whole span has to pass in silence, with the
            // level still taking input at its end.
            EXPECT_FALSE(game.StepUntil(InDialogue, 5));
            EXPECT_TRUE(LevelPlay::AcceptsInput());

            Swipe(game, 0.4f, 0.15f);
            ASSERT_TRUE(game.Sees("Kitchen"));
            EXPECT_TRUE(game.StepUntil(InDialogue, 3));
            ReadDialogue(game);
            EXPECT_FALSE(InDialogue());
        });
}

TEST_F(Renovation, TheUpgradesWindowReportsTheTimeSinceItsOwnShowAlsoWhenABuyCutsItsEntranceShort)
{
    Run(
        [](Driver& game)
        {
            OpenKitchen(game);
            for (int buys = 0; buys < 2; ++buys)
            {
                const EUpgradeItem item = Upgrades().GetItemWithMinPrice();
                SetStars(Upgrades().GetPriceForNextItem(item));
                game.TapWhenReady("Renovate");
                // Taps the button as soon as it exists, without waiting for it to be ready as
                // TapWhenReady does. That is how the purchase comes during the window's entrance.
                game.Tap(Sight::RectOf(game.Until(BuyButton(item))).Center());
                game.UntilGone("Upgrades/Close");
                // Sets the two purchases well apart. If the second window counted its time from
                // the first one's show, it would report about 20 instead of at most 1.
                game.Wait(20);
                ReadDialogue(game);
            }
        });
    std::vector<int> times;
    for (const Json& event : home.Calls("analytics", "event"))
        if (event["event"] == "WindowHide" && event["parameters"]["window_name"] == "LocationUpgrades")
            times.push_back(event["parameters"]["time"].get<int>());
    // Asks for exactly two reports, one for each purchase, with whole numbers of 0 or 1. A missing
    // or doubled report fails just as a wrong time does.
    EXPECT_THAT(times, testing::ElementsAre(testing::AllOf(testing::Ge(0), testing::Le(1)),
                                            testing::AllOf(testing::Ge(0), testing::Le(1))));
}

/// How a player leaves the game while the work of a purchase is still going on.
enum class Away
{
    ThroughTheMenu,
    ByAKill
};

class LeaveBeforeTheWorkIsDone : public Renovation, public testing::WithParamInterface<Away>
{
};

TEST_P(LeaveBeforeTheWorkIsDone, AndTheUpgradesLineComesOnTheLocationOnce)
{
    const Away away = GetParam();
    const auto backToTheKitchen = BackToTheKitchen;
    Run(
        [this, away, backToTheKitchen](Driver& game)
        {
            BuyTheCheapestAndGoDownToTheLevel(game);
            ASSERT_FALSE(game.Sees("Kitchen"));
            // A kill ends the run here, so the steps below belong to the way through the menu. For
            // a kill, the next run makes the first return to the kitchen.
            if (away == Away::ByAKill)
                Kill();
            game.TapWhenReady("TopBar/OpenSettings");
            game.TapWhenReady("Settings/Menu");
            backToTheKitchen(game);
            EXPECT_TRUE(game.StepUntil(InDialogue, 5));
            ReadDialogue(game);
        });
    Run(
        [away, backToTheKitchen](Driver& game)
        {
            game.Until("Menu/Play");
            // After a kill the line is still owed, so it is heard here first. Going back to the
            // menu afterwards brings both cases to the same point, from which the next visit has
            // to stay silent.
            if (away == Away::ByAKill)
            {
                backToTheKitchen(game);
                EXPECT_TRUE(game.StepUntil(InDialogue, 5));
                ReadDialogue(game);
                game.TapWhenReady("OpenSettings");
                game.TapWhenReady("Settings/Menu");
                game.Until("Menu/Play");
            }
            // Told once: neither another visit nor a restart tells it again.
            backToTheKitchen(game);
            EXPECT_FALSE(game.StepUntil(InDialogue, 5));
        });
    Run(
        [backToTheKitchen](Driver& game)
        {
            game.Until("Menu/Play");
            backToTheKitchen(game);
            // The third run checks that the telling was stored as well: a note kept just in memory
            // would pass the visit before but fail here.
            EXPECT_FALSE(game.StepUntil(InDialogue, 5));
        });
}

INSTANTIATE_TEST_SUITE_P(, LeaveBeforeTheWorkIsDone, testing::Values(Away::ThroughTheMenu, Away::ByAKill),
                         [](const auto& test) { return test.param == Away::ByAKill ? "ByAKill" : "ThroughTheMenu"; });

TEST_F(Renovation, OneStarShortBuysNothingAndAKillKeepsBothTheTierAndTheCharge)
{
    // Static, so that the lambda of the second run can use it without capturing anything.
    static constexpr auto Item = EUpgradeItem::First;
    Run(
        [this](Driver& game)
        {
            OpenKitchen(game);
            const int price = Upgrades().GetPriceForNextItem(Item);
            // The edge of the price: with a price of 3 the player holds 2, and a purchase must
            // neither happen nor take a star.
            SetStars(price - 1);
            game.TapWhenReady("Renovate");
            game.Wait(1);
            // Aims at the button's centre whether or not it accepts taps. Waiting for it to be
            // ready would not suit a button that is expected to refuse.
            game.Tap(Sight::RectOf(game.Until(BuyButton(Item))).Center());
            EXPECT_EQ(Upgrades().UpgradedCount(), 0);
            EXPECT_EQ(CurrentPlay::Stars(), price - 1);

            game.TapWhenReady("Upgrades/Close");
            // One star over the price tells the outcomes apart after the restart: 1 means that the
            // charge was kept, while price + 1 would mean that it was lost.
            SetStars(price + 1);
            game.TapWhenReady("Renovate");
            game.TapWhenReady(BuyButton(Item));
            // Comes right after the tap, without waiting for the work, so tier and charge must
            // both have been stored by then.
            Kill();
        });
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            EXPECT_EQ(Upgrades().GetStateForItem(Item), EUpgradeState::First);
            EXPECT_EQ(CurrentPlay::Stars(), 1);
        });
}

TEST_F(Renovation, AMendedObjectAnswersATapAndAnythingElseTogglesTheBars)
{
    Run(
        [](Driver& game)
        {
            OpenKitchen(game);
            // The point is taken while the old stove still stands and is used again after the
            // purchase, when Tier0 can no longer be looked up.
            const Vec2 stove = Sight::RectOf(game.Until("Stove/Tier0")).Center();
            game.Tap(stove);
            game.UntilGone("Renovate", 1);
            EXPECT_FALSE(game.Sees("Remark"));

            SetStars(Upgrades().GetPriceForNextItem(EUpgradeItem::First));
            game.Wait(1);
            // The first tap on the unmended stove hid the bars; this one brings them back, or the
            // Renovate button could not be tapped next.
            game.Tap(stove);
            game.TapWhenReady("Renovate");
            game.TapWhenReady(BuyButton(EUpgradeItem::First));
            game.Wait(3);
            ReadDialogue(game);

            game.Tap(stove);
            game.Wait(1);
            // The localized text is the one searched and the remark the part looked for, so the
            // bubble may show just a piece of the line.
            EXPECT_THAT(Localization::Get("BackNarrative/UpgradeText_1_1_1"),
                        testing::HasSubstr(game.TextOf("Remark")));
            EXPECT_TRUE(game.Sees("Stove/Twinkle"));
            // The tap on the mended stove has left the bars up, which makes this button available.
            // Tapping it ends both the remark and the twinkle.
            game.Tap("Renovate");
            game.UntilGone("Remark", 1);
            EXPECT_FALSE(game.Sees("Stove/Twinkle"));
        });
}

TEST_F(Renovation, TheTutorialOverlayLiftsACopyRightOverItsTarget)
{
    Run(
        [](Driver& game)
        {
            OpenKitchen(game);
            GameObject* target = game.Until("LocationTopBar/OpenSettings");
            int taps = 0;
            Screens::UITutorScreen::Instance()->Show(target, "", nullptr, [&taps] { ++taps; });
            // Measures the distance between the two centres, so an offset in any direction counts:
            // 0.6 across and 0.6 down gives about 0.85 and passes, 1 across alone does not.
            const Vec2 miss =
                Sight::RectOf(game.Until("Lifted/OpenSettings")).Center() - Sight::RectOf(target).Center();
            EXPECT_LT(std::hypot(miss.x, miss.y), 1);
            // While the overlay is up, the other buttons must be out of reach. After the tap on
            // the lifted copy the same button has to answer again, and the callback must have run
            // exactly once.
            EXPECT_FALSE(game.CanTap("Renovate"));

            game.TapWhenReady("Lifted/TutorTarget");
            game.Wait(1);
            EXPECT_EQ(taps, 1);
            EXPECT_TRUE(game.CanTap("Renovate"));
        });
}

TEST_F(Renovation, PlayingThroughTheKitchenBuysItWholeAndItsFinishButtonLeadsToTheGarden)
{
    Run(
        [](Driver& game)
        {
            // The list counts from zero: the kitchen's 20 levels fill places 0 to 19, and the 21st
            // win is the first level of the next location. Winning that one shows that the way
            // there was open.
            const std::vector<std::string> won = Autoplay::Play(game, 21);
            ASSERT_EQ(won.size(), 21u);
            EXPECT_EQ(won[19], "1_20");
            EXPECT_EQ(won[20], "2_1");

            const LocationItem* kitchen = App::ApplicationController::SimpleLevelsManager()->GetLocation(1);
            EXPECT_TRUE(kitchen->UpgradesItem()->AllUpgradesAreDone());
            // Only the finish button marks a renovated location as done.
            EXPECT_TRUE(kitchen->MarkAsCompleted());
            EXPECT_EQ(CurrentPlay::Location()->LocationIndex(), 2);
        });
}

/// Whether a kill comes between two quick purchases and the end of their work.
class TwoQuickPurchases : public Renovation, public testing::WithParamInterface<Away>
{
protected:
    // In the order of the purchases made below: first the line of the stove's next tier, then that
    // of the shelves'. The texts are looked up at the call, so it belongs inside a run.
    static std::vector<std::string> Lines()
    {
        return {Localization::Get("Narrative/NarrativeL1Anna5"), Localization::Get("Narrative/NarrativeL1Anna4")};
    }
};

// With the stove at its second tier and the shelves at their first, the next tier of each has a line.
TEST_P(TwoQuickPurchases, TellBothLinesInTheOrderOfThePurchases)
{
    const Away away = GetParam();
    Run(
        [this, away](Driver& game)
        {
            OpenKitchen(game);
            // Buys the first item twice and the third once, which sets up the tiers that the two
            // tested purchases start from. None of these three may leave a dialogue behind, which
            // the check after the loop confirms.
            for (const EUpgradeItem item : {EUpgradeItem::First, EUpgradeItem::First, EUpgradeItem::Third})
            {
                SetStars(Upgrades().GetPriceForNextItem(item));
                Buy(game, item);
                game.Wait(3);
            }
            ASSERT_FALSE(InDialogue());

            // One sum for both prices, read before either purchase, so that the two can follow
            // each other with nothing in between.
            SetStars(Upgrades().GetPriceForNextItem(EUpgradeItem::First) +
                     Upgrades().GetPriceForNextItem(EUpgradeItem::Third));
            Buy(game, EUpgradeItem::First);
            Buy(game, EUpgradeItem::Third);
            // Guards the premise: had a line already begun, the second purchase would not have
            // come during the first one's work.
            ASSERT_FALSE(InDialogue()) << "the first purchase's work has ended";
            if (away == Away::ByAKill)
                Kill();
            // Other lines may be said in between, so they are filtered out first. With a kill the
            // run has ended before this point, and the next run does the listening.
            EXPECT_EQ(Among(Listen(game), Lines()), Lines());
        });
    if (away != Away::ByAKill)
        return;
    Run(
        [](Driver& game)
        {
            BackToTheKitchen(game);
            EXPECT_EQ(Among(Listen(game), Lines()), Lines());
        });
}

// Shares its parameter type with the test of leaving, but here ThroughTheMenu just means that no
// kill comes, hence the name InOneRun.
INSTANTIATE_TEST_SUITE_P(, TwoQuickPurchases, testing::Values(Away::ThroughTheMenu, Away::ByAKill),
                         [](const auto& test) { return test.param == Away::ByAKill ? "ByAKill" : "InOneRun"; });

TEST_F(Renovation, ARunEndedAtTheFinishButtonComesBackToItAndTheNextLocationOpensWithTheCompletion)
{
    Run(
        [](Driver& game)
        {
            ASSERT_EQ(Autoplay::Play(game, 20).back(), "1_20");
            ReadDialogue(game);
            // One tier is bought in each round, with stars set to its price. The dialogue is read
            // before the next round, since the Renovate button has to be free again.
            while (!Upgrades().AllUpgradesAreDone())
            {
                const EUpgradeItem item = Upgrades().GetItemWithMinPrice();
                SetStars(Upgrades().GetPriceForNextItem(item));
                Buy(game, item);
                game.Wait(3);
                ReadDialogue(game);
            }
            // The run ends with the button on screen and untouched. Everything was bought, but the
            // location isn't completed yet.
            game.Until("Finish");
        });
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            game.TapWhenReady("Finish");
            EXPECT_TRUE(ApplicationController::SimpleLevelsManager()->GetLocation(1)->MarkAsCompleted());
            game.TapWhenReady("LocationPage_1/Complete/Continue");
            EXPECT_TRUE(game.StepUntil(
                [] { return LevelPlay::CurrentLevel() && LevelPlay::CurrentLevel()->LevelIndexString() == "2_1"; }));
        });
    // Counted over both runs: the first must not report a completion when the last upgrade is
    // bought, nor may the restart add a second one.
    EXPECT_EQ(Reports(home, "LocationComplete"), 1);
    // The preference holds its JSON as a string, so it has to be parsed once more. The task is
    // then searched by its id, and its presence is asserted before the iterator is used.
    const Json achievements = Json::parse(home.Pref("_achievements_tasks").get<std::string>());
    const auto locations = std::ranges::find(achievements["tasks"], "finish_n_locations_1",
                                             [](const Json& task) { return task["achievement_uid"]; });
    ASSERT_NE(locations, achievements["tasks"].end());
    EXPECT_EQ((*locations)["count"], 1);
}

/// The front of the house at its last level, with one purchase left: the one whose line ends the story.
class Finale : public Renovation, public testing::WithParamInterface<const char*>
{
protected:
    static constexpr int Index = 10;
    static constexpr int LastLevel = 40;

    static void ReachTheLastPurchase(Driver& game)
    {
        game.Until("Menu/Play");
        // The step given here is the one whose line the first test below expects to hear after the
        // ending.
        SkipTutorials({ETutorialStep::Narrative_End_Locations_With_Upgrades});
        LevelsManager& story = *ApplicationController::SimpleLevelsManager();
        story.OpenLevels(Index, LastLevel, true, true);
        LocationItem* front = story.GetLocation(Index);
        // Puts the fourth item one tier below the others, which stand at the last tier used here.
        // That leaves a single purchase.
        for (const EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
            front->UpgradesItem()->SetUpgradeState(item, item == EUpgradeItem::Fourth ? EUpgradeState::Third
                                                                                      : EUpgradeState::Fourth);
        // Comes after the loop so that all the states set there are saved, and before Play, which
        // starts the level.
        front->SaveState();
        game.TapWhenReady("Menu/Play");
        ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        SpellAll(game);
    }
};

TEST_P(Finale, ItsLineComesBeforeTheEndingAndTheStoryEndsWithItsQuestion)
{
    const std::string answer = GetParam();
    Run(
        [&answer](Driver& game)
        {
            ReachTheLastPurchase(game);
            Buy(game, EUpgradeItem::Fourth);
            game.Wait(0.8f);
            // Tapped less than a second after the purchase, while its line is still to come. The
            // line then has to be heard before the level end can be continued.
            game.TapWhenReady("Finish");
            EXPECT_THAT(Listen(game), testing::Contains(Localization::Get("Narrative/Narrative_L10_Anna_4_4")));

            game.TapWhenReady("LevelEnd/Continue");
            // Compared with a list of one, so the question has to be the one thing said here, and
            // said once. The answer goes to the button of that name.
            EXPECT_EQ(Listen(game, answer), std::vector{Localization::Get("Narrative/Narrative_GameEnd_ForReview")});
            game.TapWhenReady("Menu/Play");
            // The place's name comes first.
            ASSERT_TRUE(game.StepUntil(InDialogue, 20));
            EXPECT_EQ(Listen(game), std::vector{Localization::Get("Narrative/Narrative_End_Locations_With_Upgrades")});
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "11_1");
        });
    // Yes has to report the click once and No not at all, which the one comparison checks for both
    // parameters.
    EXPECT_EQ(Reports(home, "RateUsClick"), answer == "Yes" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, Finale, testing::Values("Yes", "No"),
                         [](const auto& answer) { return std::string(answer.param); });

// The diary lets the player visit a finished place. The story's end has been told there once: its "All done!" now goes
// on to the puzzles after it, as that of any other finished place goes on to the next level.
TEST_F(Finale, AVisitFromTheDiaryAfterTheEndingAsksItsQuestionNoMore)
{
    // The café was skipped on the way here; the places after its block open without it.
    home.SetRemoteConfig(R"({"special_paris_block_location": "0"})");
    Run(
        [](Driver& game)
        {
            const std::string question = Localization::Get("Narrative/Narrative_GameEnd_ForReview");
            ReachTheLastPurchase(game);
            Buy(game, EUpgradeItem::Fourth);
            game.TapWhenReady("Finish");
            Listen(game);
            game.TapWhenReady("LevelEnd/Continue");
            ASSERT_EQ(Listen(game, "No"), std::vector{question});
        });
    Run(
        [](Driver& game)
        {
            const std::string question = Localization::Get("Narrative/Narrative_GameEnd_ForReview");
            game.TapWhenReady("Menu/Play");
            ASSERT_TRUE(game.StepUntil(InDialogue, 20));
            // Takes the dialogue that greets the player after the ending out of the way, so that
            // it can't be mixed up with what the visit says.
            Listen(game);

            game.TapWhenReady("OpenDiary");
            constexpr int MostPages = 8;
            // Leafs back until the page of location 10 is seen, at most 8 times. The wait lets a
            // page finish turning before the next look.
            for (int pages = 0; pages < MostPages && !game.Sees("LocationPage_10"); ++pages)
            {
                game.TapWhenReady("Previous");
                game.Wait(1.6f);
            }
            game.TapWhenReady("LocationPage_10/Open/Progress/Visit");
            game.TapWhenReady("Finish");
            EXPECT_THAT(Listen(game), testing::Not(testing::Contains(question)));
            // CurrentLevel gives null while no level is there, as it may between two places, so it
            // is tested before it is read.
            EXPECT_TRUE(game.StepUntil(
                [] { return LevelPlay::CurrentLevel() && LevelPlay::CurrentLevel()->LocationIndex == 11; }));
        });
}

// The story's end owes its closing question from the completion on: a run killed on the level end before it still
// owes it, and the next Play asks it before going on, once.
TEST_F(Finale, AKillOnTheLevelEndLeavesTheQuestionToTheNextStartOnce)
{
    Run(
        [this](Driver& game)
        {
            ReachTheLastPurchase(game);
            Buy(game, EUpgradeItem::Fourth);
            // The purchase's line is heard before the finish button this time, which leaves just
            // the closing question open when the kill comes.
            Listen(game);
            game.TapWhenReady("Finish");
            game.Until("LevelEnd/Continue");
            Kill();
        });
    // A function and not a ready list, so that the text is looked up within the run that asks for
    // it.
    const auto question = [] { return std::vector{Localization::Get("Narrative/Narrative_GameEnd_ForReview")}; };
    Run(
        [&question](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            // The next Play may say other things too, so the question is picked out first. Hearing
            // it twice would fail as well as not hearing it.
            EXPECT_EQ(Among(Listen(game, "No"), question()), question());
            EXPECT_TRUE(game.StepUntil(
                [] { return LevelPlay::CurrentLevel() && LevelPlay::CurrentLevel()->LevelIndexString() == "11_1"; }));
        });
    Run(
        [&question](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            // Either outcome ends the wait, so a question that wrongly comes before the level is
            // caught by the Listen that follows.
            ASSERT_TRUE(game.StepUntil([] { return LevelPlay::CurrentLevel() || InDialogue(); }, 20));
            EXPECT_THAT(Listen(game), testing::Not(testing::Contains(question().front())));
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "11_1");
        });
}

/// A player in the garden with every tutorial seen.
class Garden : public Renovation
{
protected:
    static constexpr int Index = 2;
    static constexpr int LastLevel = 40;

    // Opens the story up to the given level of the garden and returns the location as the manager
    // holds it. The pointer belongs to the running game, so a later run has to ask again.
    static LocationItem* SkipTo(Driver& game, int level)
    {
        game.Until("Menu/Play");
        SkipTutorials();
        LevelsManager& story = *ApplicationController::SimpleLevelsManager();
        story.OpenLevels(Index, level, true, true);
        return story.GetLocation(Index);
    }

    /// Starts the current level from the menu and waits until it takes words or asks something.
    static void StartLevel(Driver& game)
    {
        game.TapWhenReady("Menu/Play");
        // A question may stand before the level, and then the level takes no input until it is
        // answered. Waiting for input alone would run out in that case.
        ASSERT_TRUE(game.StepUntil([&game] { return LevelPlay::AcceptsInput() || game.CanTap("Narrative/No"); }));
        game.Wait(1);
    }

    /// Taps through a dialogue, giving a question this answer. Returns who spoke in turn.
    static std::vector<std::string> Answer(Driver& game, std::string_view answer)
    {
        const std::string button = fmt::format("Narrative/{}", answer);
        std::vector<std::string> speakers;
        // Unlike Listen, this doesn't wait for a dialogue to begin: with none on screen it returns
        // an empty list at once. It also stops at the first gap, so the caller has to bring the
        // dialogue up first.
        for (int taps = 0; taps < 60 && InDialogue(); ++taps)
        {
            // Names are noted when the speaker changes: pages by Anna, Anna, Tom, Anna give Anna,
            // Tom, Anna.
            if (game.Sees("NameTag") && (speakers.empty() || speakers.back() != game.TextOf("NameTag")))
                speakers.push_back(game.TextOf("NameTag"));
            if (game.CanTap(button))
                game.Tap(button);
            else
                game.Tap(game.ScreenSize() * Vec2(0.5f, 0.3f));
            game.Wait(0.7f);
        }
        return speakers;
    }

    // The key is stored under "2", the garden's index as text, and a flag that was not set yet
    // reads as false.
    static bool Flag(EPlayerPrefsKey key) { return PlayerPrefsManager::GetBool(key, "2", false, EPrefsScope::Global); }
};

using Speakers = std::vector<std::string>;

// Pairs an answer with the speakers that must be heard in turn when it is given.
class GardenQuestion : public Garden, public testing::WithParamInterface<std::pair<const char*, Speakers>>
{
};

TEST_P(GardenQuestion, ComesOnceBeforeItsLevelWhateverTheAnswer)
{
    static constexpr int MeetTomLevel = 38;
    const auto& [answer, speakers] = GetParam();
    Run(
        [&](Driver& game)
        {
            SkipTo(game, MeetTomLevel);
            StartLevel(game);
            ASSERT_TRUE(game.CanTap("Narrative/No"));
            // The question's text must reach the screen without a "|" in it.
            EXPECT_THAT(game.TextOf("Question/Message"), testing::Not(testing::HasSubstr("|")));
            EXPECT_EQ(Answer(game, answer), speakers);
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
    Run(
        [](Driver& game)
        {
            StartLevel(game);
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "2_38");
            // The second run starts the same level, still unplayed, and must go straight to its
            // input: the question was used up by either answer.
            EXPECT_FALSE(InDialogue());
            EXPECT_TRUE(LevelPlay::AcceptsInput());
        });
}

INSTANTIATE_TEST_SUITE_P(Answers, GardenQuestion,
                         testing::Values(std::pair{"Yes", Speakers{"Anna", "Tom", "Anna"}},
                                         std::pair{"No", Speakers{"Anna"}}),
                         [](const auto& answer) { return std::string(answer.param.first); });

TEST_F(Garden, AYesToAutoUpgradesEndsTheLocationWithoutTheSwipe)
{
    // Set before Run so that the game finds the value when it starts.
    home.SetRemoteConfig(R"({"location_auto_upgrade_enable": "true"})");
    Run(
        [](Driver& game)
        {
            LocationItem* garden = SkipTo(game, LastLevel);
            // The question about unused stars has had its turn.
            garden->SetShownDontUseStarsForLocation(true);
            // Half of what the garden can give, in whole numbers: 121 would give 60.
            ApplicationController::PlayerDataManager()->SetScore(Index, garden->GetAllScore() / 2, true);
            StartLevel(game);
            ASSERT_TRUE(game.StepUntil([&game] { return game.CanTap("Narrative/No"); }, 5));
            // Checked before an answer is given: showing the question is enough to mark it as
            // asked, while the other flag waits for the Yes.
            EXPECT_TRUE(Flag(EPlayerPrefsKey::auto_upgrades_ask));
            Answer(game, "Yes");
            EXPECT_TRUE(Flag(EPlayerPrefsKey::auto_upgrades_enabled));

            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            SpellAll(game);
            bool swiped = false;
            game.StepUntil(
                [&]
                {
                    // Notes whether the view left the game screen at one of the checks on the way
                    // to the level end. A swipe ends the wait at once, as the test has failed by
                    // then.
                    swiped = swiped || !LocationScreenManager::Instance()->IsGameScreen();
                    return swiped || game.CanTap("LevelEnd/Continue");
                });
            EXPECT_FALSE(swiped);
            EXPECT_TRUE(Upgrades().AllUpgradesAreDone());
            game.Wait(4);
            // The bar must show what is left after the automatic purchases, not the number from
            // before them. The wait gives the label time to arrive there.
            EXPECT_EQ(game.TextOf("TopBar/SafeArea/Bar/Score/Label"), std::to_string(CurrentPlay::Stars()))
                << "the stars went into the upgrades";
            game.Tap("LevelEnd/Continue");
            EXPECT_TRUE(game.StepUntil(
                [] { return LevelPlay::CurrentLevel() && LevelPlay::CurrentLevel()->LevelIndexString() == "3_1"; }));
        });
}
// The tulips' line speaks of Josephine, who comes through the new gate: bought first, they wait for her.
TEST_F(Garden, ALineThatBuildsOnAnotherPurchaseWaitsForIt)
{
    Run(
        [](Driver& game)
        {
            LocationItem* garden = SkipTo(game, LastLevel);
            garden->SetShownDontUseStarsForLocation(true);
            StartLevel(game);
            Answer(game, "No");
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            Swipe(game, 0.4f, 0.15f);
            ReadDialogue(game);

            const auto buy = [&game](EUpgradeItem item)
            {
                SetStars(Upgrades().GetPriceForNextItem(item));
                game.TapWhenReady("Renovate");
                game.TapWhenReady(BuyButton(item));
                game.UntilGone("Upgrades/Close");
                // Waits up to five seconds for a line, and its result is not checked: a purchase
                // without a line is a valid outcome, for which Answer then returns an empty list.
                game.StepUntil(InDialogue, 5);
                return Answer(game, "Yes");
            };
            // Three tiers of the fourth item pass in silence; the message carries the tier so that
            // a failure says which one spoke.
            for (int tier = 1; tier <= 3; ++tier)
                EXPECT_EQ(buy(EUpgradeItem::Fourth), Speakers{}) << tier;
            EXPECT_EQ(buy(EUpgradeItem::Environment), Speakers{"Anna"});
            // Two exchanges between Josephine and Anna are expected after this one purchase.
            // Answer stops at the first gap it sees, so the second must follow closely on the
            // first.
            EXPECT_EQ(buy(EUpgradeItem::Environment), (Speakers{"Josephine", "Anna", "Josephine", "Anna"}));
        });
}
} // namespace
} // namespace VELKO
