/*
 * Plays the first Paris level under the event rules for food, items, score and time, and checks
 * how each ends, what it costs in lives and what the screens show. Enter rewrites the level while
 * the menu is up, starts it and lets Autoplay lead on to the board. Spell then enters one word and
 * waits until the level takes input again or is over, so the loops ask IsGame before each word.
 * ExpectEnd judges the result by the end screen and the stored lives. Tests that need to act
 * before play begins write the level themselves instead of calling Enter. Preferences, remote
 * settings and seeds have to be set before Run.
 */
#include "app/root/ApplicationController.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/items/BaseLetterCellItem.h"
#include "driver/Autoplay.h"
#include "driver/LevelPlay.h"
#include "driver/RulePlay.h"
#include "levels/managers/LevelsManager.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "modes/rules/SpecialItemsGameModeController.h"
#include "modes/rules/SpecialScoreGameModeController.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/menu/MenuUIManager.h"
#include "support/Bounded.h"
#include "support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using Levels::ELevelType;
using Levels::LevelItem;
using Lives = Modes::SpecialModeLivesController;

// The count before any loss. Tests that start with fewer lives store their own number and cannot
// use ExpectEnd, which expects exactly 5 or 4.
constexpr int FullLives = 5;

// Asks for the instance on each call, so no reference is kept from one level to the next. A level
// must have been started before this is called.
Words::SelectorLettersController& Level()
{
    return *Words::SelectorLettersController::Instance();
}

/// Plays the first level of Paris, rewritten for the rule under test.
class EventRules : public Journey
{
protected:
    // Stored ahead of the test's body, so the first Run already finds both values.
    EventRules()
    {
        home.SetPref("_gdpr_accept", 1);
        home.SetPref("_special_mode_active", 1);
    }

    // Edits the level that the manager holds, not a copy, so the edit has to come after the menu
    // is up and before the level is started. The change function runs last and can override what
    // style and params have set.
    static void Enter(Driver& game, ELevelType style, std::vector<std::string> params,
                      const std::function<void(LevelItem&)>& change = {})
    {
        game.Until("Menu/Play");
        game.Wait(1);
        LevelItem& level =
            *App::ApplicationController::GetLevelManager(Levels::ELocationType::Special_Paris)->GetFirstGameLevelItem();
        level.TableStyle = style;
        level.Params = std::move(params);
        Invoke(change, level);
        Screens::MenuUIManager::PlaySpecialParisLevel();
        // Autoplay takes over only once the menu has gone, so it does not act on the screen being
        // left.
        game.UntilGone("Menu/Play");
        Autoplay::Enter(game);
    }

    static void Spell(Driver& game, const std::u16string& word)
    {
        LevelPlay::Spell(game, word);
        // Without this pause the condition below could be met at once, before the word has had any
        // effect on the board.
        game.Wait(0.5f);
        // The word may end the level, after which input need not return, so the end of the game
        // also stops the wait. A failed assertion here leaves only this helper, and the calling
        // test runs on.
        ASSERT_TRUE(game.StepUntil([] { return LevelPlay::AcceptsInput() || !Level().IsGame(); }, 60));
    }

    /// Loses a food level that the player has one life left for, by spelling the worst words, and waits for the
    /// level-failed screen's way to more lives.
    static void LoseTheLastLife(Driver& game)
    {
        // The test has to store a single life before its run. These params put three good foods
        // and one bad one on the board.
        Enter(game, ELevelType::SpecialFood, {"3", "1", "LION"});
        // The words are ranked again before each turn, because the one just spelled is no longer
        // there to choose. The limit of 100 turns a level that never ends into a failure.
        RepeatWhile(
            "spelling the worst words", 100, [] { return Level().IsGame(); },
            [&game] { Spell(game, RulePlay::WordsByMerit().back()); });
        game.Until("LevelFailed/GetLives");
    }

    static void ExpectEnd(Driver& game, bool won)
    {
        game.Until(won ? "LevelEnd/Continue" : "LevelFailed/Restart");
        // Until a life is lost the preference may be missing, which stands for the full 5. The
        // null test has to come first, as get<int> throws on null. After a loss the expected
        // number is 4.
        EXPECT_EQ(game.Pref("en_special_lives").is_null() ? FullLives : game.Pref("en_special_lives").get<int>(),
                  won ? FullLives : FullLives - 1);
    }

    static int CountItems(ECellItemId kind, const std::u16string& word)
    {
        const Board::UIBaseWordsGrid& grid = *Level().CurrentWordsGrid();
        return std::ranges::count_if(grid.GetLetterCells(word),
                                     [&](Board::UILetterCell* cell) {
                                         // The grid is asked for an item only when the cell is
                                         // special. The count covers the cells of one word, so
                                         // summing over words counts an item on a crossing twice.
                                         return cell->IsSpecial() && grid.GetSpecialItem(cell)->SpecialItemId() == kind;
                                     });
    }
};

// The wins field steers the player as well as the check: true spells the best word each turn,
// false the worst. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct RuleCase
{
    const char* name;
    ELevelType style;
    std::vector<std::string> params;
    bool wins;
};

// GoogleTest finds this overload by the argument's type and prints the name in messages instead of
// the struct's raw bytes.
void PrintTo(const RuleCase& rule, std::ostream* out)
{
    *out << rule.name;
}

// Adds the parameter to the shared fixture here rather than in EventRules, which plain TEST_F
// tests use as well.
class EachRule : public EventRules, public testing::WithParamInterface<RuleCase>
{
};

TEST_P(EachRule, EndsTheLevelAndOnlyALossCostsALife)
{
    Run(
        [](Driver& game)
        {
            const RuleCase& rule = GetParam();
            Enter(game, rule.style, rule.params);
            // Matches the 20 seconds given to the TimerRunOut case, so the two must change
            // together. Spelling at once could win the level, as the TimerWon case does with the
            // same 20 seconds. If the level is over after the wait, the loop below does nothing.
            if (rule.style == ELevelType::SpecialTimer && !rule.wins)
                game.Wait(20);
            RepeatWhile(
                "spelling the rule's words", 100, [] { return Level().IsGame(); },
                [&]
                {
                    const auto words = RulePlay::WordsByMerit();
                    Spell(game, rule.wins ? words.front() : words.back());
                });
            ExpectEnd(game, rule.wins);
        });
}

// For food the params are the good foods, the bad foods and the animal. FoodTooLittle asks for 99
// with no bad food on the board, so it is lost for want of food and not for eating the wrong one.
// For score the second number is the target. Both timer cases share one setting and differ only in
// how the player acts.
INSTANTIATE_TEST_SUITE_P(Rules, EachRule,
                         testing::Values(RuleCase{"FoodWon", ELevelType::SpecialFood, {"3", "1", "PANDA"}, true},
                                         RuleCase{"FoodBad", ELevelType::SpecialFood, {"3", "1", "LION"}, false},
                                         RuleCase{"FoodTooLittle", ELevelType::SpecialFood, {"99", "0", "CAT"}, false},
                                         RuleCase{"ItemsWon", ELevelType::SpecialItems, {"5", "4", "3"}, true},
                                         RuleCase{"ItemsOutOfMoves", ELevelType::SpecialItems, {"1", "4", "1"}, false},
                                         RuleCase{"ScoreWon", ELevelType::SpecialScore, {"4", "80"}, true},
                                         RuleCase{"ScoreOutOfMoves", ELevelType::SpecialScore, {"3", "100"}, false},
                                         RuleCase{"TimerWon", ELevelType::SpecialTimer, {"20"}, true},
                                         RuleCase{"TimerRunOut", ELevelType::SpecialTimer, {"20"}, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EventRules, ALostScoreLevelShowsAllItsPointsInThePictureBehindTheFailedScreen)
{
    Run(
        [](Driver& game)
        {
            Enter(game, ELevelType::SpecialScore, {"3", "999"});
            const auto labels = FindObjectsOfType<Text>(true);
            const auto label =
                std::ranges::find_if(labels, [](const Text* text)
                                     { return text->Owner()->Path().ends_with("ScoreRule/Panel/Points/Label"); });
            ASSERT_NE(label, labels.end());
            // The failed screen takes its picture of the level as the level ends.
            static std::string pictured;
            // The text is copied during the event, since reading it once the failed screen is up
            // could give a later state. The label pointer is captured by value, and the static
            // string needs no capture, so the handler does not depend on this lambda's locals.
            Level().onLevelEnd.Add(*label, [label = *label](Levels::LevelItem*, bool) { pictured = label->GetText(); });

            // The test keeps its own sum, which includes the word that ends the level. Those last
            // points are the ones a picture taken too early would lack.
            int points = 0;
            RepeatWhile(
                "spelling the best words", 100, [] { return Level().IsGame(); },
                [&]
                {
                    const std::u16string word = RulePlay::WordsByMerit().front();
                    // Added before spelling, because the level may end inside Spell. The table is
                    // looked up by word length, and at() throws for a length it does not hold.
                    points += Modes::SpecialScoreGameModeController::Scores.at(static_cast<int>(word.size()));
                    Spell(game, word);
                });
            game.Until("LevelFailed/Restart");
            EXPECT_EQ(pictured, fmt::format("{}/999", points));
        });
}

TEST_F(EventRules, LeavingInMidLevelIsConfirmedAndCostsOneLife)
{
    Run(
        [](Driver& game)
        {
            Enter(game, ELevelType::SpecialScore, {"4", "80"});
            game.TapWhenReady("TopBar/OpenSettings");
            game.TapWhenReady("Settings/Menu");
            game.TapWhenReady("Narrative/Yes");
            game.Until("Menu/Play");
            // No word was spelled and no end screen was reached, yet 5 lives have become 4.
            EXPECT_EQ(Lives::Lives(), FullLives - 1);
        });
}

TEST_F(EventRules, HintsSpareBadFoodWhichSharesNoWordWithGoodFood)
{
    Run(
        [](Driver& game)
        {
            Enter(game, ELevelType::SpecialFood, {"3", "2", "MONKEY"});
            int good = 0;
            int bad = 0;
            for (const auto& word : LevelPlay::UnsolvedWords())
            {
                const int badHere = CountItems(ECellItemId::FOOD_BAD, word);
                good += CountItems(ECellItemId::FOOD, word);
                bad += badHere;
                // Each word carries good food, bad food or none, but not both. That lets the next
                // check tie the hint to bad food alone: it is allowed exactly when the word has no
                // bad food.
                EXPECT_TRUE(badHere == 0 || CountItems(ECellItemId::FOOD, word) == 0);
                EXPECT_EQ(Level().GameModeController()->CanUseHint(word), badHere == 0);
            }
            // The totals match the first two params. As the sums run over words, they also show
            // that no food lies on a crossing, where it would count twice.
            EXPECT_EQ(good, 3);
            EXPECT_EQ(bad, 2);

            // The condition itself opens a letter, and the second lambda only gives the board time
            // to settle. The loop stops when the level ends or no letter can be opened. Winning
            // this way shows that random hints reach all three good foods without touching the two
            // bad ones.
            RepeatWhile(
                "opening random letters", 500,
                []
                { return Level().IsGame() && Level().SetAndOpenRandomLetterCell(EInventoryItem::LETTER_RANDOM, true); },
                [&game] { game.Wait(4); });
            ExpectEnd(game, true);
        });
}

TEST_F(EventRules, TheHeadStartEndsWhenNoEndLetterIsLeftToOpen)
{
    Run(
        [](Driver& game)
        {
            Enter(game, ELevelType::SpecialItems, {"9", "9", "1"});
            for (const std::u16string& word : Level().GetSortedWords())
                for (const int end : {0, static_cast<int>(word.size()) - 1})
                    Level().SetAndOpenLetterCell(word, end, EInventoryItem::NONE, true, false, false);
            // A short word may now be open through its crossings, and counts as found once the board settles.
            game.Wait(1);
            const auto unsolved = LevelPlay::UnsolvedWords();

            // The rule taken up again on this board finds every end letter open.
            LevelItem* level = App::ApplicationController::CurrentLevelsManager()->CurrentLevel();
            EXPECT_TRUE(
                Modes::SpecialItemsGameModeController::Instance()->CheckEnableMode(level, Level().GetTableStyle()));
            game.Wait(1);
            // Getting here shows that the search for an end letter came to a stop. The unchanged
            // list shows that it did not open some other word instead.
            EXPECT_EQ(LevelPlay::UnsolvedWords(), unsolved);
            EXPECT_TRUE(Level().IsGame());
        });
}

TEST_F(EventRules, AnItemThatVanishesFromTheQueueDoesNotKeepInputPaused)
{
    // The kind must be an item that the style puts on the board, or no word carries it and the
    // test stops at its assertion.
    struct Case
    {
        ELevelType style;
        std::vector<std::string> params;
        ECellItemId kind;
    };
    // Targets of 99 stay out of reach, so one spelled word cannot win the level and the last check
    // can expect a running game.
    const Case cases[] = {{ELevelType::SpecialFood, {"99", "0", "FISH"}, ECellItemId::FOOD},
                          {ELevelType::SpecialItems, {"99", "99", "4"}, ECellItemId::BUMBLEBEE}};
    for (const Case& test : cases)
        Run(
            [&test](Driver& game)
            {
                Enter(game, test.style, test.params);
                const auto words = RulePlay::WordsByMerit();
                const auto carrier = std::ranges::find_if(words, [&](const std::u16string& word)
                                                          { return CountItems(test.kind, word) > 0; });
                ASSERT_NE(carrier, words.end());
                // The fixture's own Spell would wait until input is accepted again and so miss the
                // pause that the next line looks for.
                LevelPlay::Spell(game, *carrier);
                ASSERT_TRUE(game.StepUntil([] { return Level().IsPaused(); }, 1));
                // Takes the items away while the game is paused for one of them, so the pause has
                // to end without the item finishing its course.
                Level().DeactivateSpecialCells();
                EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput, 10));
                EXPECT_TRUE(Level().IsGame());
            });
}

// The bar is the tail of the slider's path, which tells the rule's own bar from other sliders in
// the scene.
struct EmptyTargetCase
{
    const char* name;
    ELevelType style;
    std::vector<std::string> params;
    const char* bar;
};

void PrintTo(const EmptyTargetCase& test, std::ostream* out)
{
    *out << test.name;
}

class EmptyTarget : public EventRules, public testing::WithParamInterface<EmptyTargetCase>
{
};

// Covers targets that are met before a word is spelled, where the level must go straight to its
// won screen.
TEST_P(EmptyTarget, ShowsAFullBarAndWinsAtOnce)
{
    Run(
        [](Driver& game)
        {
            const EmptyTargetCase& test = GetParam();
            game.Until("Menu/Play");
            game.Wait(1);
            LevelItem& level = *App::ApplicationController::GetLevelManager(Levels::ELocationType::Special_Paris)
                                    ->GetFirstGameLevelItem();
            level.TableStyle = test.style;
            level.Params = test.params;
            Screens::MenuUIManager::PlaySpecialParisLevel();
            // The condition acts as well as checks: on each step it taps the start button if it
            // can, then looks for the end screen. Enter is not used, because the level may be won
            // without the player ever having a turn.
            ASSERT_TRUE(game.StepUntil(
                [&game]
                {
                    if (game.CanTap("LevelIntro/Start"))
                        game.Tap("LevelIntro/Start");
                    return game.Sees("LevelEnd/Continue");
                }));
            const auto bars = FindObjectsOfType<Slider>(true);
            const auto bar = std::ranges::find_if(bars, [&test](const Slider* slider)
                                                  { return slider->Owner()->Path().ends_with(test.bar); });
            ASSERT_NE(bar, bars.end());
            // A plain quotient would be 0/0 for the score target of 0, and 0 or less for the food
            // target of -2. The bar must read 1 in both cases.
            EXPECT_FLOAT_EQ((*bar)->Value(), 1);
            EXPECT_EQ(Lives::Lives(), FullLives);
        });
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EmptyTarget,
    testing::Values(EmptyTargetCase{"Score", ELevelType::SpecialScore, {"3", "0"}, "ScoreRule/Panel/Points"},
                    EmptyTargetCase{"Food", ELevelType::SpecialFood, {"-2", "0", "CAT"}, "FoodRule/Panel/Fed"}),
    [](const auto& info) { return info.param.name; });

TEST_F(EventRules, TheClockGainsByWordsAndStandsStillBehindAPopup)
{
    Run(
        [](Driver& game)
        {
            Enter(game, ELevelType::SpecialTimer, {"60"});
            // Turns the clock's text into seconds, so "01:05" gives 1 * 60 + 5 = 65. The text must
            // contain a colon, as both parts are read without a check.
            const auto secondsLeft = [&game]
            {
                const auto parts = Split(game.TextOf("TimerRule/TimeLeft"), ':');
                return *ParseInt(parts[0]) * 60 + *ParseInt(parts[1]);
            };
            game.Wait(1);
            const int start = secondsLeft();
            Spell(game, LevelPlay::UnsolvedWords().front());
            // The difference is net of the time that passes while the word is entered, and may be
            // 8 to 10 seconds.
            EXPECT_NEAR(secondsLeft(), start + 9, 1);

            game.TapWhenReady("TopBar/OpenSettings");
            game.Wait(1);
            const int before = secondsLeft();
            // Longer than all the time left, about 60 + 9 = 69 seconds, so a clock still running
            // behind the popup would have lost the level.
            game.Wait(90);
            EXPECT_EQ(secondsLeft(), before);
        });
}

TEST_F(EventRules, TheClockWaitsWhileTheDialogueExplainsIt)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            game.Wait(1);
            LevelItem& level = *App::ApplicationController::GetLevelManager(Levels::ELocationType::Special_Paris)
                                    ->GetFirstGameLevelItem();
            level.TableStyle = ELevelType::SpecialTimer;
            level.Params = {"60"};
            Screens::MenuUIManager::PlaySpecialParisLevel();
            game.UntilGone("Menu/Play");
            // TextOf throws while there is no bubble to read. That counts as not yet explained, so
            // the search can go on through the screens before it.
            const auto explained = [&game]
            {
                try
                {
                    return game.TextOf("Bubble/Message").starts_with("It's just like baking");
                }
                catch (const DriverError&)
                {
                    return false;
                }
            };
            ASSERT_TRUE(game.StepUntil(
                [&]
                {
                    // Asked before any tap, because tapping the backdrop would move the dialogue
                    // on past the very line the test waits for.
                    if (explained())
                        return true;
                    if (game.CanTap("LevelIntro/Bottom/StartPulse/Start"))
                        game.Tap("LevelIntro/Bottom/StartPulse/Start");
                    else if (game.CanTap("Narrative/Backdrop"))
                        game.Tap("Narrative/Backdrop");
                    game.Wait(1);
                    return false;
                },
                60));
            // Left unread for longer than the whole time, the dialogue must not cost the level.
            game.Wait(90);
            EXPECT_FALSE(game.Sees("LevelFailed/Restart"));
            RepeatWhile(
                "reading the dialogue", 100, [&game] { return game.CanTap("Narrative/Backdrop"); },
                [&game]
                {
                    game.Tap("Narrative/Backdrop");
                    game.Wait(1);
                });
            const auto secondsLeft = [&game]
            {
                const auto parts = Split(game.TextOf("TimerRule/TimeLeft"), ':');
                return *ParseInt(parts[0]) * 60 + *ParseInt(parts[1]);
            };
            const int afterReading = secondsLeft();
            // Of the 60 seconds at most 10 may have gone, although 90 passed with the dialogue
            // open. The check after it shows that the clock does run once the dialogue is read.
            EXPECT_GE(afterReading, 50);
            game.Wait(5);
            EXPECT_NEAR(secondsLeft(), afterReading - 5, 1);
        });
}

TEST_F(EventRules, TheLastLifeLostOpensTheShopOnTheCountAndTheTimeToTheNextLife)
{
    home.SetPref("en_special_lives", 1);
    Run(
        [](Driver& game)
        {
            LoseTheLastLife(game);
            // The button takes taps once it has grown.
            game.Wait(1);
            game.TapWhenReady("LevelFailed/GetLives");
            game.Until("Shop/Close");
            game.Wait(1);
            EXPECT_EQ(game.TextOf("LivesPage/Lives/LivesCount"), "0");
            // Two pairs of digits, each from 00 to 59, so the time to the next life is under an
            // hour.
            EXPECT_THAT(game.TextOf("LivesPage/Lives/NextLife"), testing::MatchesRegex("[0-5][0-9]:[0-5][0-9]"));
        });
}

TEST_F(EventRules, TheLevelFailedScreenCountsDownToTheNextLifeAndOffersTheRetryWhenItComes)
{
    // Stored before the run, so that a single lost level brings the count to 0.
    home.SetPref("en_special_lives", 1);
    Run(
        [](Driver& game)
        {
            LoseTheLastLife(game);
            EXPECT_EQ(game.TextOf("LevelFailed/Cost"), "-1");
            EXPECT_EQ(game.TextOf("LevelFailed/Cheer"), Localization::Get("LevelFailedNoLives"));
            EXPECT_THAT(game.TextOf("LevelFailed/NextLife"), testing::MatchesRegex("[0-5][0-9]:[0-5][0-9]"));

            // The life comes while the player looks at the screen, without a visit to the shop.
            game.MoveClock(static_cast<float>(Lives::LivesTimeOut()));
            game.Until("LevelFailed/Restart", 5);
            EXPECT_FALSE(game.Sees("LevelFailed/GetLives"));
            EXPECT_FALSE(game.Sees("LevelFailed/NextLife"));
            EXPECT_EQ(game.TextOf("LevelFailed/Cost"), "-1");
            EXPECT_EQ(game.TextOf("LevelFailed/Cheer"), Localization::Get("LevelFailedCheer"));
            game.Wait(1);
            game.TapWhenReady("LevelFailed/Restart");
            // The retry must lead to a board that takes input, which shows that the life just
            // gained is enough to play with.
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
}

TEST_F(EventRules, ACountdownThatEndsWithoutALifePromisesNoMore)
{
    // A campaign that stops the refill while the player waits for the next life.
    home.SetRemoteConfig(R"({"campaigns": "{\"nolives\": {\"special_levels_live_max\": \"0\"}}"})");
    home.SetPref("en_special_lives", 1);
    Run(
        [](Driver& game)
        {
            LoseTheLastLife(game);
            EXPECT_EQ(game.TextOf("LevelFailed/Cheer"), Localization::Get("LevelFailedNoLives"));
            ASSERT_TRUE(game.Sees("LevelFailed/NextLife"));

            // Comes after the countdown is on show, so the limit falls to 0 while the player is
            // already waiting. The time then runs out with no life added, and the screen must drop
            // the countdown and change its message.
            game.Link("https://tallowfern.invalid/?type=SET_CAMPAIGN&value=nolives");
            game.MoveClock(static_cast<float>(Lives::LivesTimeOut()));
            game.Wait(2);
            EXPECT_EQ(Lives::Lives(), 0);
            EXPECT_FALSE(game.Sees("LevelFailed/NextLife"));
            EXPECT_EQ(game.TextOf("LevelFailed/Cheer"), Localization::Get("LevelFailedOutOfLives"));
            EXPECT_EQ(game.TextOf("LevelFailed/Cost"), "-1");
            EXPECT_TRUE(game.Sees("LevelFailed/GetLives"));
        });
}

TEST_F(EventRules, TooFewParamsAreLoggedAndTheClassicRuleTakesOver)
{
    Run(
        [](Driver& game)
        {
            // The items rule is given three params in the other tests, so one is too few for it.
            Enter(game, ELevelType::SpecialItems, {"1"});
            EXPECT_FALSE(game.Sees("ItemsRule/Panel"));
            RepeatWhile(
                "spelling the level's words", 100, [] { return Level().IsGame(); },
                [&game] { Spell(game, LevelPlay::UnsolvedWords().front()); });
            ExpectEnd(game, true);
            // Each also holds for an empty list, so the check that there are errors has to stand
            // beside it.
            EXPECT_THAT(game.Stats().errors, testing::AllOf(testing::Not(testing::IsEmpty()),
                                                            testing::Each(testing::HasSubstr("too few params"))));
        });
}

TEST_F(EventRules, TheScoreTableShowsARowOnlyWhenItIsNeeded)
{
    Run(
        [](Driver& game)
        {
            Enter(game, ELevelType::SpecialScore, {"9", "999"});
            // Judges a row by its word's first letter, which is active only if all its parents
            // are.
            const auto isShown = [](const std::u16string& word)
            { return Level().GetLetterCell(word, 0)->Owner()->ActiveInHierarchy(); };
            // Taken once, before anything is spelled, so the list still holds the solved word and
            // later counts cover all rows.
            const auto words = RulePlay::WordsByMerit();
            EXPECT_TRUE(game.Sees("PointsTable/Box"));
            EXPECT_EQ(std::ranges::count_if(words, isShown), 0);

            Spell(game, words.back());
            EXPECT_FALSE(game.Sees("PointsTable/Box"));
            EXPECT_TRUE(isShown(words.back()));
            // A word earns 5 points and 5 more for each letter, so three letters give 20 and four
            // give 25.
            EXPECT_EQ(game.TextOf("ScoreRule/Points"), fmt::format("{}/999", 5 + 5 * words.back().size()));

            Level().ActivateLetterSelect(EInventoryItem::LETTER_SELECT);
            // One row is the solved word's, and the other appears so that the player has a letter
            // to choose.
            EXPECT_EQ(std::ranges::count_if(words, isShown), 2);
            // The list runs from best to worst and the worst word is the one solved, so the first
            // shown row is the new one. Only lengths are compared, since several words may be
            // equally long.
            EXPECT_EQ(std::ranges::find_if(words, isShown)->size(), words.front().size());
        });
}
/// An event, and the seed of one play.
class FirstEventLevel : public EventRules, public testing::WithParamInterface<std::tuple<Levels::ELocationType, int>>
{
};

// The first level of an event teaches its rule: a player who spells its words in any order wins it. It is played
// where the first level of Paris is, which every rule can take.
TEST_P(FirstEventLevel, IsWonInAnyOrderOfItsWords)
{
    // Against the clock a player needs this long to find a word.
    constexpr float SecondsPerWord = 10;
    // Set before Run, so the ten plays of one event can differ in the order of their words.
    options.seed = std::get<1>(GetParam());
    Run(
        [](Driver& game)
        {
            const Levels::ELocationType event = std::get<0>(GetParam());
            game.Until("Menu/Play");
            const LevelItem& first = *App::ApplicationController::GetLevelManager(event)->GetLevelItem(ToInt(event), 1);
            ASSERT_EQ(first.LevelIndex, 1);
            // For Paris, first may be the very level that Enter rewrites. Style and params are
            // passed by value, so they are copied before anything is overwritten, and the copies
            // below then assign each field to itself.
            Enter(game, first.TableStyle, first.Params,
                  [&](LevelItem& level)
                  {
                      level.Letters = first.Letters;
                      level.Words = first.Words;
                      level.ExtraWords = first.ExtraWords;
                      level.SplashWords = first.SplashWords;
                      level.TrashWords = first.TrashWords;
                      level.Seed = first.Seed;
                  });
            RepeatWhile(
                "spelling the first event level's words", 100, [] { return Level().IsGame(); },
                [&]
                {
                    // Waits before the word, so a level against the clock must leave room for this
                    // delay on every turn.
                    if (first.TableStyle == ELevelType::SpecialTimer)
                        game.Wait(SecondsPerWord);
                    Spell(game, RulePlay::AnyWord(game));
                });
            ExpectEnd(game, true);
        });
}

// Range leaves out its upper end, so the seeds are 1 to 10 and the three events make 30 tests.
// Each name joins the event and the seed, which keeps it unique.
INSTANTIATE_TEST_SUITE_P(Events, FirstEventLevel,
                         testing::Combine(testing::Values(Levels::ELocationType::Special_Paris,
                                                          Levels::ELocationType::Special_Zoo,
                                                          Levels::ELocationType::Special_Clinic),
                                          testing::Range(1, 11)),
                         [](const auto& info)
                         { return fmt::format("{}_{}", EnumName(std::get<0>(info.param)), std::get<1>(info.param)); });
} // namespace
} // namespace VELKO
