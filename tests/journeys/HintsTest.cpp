/*
 * Drives a running game through its hint buttons, timed bonuses, helper, picture sharing,
 * crossword zoom and extra-words chests, and checks what the player would see or own afterwards.
 * Remote values and saved preferences are put into the home before Run starts the game; the
 * callback then opens a level, taps objects by their path and compares open cells, coins and item
 * counts. The shared helpers reach the game through its singletons, so they work only inside such
 * a callback, and those that read the board only once a level is open. Where a test calls Run more
 * than once, the later runs read what the earlier ones saved. Many waits are measured against a
 * configured number of seconds, so changing a delay or a length means adding up the timeline
 * again.
 */
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/hints/CasperHintManager.h"
#include "board/hints/UIHintButton.h"
#include "board/hints/UIHintNextLetterButton.h"
#include "board/inventory/InventoryController.h"
#include "board/inventory/InventoryItemsExecutor.h"
#include "board/zoom/UIWordsGridZoomController.h"
#include "driver/Autoplay.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "engine/input/Keyboard.h"
#include "foundation/state/GameStateController.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/menu/MenuUIManager.h"
#include "support/Journey.h"

#include <gmock/gmock.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using namespace App;
using namespace Board;
using enum EInventoryItem;
using Words::WordList;

// Each of these can be spelled from the letters A, C, H, R, T that EnterLevel deals. Several
// expectations are computed from the size of this list, such as 5 - 1 = 4 words left after one is
// solved.
const WordList MainWords{u"CAR", u"HAT", u"CAT", u"ARCH", u"CHART"};
// Six words, because the first chest fills with five and the sixth must be seen counting towards
// the next one.
const WordList ExtraWords{u"RAT", u"ART", u"TAR", u"ACT", u"ARC", u"CART"};

// Fixture for all the tests here. Its helpers are static, so the tests can call them from lambdas
// that capture nothing.
class Hints : public Journey
{
protected:
    // Gives a test that sets no remote values of its own the zero-coin defaults as well.
    Hints() { Configure(); }

    // Builds the whole configuration anew from the two defaults and lets the given values replace
    // them key by key. With {"start_coins_count": "100"} the player starts with 100 coins and the
    // other default stays "0". Call it before Run; a second call does not carry over the values of
    // the first.
    void Configure(const Json& values = Json::object())
    {
        Json config = {{"start_coins_count", "0"}, {"coins_for_multi_completed_words", "0"}};
        config.update(values);
        home.SetRemoteConfig(config.dump());
    }

    /// Makes this level of the first location the one that Play opens, with no tutorial step left to take.
    static Levels::LevelItem& SkipTo(Driver& game, int levelIndex)
    {
        // The callback may start before the game has built its managers, and the next lines
        // dereference this one.
        game.StepUntil([] { return ApplicationController::SimpleLevelsManager() != nullptr; });
        SkipTutorials();
        Levels::LevelsManager& story = *ApplicationController::SimpleLevelsManager();
        story.OpenLevels(1, levelIndex, true, true);
        // The result refers to the game's own level object, not to a copy, so a caller can rewrite
        // the level in place. That has to happen before the level is entered.
        return *story.GetFirstGameLevelItem()->LevelLocation()->GetLevelItemByIndex(levelIndex);
    }

    /// Opens a level past the first tutorials, rewritten to known words, with this many coins.
    static void EnterLevel(Driver& game, int coins = 0, const std::function<void(Levels::LevelItem&)>& change = {})
    {
        // Returns with the level open and the balance exact, whatever an earlier Run left in the
        // save.
        Levels::LevelItem& level = SkipTo(game, 5);
        // These five letters must cover the main, extra and splash words alike.
        level.Letters = u"ACHRT";
        level.Words = MainWords;
        level.ExtraWords = ExtraWords;
        level.SplashWords = {u"CHAR"};
        // Drops the seed that came with the level's former words.
        level.Seed.reset();
        // Runs after the defaults are in place, so a test can replace just the words and keep the
        // letters, and before the level is entered, so that the board is built from the result.
        Invoke(change, level);
        Autoplay::Enter(game);
        // Takes a difference, not a balance: with 100 coins in the save and 35 wanted it adds -65.
        // It also wipes coins earned in an earlier Run, which lets a test prove that later coins
        // are new.
        Player().ChangeCoinsCount(coins - Coins(), true, false, ERewardsReason::NONE);
    }

    /// Opens the first level of Paris, rewritten to the food rule.
    static void EnterEventLevel(Driver& game)
    {
        // Goes through the ordinary story first, since the event is opened from the menu. The
        // event level is rewritten while the menu still shows, before anything is built from it.
        SkipTo(game, 5);
        game.Until("Menu/Play");
        game.Wait(1);
        Levels::LevelItem& level =
            *ApplicationController::GetLevelManager(Levels::ELocationType::Special_Paris)->GetFirstGameLevelItem();
        level.TableStyle = Levels::ELevelType::SpecialFood;
        level.Params = {"3", "1", "PANDA"};
        Screens::MenuUIManager::PlaySpecialParisLevel();
        // Waits for the menu to leave first, so that Autoplay::Enter does not begin while the Play
        // button is still there.
        game.UntilGone("Menu/Play");
        Autoplay::Enter(game);
    }

    /// No level has a button for some kinds of hint, so this puts one, named "Added", on the screen.
    static void AddButton(EInventoryItem kind)
    {
        // The kind is written into the markup by name, which ties the new button to that item's
        // count.
        const std::string markup = fmt::format(
            R"(<Object name="Added" style="help" icon="icons/letter_next" caption="x0" anchor="bottom-left")"
            R"( at="108 478">
            <UIHintWithCountButton inventoryItem="{}" countTexts="#Caption/Label"/></Object>)",
            kind);
        // Needs a level on screen: the button is hung under the first HelpButtons found, and
        // front() requires that there is one.
        auto* button =
            PartOf<UIHintButton>(Instantiate(Templates::Parse(markup), Sight::Matches("HelpButtons").front()));
        // Binds the click to the level controller that exists now, so the button belongs to this
        // level and must be added after EnterLevel.
        button->SetClickAction(std::bind_front(&Words::SelectorLettersController::OnUseHintClick, &Level()));
    }

    // Joins the opened letters in word order and skips the closed ones without a mark: CHART with
    // C and T open gives "CT". The narrowing to char suits the plain Latin words used here.
    static std::string OpenLetters(const std::u16string& word)
    {
        std::string letters;
        for (int i = 0; i < std::ssize(word); ++i)
            if (Level().GetLetterCell(word, i)->IsOpened())
                letters += static_cast<char>(word[i]);
        return letters;
    }

    static PlayerDataManager& Player() { return *ApplicationController::PlayerDataManager(); }
    static int Coins() { return Player().CoinsCount(); }
    static InventoryController& Inventory() { return *InventoryController::Instance(); }
    static Words::SelectorLettersController& Level() { return *Words::SelectorLettersController::Instance(); }
    // Counts main words still to be solved; extra words have no part in it.
    static int UnsolvedWords() { return std::ssize(LevelPlay::UnsolvedWords()); }

    // Counts cells, not letters of words, so a cell where two words cross adds one, not two.
    static int OpenCells()
    {
        const auto cells = Level().CurrentWordsGrid()->Owner()->GetComponentsInChildren<UILetterCell>();
        return std::ranges::count(cells, true, &UILetterCell::IsOpened);
    }

    // Presses a button by the name of its parent and waits long enough for the hint to land before
    // the caller counts cells or coins. A test that must look sooner taps by itself.
    static void Use(Driver& game, const std::string& button)
    {
        game.TapWhenReady(button + "/Button");
        game.Wait(2.5f);
    }

    // Solves words one after another, each only once the board takes input again and the one
    // before has had 1.5 seconds to land. Tests that measure time from the moment of a word call
    // LevelPlay::Spell directly.
    static void Spell(Driver& game, const WordList& words)
    {
        for (const std::u16string& word : words)
        {
            // A failed ASSERT leaves this helper, not the calling test, which goes on to its own
            // checks.
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            LevelPlay::Spell(game, word);
            game.Wait(1.5f);
        }
    }

    // Taps the pick target on one cell; the index counts from 0, so 4 in CHART is the T. The
    // button that starts the picking has to be pressed first.
    static void Pick(Driver& game, const std::u16string& word, int index)
    {
        game.Tap(Level().GetLetterCell(word, index)->Owner()->Find("Pick"));
        game.Wait(2);
    }
};
} // namespace

// Follows the order of payment with a price of 30: the held item goes first and the 35 coins stay,
// then coins pay and 35 - 30 = 5 remain, then 5 is too little and neither cells nor coins change.
TEST_F(Hints, NextLetterTakesAHeldItemThenCoinsThenNothing)
{
    // With ads available a player short of coins is offered a video, so the third press could not
    // show the shop.
    home.SetBehaviour(R"({"ads": {"no_ad": true}})");
    Run(
        [](Driver& game)
        {
            EnterLevel(game, 35);
            Inventory().Increment(LETTER_NEXT);
            Use(game, "NextLetter");
            // The next letter is the first cell of the first word in the sorted order, not of the
            // first word in MainWords.
            EXPECT_TRUE(Level().GetLetterCell(Level().GetSortedWords().front(), 0)->IsOpened());
            EXPECT_EQ(std::tuple(OpenCells(), Inventory().GetCount(LETTER_NEXT), Coins()), std::tuple(1, 0, 35));

            Use(game, "NextLetter");
            EXPECT_EQ(std::pair(OpenCells(), Coins()), std::pair(2, 5));

            Use(game, "NextLetter");
            EXPECT_EQ(std::pair(OpenCells(), Coins()), std::pair(2, 5));
            EXPECT_TRUE(GameStateController::Instance()->InPopups) << "the shop opens instead";
        });
}

// One more step past the largest int would overflow, so each counter has to stop there. The hint
// moves the two hint counters and the solved word moves the third.
TEST_F(Hints, CountsOfWordsAndHintsAtTheirLargestStayThere)
{
    // A save edited by hand can hold any number.
    static constexpr int Largest = std::numeric_limits<int>::max();
    // Written into the save before the game starts, so the game loads these numbers as its own.
    for (const char* key : {"_solved_words", "_hint_use_total", "_hint_use_numberLETTER_NEXT"})
        home.SetPref(key, Largest);
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            Inventory().Increment(LETTER_NEXT);
            Use(game, "NextLetter");
            Spell(game, {u"CAR"});
            // Makes sure that the word was really solved; otherwise an unchanged counter would
            // prove nothing.
            ASSERT_EQ(UnsolvedWords(), std::ssize(MainWords) - 1);
            // Largest is static because EXPECT_EQ binds it to a reference, which a lambda without
            // captures could not do with an ordinary local.
            for (const char* key : {"_solved_words", "_hint_use_total", "_hint_use_numberLETTER_NEXT"})
                EXPECT_EQ(game.Pref(key), Largest) << key;
        });
}

// Traces a balance from 0 to 30 and back. The first press earns the 30 coins from a video, the
// second spends them on a letter, and the third, broke again, meets the cooldown.
TEST_F(Hints, APlayerShortOfCoinsGetsOneVideoAndThenHasToWait)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            // The plus sign marks the 30 as coins to be earned; a plain "30" would be the price.
            ASSERT_TRUE(game.StepUntil([&] { return game.TextOf("NextLetter/Price") == "+30"; }));
            Use(game, "NextLetter");
            ASSERT_TRUE(game.StepUntil([] { return Coins() == 30; }));
            // Tapped without Use, because the floating price has to be read 0.3 seconds after the
            // press. The wait of 2.2 seconds further down completes the usual 2.5.
            game.Tap("NextLetter/Button");
            game.Wait(0.3f);
            EXPECT_EQ(game.TextOf("NextLetter/Paid"), "-30") << "the price floats up even though the video is back";
            game.Wait(2.2f);
            EXPECT_EQ(std::pair(OpenCells(), Coins()), std::pair(1, 0));

            game.Until("NextLetter/Cooldown");
            // During the cooldown the press must answer with a message and pay out nothing.
            game.Tap("NextLetter/Button");
            game.Until("Messages/Toast/Label", 1);
            EXPECT_EQ(Coins(), 0);
        });
}

// The discount is banked as seconds and starts with a press that buys nothing. Half of 25 is 12.5,
// which is charged as 12, so the next press leaves 100 - 12 = 88 coins.
TEST_F(Hints, ADiscountWaitsForAPressHalvesThePriceAndEnds)
{
    // The value of inventory_items is itself JSON text inside a string, hence the raw literal.
    Configure({{"inventory_items", R"({"items": {"LETTER_NEXT": {"coins_price": 25, "initialize_level": "1_1"}}})"}});
    Run(
        [](Driver& game)
        {
            EnterLevel(game, 100);
            PlayerPrefsManager::SetInt(EPlayerPrefsKey::hint_next_letter_discount_seconds, 20, EPrefsScope::Global);
            // Seconds that are merely banked leave the price as it was.
            EXPECT_EQ(game.TextOf("NextLetter/Price"), "25");
            Use(game, "NextLetter");
            EXPECT_EQ(std::pair(OpenCells(), Coins()), std::pair(0, 100));
            Use(game, "NextLetter");
            EXPECT_EQ(std::pair(OpenCells(), Coins()), std::pair(1, 88));

            // Adds 10 seconds while the first 20 are running, for 30 in all. The two presses took
            // about 5 seconds, so after 22 more the clock is near 27: past the first 20, yet still
            // at the low price. Another 5 bring it to about 32 and the full price is back.
            PlayerPrefsManager::SetInt(EPlayerPrefsKey::hint_next_letter_discount_seconds, 10, EPrefsScope::Global);
            game.Wait(22);
            EXPECT_EQ(game.TextOf("NextLetter/Price"), "12");
            game.Wait(5);
            EXPECT_EQ(game.TextOf("NextLetter/Price"), "25");
        });
}

// A full day is 86400 seconds, and the wait inside Use has already taken a few of them, so the
// label must have dropped below 24 hours. The pattern leaves ten seconds of room for that wait.
TEST_F(Hints, ADayOfDiscountCountsDownInHoursAsTheOtherCountdownsDo)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game, 100);
            constexpr int day = 24 * 60 * 60;
            PlayerPrefsManager::SetInt(EPlayerPrefsKey::hint_next_letter_discount_seconds, day, EPrefsScope::Global);
            Use(game, "NextLetter");
            EXPECT_THAT(game.TextOf("NextLetter/Discount/Left"), testing::MatchesRegex("23:59:5[0-9]"));
        });
}

// The parameter is the discount in percent, as the text a remote value holds.
class DeepDiscount : public Hints, public testing::WithParamInterface<const char*>
{
};

TEST_P(DeepDiscount, StillSellsTheNextLetterForACoin)
{
    Configure({{"inventory_items", R"({"items": {"LETTER_NEXT": {"coins_price": 25, "initialize_level": "1_1"}}})"},
               {"hint_letter_next_discount", GetParam()}});
    Run(
        [](Driver& game)
        {
            EnterLevel(game, 100);
            // A minute outlasts the three presses below, so both purchases fall inside the
            // discount.
            PlayerPrefsManager::SetInt(EPlayerPrefsKey::hint_next_letter_discount_seconds, 60, EPrefsScope::Global);
            Use(game, "NextLetter");
            EXPECT_EQ(game.TextOf("NextLetter/Price"), "1");
            Use(game, "NextLetter");
            Use(game, "NextLetter");
            // The first press started the discount and the other two each bought a letter for 1
            // coin: 100 - 2 = 98. A price rounded down to 0 would have left 100.
            EXPECT_EQ(std::pair(OpenCells(), Coins()), std::pair(2, 98));
        });
}

// Less 98 percent, 25 coins round to 0 (half to even); less 99 percent, too.
INSTANTIATE_TEST_SUITE_P(Hints, DeepDiscount, testing::Values("98", "99"));

// Hints that are counted rather than priced show how many are held and cannot be pressed at none.
// The second Run checks that the spent item was also saved as spent.
TEST_F(Hints, CountedHintsTakeOneItemAndHideAtZero)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            EXPECT_FALSE(game.CanTap("RandomWord/Button"));
            Inventory().Increment(WORD_RANDOM, 2);
            Inventory().Increment(LETTERS_OF_WORDS);

            Use(game, "RandomWord");
            EXPECT_EQ(UnsolvedWords(), std::ssize(MainWords) - 1);
            EXPECT_EQ(game.TextOf("RandomWord/Caption"), "x1");

            const int open = OpenCells();
            Use(game, "ManyLetters");
            // Five more cells open although one of the five words is solved already: the number
            // follows the level's words, not the words left.
            EXPECT_EQ(OpenCells(), open + std::ssize(MainWords));
            // The single item is spent, so the button leaves the screen.
            EXPECT_FALSE(game.Sees("ManyLetters/Button"));
        });
    Run(
        [](Driver& game)
        {
            game.Wait(1);
            EXPECT_EQ(Inventory().GetCount(WORD_RANDOM), 1);
        });
}

/// A kind of hint, and a pattern for what it leaves open of CHART and ARCH.
struct UnaimedHint
{
    EInventoryItem kind;
    // Has to match the whole text made of CHART's open letters, a space and ARCH's open letters.
    // "C C" thus means that C is open in both words, and "T " that T is open in CHART and nothing
    // in ARCH.
    std::string pattern;
};

// googletest finds this through the type's namespace, and PrintToStringParamName turns its output
// into the test's name. It must therefore print just letters, digits and underscores, as these
// enum names do.
void PrintTo(const UnaimedHint& hint, std::ostream* out)
{
    *out << EnumName(hint.kind);
}

class HintWithoutAButton : public Hints, public testing::WithParamInterface<UnaimedHint>
{
};

TEST_P(HintWithoutAButton, OpensWhatItsNameSays)
{
    Run(
        [](Driver& game)
        {
            const auto& [kind, pattern] = GetParam();
            // Two words alone keep the possible results few enough to list in a pattern.
            EnterLevel(game, 0, [](Levels::LevelItem& level) { level.Words = {u"CHART", u"ARCH"}; });
            AddButton(kind);
            Inventory().Increment(kind);
            Use(game, "Added");
            EXPECT_THAT(OpenLetters(u"CHART") + " " + OpenLetters(u"ARCH"), testing::MatchesRegex(pattern));
            // The single item is used up, so this button hides just as the built-in ones do.
            EXPECT_FALSE(game.Sees("Added/Button"));
        });
}

// Each letter occurs once per word and the two words share C, H, A and R. One random letter may
// therefore show in a single word or, at the crossing, in both. The kinds for all cells open their
// letter wherever it occurs, which for T is CHART alone. Solving CHART leaves exactly one letter
// of ARCH open, the one in the shared cell.
INSTANTIATE_TEST_SUITE_P(Hints, HintWithoutAButton,
                         testing::Values(UnaimedHint{LETTER_RANDOM, "[A-Z] | [A-Z]|C C|H H|A A|R R"},
                                         UnaimedHint{LETTER_RANDOM_ALL_CELLS, "C C|H H|A A|R R|T "},
                                         UnaimedHint{LETTER_NEXT_ALL_CELLS, "C C"},
                                         UnaimedHint{WORD_NEXT, "CHART [A-Z]"}),
                         testing::PrintToStringParamName());

// Goes through the ways in and out of picking: refused while paused, ended by the cancel button,
// by Escape, by the last item, and by a pick with nothing left to pay.
TEST_F(Hints, PickingTakesAnItemPerCellAndEndsWithTheLast)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            Inventory().Increment(LETTER_SELECT, 2);
            Inventory().Increment(WORD_SELECT);
            // Has to be a reference: a copy would keep the value from before the first press, and
            // the checks below would read a stale state.
            const auto& isPicking = GameStateController::Instance()->IsLetterSelect;

            game.Wait(3);
            Level().SetIsPaused(true);
            game.Tap("PickLetter/Button");
            EXPECT_FALSE(isPicking);
            Level().SetIsPaused(false);

            // Neither way of cancelling may cost an item. The final count shows it: the two picks
            // that follow still find both items and end at 0.
            Use(game, "PickLetter");
            game.Tap("CancelPick");
            EXPECT_FALSE(isPicking);
            Use(game, "PickLetter");
            game.Press(Keyboard::Escape);
            EXPECT_FALSE(isPicking);

            // One press is enough for two picks. The mode stays on after the first because an item
            // is left, and ends with the second.
            Use(game, "PickLetter");
            Pick(game, u"CHART", 4);
            EXPECT_TRUE(Level().GetLetterCell(u"CHART", 4)->IsOpened());
            EXPECT_TRUE(isPicking);
            Pick(game, u"CHART", 1);
            EXPECT_FALSE(isPicking);
            EXPECT_EQ(std::pair(OpenCells(), Inventory().GetCount(LETTER_SELECT)), std::pair(2, 0));

            Use(game, "PickWord");
            // Any cell of the word will do to solve the whole word; this is the A in the middle.
            Pick(game, u"CHART", 2);
            EXPECT_EQ(UnsolvedWords(), std::ssize(MainWords) - 1);

            // An item spent elsewhere while the cells wait for a pick leaves nothing to pay the pick with.
            Inventory().Increment(LETTER_SELECT);
            Use(game, "PickLetter");
            Inventory().Decrement(LETTER_SELECT);
            // Looks for a cell that a paid pick could open, so that an unchanged count means the
            // pick was refused. The loop relies on an unsolved word having at least one closed
            // cell: with C open in CAR it stops at 1.
            const std::u16string word = LevelPlay::UnsolvedWords().front();
            int closed = 0;
            while (Level().GetLetterCell(word, closed)->IsOpened())
                ++closed;
            const int open = OpenCells();
            Pick(game, word, closed);
            EXPECT_EQ(OpenCells(), open);
            EXPECT_FALSE(isPicking);
        });
}

// At a time scale of 100 each frame covers a hundred times its usual span, so the whole flight
// passes within a few frames and the letters come due together. None may be skipped.
TEST_F(Hints, AWordFlightOpensEveryCellHoweverSlowTheFrames)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game, 0, [](Levels::LevelItem& level) { level.Words = {u"CHART", u"HAT"}; });
            // Taken before the hint runs, because afterwards the word is solved. Its length is the
            // expected number of open cells.
            const std::u16string word = Level().GetSortedWords().front();
            InventoryItemsExecutor::Execute(WORD_NEXT, true);
            Time::SetTimeScale(100);
            game.Step(5);
            EXPECT_EQ(OpenCells(), std::ssize(word));
        });
}

// With a delay of 20 seconds nothing may show in the first 15, and then a word is spelled. Had the
// clock run on, the finger would come 5 seconds later; counted from the word, it must stay away
// for another 17 and come within the 4 after that.
TEST_F(Hints, AnIdlePlayerGetsTheFingerAndActivityPutsItOff)
{
    Configure({{"hint_free_sleeping_low_coins_delay", "20"}});
    Run(
        [](Driver& game)
        {
            // The trail that the finger draws serves as the sign that it is on screen.
            const auto isTraced = [] { return FindObjectOfType<TrailRenderer>() != nullptr; };
            EnterLevel(game);
            EXPECT_FALSE(game.StepUntil(isTraced, 15));
            Spell(game, {u"CAR"});
            EXPECT_FALSE(game.StepUntil(isTraced, 17));
            EXPECT_TRUE(game.StepUntil(isTraced, 4));
            // These are the three cells of CAR; the finger shows a word without opening it.
            EXPECT_EQ(OpenCells(), 3);
        });
}

// Sets the double-coins threshold lower than the easy mode's, so two words would already start it
// if it were allowed, and the third starts the easy mode.
TEST_F(Hints, ARunOfWordsStartsTheEasyModeWhichEndsOnTime)
{
    Configure({{"temp_bonus_free_hints_min_level", "1_1"},
               {"temp_bonus_free_hints_count_words", "3"},
               {"temp_bonus_free_hints_time_length", "10"},
               {"temp_bonus_x2_min_level", "1_1"},
               {"temp_bonus_x2_count_words", "2"}});
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            const auto bonuses = TemporaryBonusesController::Instance();
            Spell(game, {u"CAR", u"HAT"});
            EXPECT_FALSE(bonuses->AnyBonusActive()) << "double coins need the wheel";
            // The first word begins the run and is not counted, so a threshold of 3 reads as two
            // steps, and after two words one of them is done.
            EXPECT_EQ(game.TextOf("RunPanel/Run"), "1/2");

            // Spelled without the usual wait, so that the 10 seconds are measured from close to
            // their start.
            LevelPlay::Spell(game, u"CAT");
            ASSERT_TRUE(game.StepUntil([&] { return bonuses->EasyMode()->IsEnable(); }, 3));
            game.Wait(9.5f);
            EXPECT_TRUE(bonuses->EasyMode()->IsEnable());
            // After 9.5 of 10 seconds half a second is left, and the countdown rounds it up to 1.
            // The next 1.2 seconds carry the clock past the end.
            EXPECT_EQ(game.TextOf("Shuffle/Countdown"), "1");
            game.Wait(1.2f);
            EXPECT_FALSE(bonuses->AnyBonusActive());
            EXPECT_FALSE(game.Sees("Shuffle/Countdown"));
        });
}

TEST_F(Hints, TheRunCounterIsExplainedAsItOpensWithTheSecondsItWillGive)
{
    options.language = "ru";
    // Russian puts the noun after 21 in the singular, "секунду", while 20 or 25 would take
    // "секунд". A text with one fixed plural form would therefore fail here.
    Configure({{"temp_bonus_free_hints_min_level", "1_1"},
               {"temp_bonus_free_hints_count_words", "3"},
               {"temp_bonus_free_hints_time_length", "21"}});
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            // SkipTo marks the tutorials as done, so this step has to be reopened or the
            // explanation would not come.
            PlayerPrefsManager::SetBool(EPlayerPrefsKey::ETutorialStep, "Level_Words_Combo_For_Easy", false,
                                        EPrefsScope::Global);
            Spell(game, {u"CAR", u"HAT"});
            // Searches for a part of the line, since the message holds more text than the words
            // being checked.
            const auto says = [&](std::string_view words)
            { return game.TextOf("Narrative/Message").find(words) != std::string::npos; };
            ASSERT_TRUE(game.StepUntil([&] { return says("!"); }, 5));
            EXPECT_EQ(game.TextOf("RunPanel/Run"), "1/2");
            EXPECT_FALSE(TemporaryBonusesController::Instance()->AnyBonusActive());
            // Nothing is earned yet: the line says what the run will give, in the number's own form.
            EXPECT_TRUE(game.StepUntil([&] { return says("на 21 секунду"); }, 8)) << game.TextOf("Narrative/Message");
        });
}

// The same tip has two forms: with 0 coins the button offers a video and shows "+30", with 500 it
// offers a letter and shows the price "30". Text, price and icon must agree in each.
TEST_F(Hints, TheFirstHintTipSpeaksOfTheButtonAsItIsOnScreen)
{
    const std::vector<std::tuple<int, std::string, std::string, std::string>> cases{
        {0, "Short of coins?", "+30", "icons/video"}, {500, "Need a nudge?", "30", "icons/letter_next"}};
    home.SetPref("_gdpr_accept", 1);
    for (const auto& [coins, opening, price, icon] : cases)
        Run(
            [&](Driver& game)
            {
                SkipTo(game, 3);
                // Each case runs in the same home, after SkipTo has skipped the tutorials, so the
                // tip has to be made due again every time.
                UIHintNextLetterButton::SetUsedForceTutorial(false);
                Player().ChangeCoinsCount(coins - Coins(), true, false, ERewardsReason::NONE);
                game.TapWhenReady("Menu/Play");
                // The tip types its line, so it reads empty at first.
                const auto opens = [&]
                {
                    // Reading the text fails while the tip is not on screen yet. That counts as
                    // "not yet" here, so StepUntil keeps trying until its 8 seconds are over.
                    try
                    {
                        return game.TextOf("Tip/Message").starts_with(opening);
                    }
                    catch (const std::exception&)
                    {
                        return false;
                    }
                };
                EXPECT_TRUE(game.StepUntil(opens, 8)) << coins << " coins";
                EXPECT_EQ(game.TextOf("NextLetter/Price"), price);
                EXPECT_EQ(PartOf<Image>(Sight::Matches("Tip/Bubble/Plate/Icon").front())->GetSprite().Name(), icon);
            });
}

// The counter shows one step fewer than the threshold, as 3 gives "1/2", so a threshold of 1 would
// leave nothing to count.
TEST_F(Hints, AThresholdBelowTwoKeepsTheRunCounterClosed)
{
    Configure({{"temp_bonus_free_hints_min_level", "9_1"}, {"temp_bonus_free_hints_count_words", "1"}});
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            Spell(game, {u"CAR", u"HAT"});
            LevelPlay::Spell(game, u"CAT");
            // The combo message proves that the game noticed the run, so the counter missing
            // afterwards is no accident of timing.
            game.Until("Messages/Combo2", 2);
            EXPECT_FALSE(game.StepUntil([&] { return game.Sees("RunPanel/Run"); }, 2));
        });
}

/// A remote value that keeps the easy mode from switching on in the first location.
class EasyModeOff : public Hints, public testing::WithParamInterface<std::pair<const char*, const char*>>
{
};

TEST_P(EasyModeOff, NeitherCountsARunNorExplainsIt)
{
    // On these values alone the second word would start the easy mode. The parameter then replaces
    // or adds a single value, so that value alone is what keeps the mode off.
    Json values = {{"temp_bonus_free_hints_min_level", "1_1"}, {"temp_bonus_free_hints_count_words", "2"}};
    values[GetParam().first] = GetParam().second;
    Configure(values);
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            // Reopened so that the explanation could appear; a step already marked as done would
            // make the last check meaningless.
            PlayerPrefsManager::SetBool(EPlayerPrefsKey::ETutorialStep, "Level_Words_Combo_For_Easy", false,
                                        EPrefsScope::Global);
            const auto seesCounter = [&] { return game.Sees("RunPanel/Run"); };
            for (const std::u16string& word : WordList{u"CAR", u"HAT", u"CAT"})
            {
                LevelPlay::Spell(game, word);
                // Watches every frame of the 1.5 seconds after the word, so even a counter that
                // shows briefly is caught.
                EXPECT_FALSE(game.StepUntil(seesCounter, 1.5f)) << "after " << ToUtf8(word);
            }
            EXPECT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::Level_Words_Combo_For_Easy));
        });
}

// The names are chosen by position, so they must be kept in the order of the values above them.
INSTANTIATE_TEST_SUITE_P(Each, EasyModeOff,
                         testing::Values(std::pair("temp_bonus_free_hints_min_level", "9_1"),
                                         std::pair("temp_bonus_free_hints_time_length", "0")),
                         [](const auto& info)
                         { return std::string(info.index == 0 ? "BeforeItsFirstLevel" : "WithoutALength"); });

// The wheel has to be spun first, as a run of two words does not start the double coins without
// it. A word is then worth 3 x 2 = 6 coins, and 3 again when the 10 seconds are over.
TEST_F(Hints, AfterTheWheelARunOfWordsDoublesTheCoins)
{
    Configure({{"temp_bonus_x2_min_level", "1_1"},
               {"temp_bonus_x2_count_words", "2"},
               {"temp_bonus_x2_time_length", "10"},
               {"coins_for_solve_word", "3"}});
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            Inventory().Increment(DAILY_SPIN);
            Use(game, "HeldSpin");
            // Gets back from the wheel to the level, where words can be spelled again.
            Autoplay::Enter(game);
            Spell(game, {u"CAR", u"HAT"});
            // Read after the wheel and the first two words, so whatever those paid stays out of
            // the sum.
            int coins = Coins();
            Spell(game, {u"CAT"});
            EXPECT_EQ(Coins(), coins + 6);

            // The waits after HAT and CAT already make 3 seconds, so 8 more pass the 10 that the
            // bonus lasts.
            game.Wait(8);
            coins = Coins();
            Spell(game, {u"ARCH"});
            EXPECT_EQ(Coins(), coins + 3);
        });
}

// Banked time stands still until the tap; from then on an end time is saved, which a restart does
// not move. The three runs check the count, the joining of late seconds and the exact moment of
// the end.
TEST_F(Hints, TheHelperBanksTimeUntilTappedAndKeepsItOverARestart)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            CasperHintManager::AddCasperHint(60);
            CasperHintManager::AddCasperHint(60);
            // Five seconds go by untouched and the bank still holds 60 + 60 = 120.
            game.Wait(5);
            EXPECT_EQ(CasperHintManager::SavedHasTime(), 120);
            game.Tap("Helper/Wake");
            game.Wait(20);
            // 120 less the 20 seconds since the tap.
            EXPECT_EQ(game.TextOf("Helper/Timer"), "100");
            EXPECT_EQ(OpenCells(), 0);
        });
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            const DateTime end = CasperHintManager::SavedDieTime();
            // The helper is at work without a new tap, because its saved end time still lies
            // ahead.
            ASSERT_TRUE(CasperHintManager::Instance()->IsActive());

            // Seconds that were banked before the level's start join the running ones.
            PlayerPrefsManager::SetInt(EPlayerPrefsKey::casper_has_time, 15, EPrefsScope::Global);
            GameEventsManager::LogActionHandler(EGameAction::LevelStart);
            // About 100 seconds were left when the first run ended, and 15 have joined, so 120 is
            // enough to see the helper go.
            game.StepUntil([] { return !CasperHintManager::Instance()->IsActive(); }, 120);
            // The helper must outlive the end noted earlier by the 15 added seconds; the tolerance
            // covers the frames around it.
            EXPECT_NEAR((Clock::Now() - end).TotalSeconds(), 15, 1.5);
        });
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            CasperHintManager::AddCasperHint(10);
            game.TapWhenReady("Helper/Wake");
            game.Wait(1);
            // Every frame sees the clock exactly at the end of the time: the helper must still go.
            const DateTime end = Clock::ToUtc(CasperHintManager::SavedDieTime());
            const auto heldAtTheEnd = [&]
            {
                // Puts the clock one frame before the end, so the coming frame lands exactly on
                // it. The end is reached but not passed, which a strict "later than" comparison
                // would miss for good.
                Clock::Set(end);
                Clock::Advance(-Driver::FrameSeconds);
                return !game.Sees("Helper/Figure");
            };
            EXPECT_TRUE(game.StepUntil(heldAtTheEnd, 2));
        });
}

// Both grants have to extend the end time. About 49 seconds are left after the wait, less what the
// last words take, and 120 more make roughly 169. With one grant lost it would be near 109, below
// the 150 asked for.
TEST_F(Hints, HelperTimeGrantedTwiceAtALevelsEndJoinsTheRunningHelper)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            CasperHintManager::AddCasperHint(60);
            game.TapWhenReady("Helper/Wake");
            // Half a second on, the end of the run lies between two whole seconds from now.
            game.Wait(10.5f);
            for (const std::u16string& word : LevelPlay::UnsolvedWords())
                LevelPlay::Spell(game, word);
            game.Until("Continue");
            CasperHintManager::AddCasperHint(60);
            CasperHintManager::AddCasperHint(60);
            EXPECT_EQ(CasperHintManager::SavedHasTime(), 0) << "nothing is banked while the helper runs";
            EXPECT_GT((CasperHintManager::SavedDieTime() - Clock::Now()).TotalSeconds(), 150);
        });
}

// Covers an event level: the food explanations, the separate next-letter item and the helper,
// which stays away. The second Run opens an ordinary level to see that the helper's time is still
// whole.
TEST_F(Hints, AnEventLevelHasItsOwnHintExplainsItsFoodAndKeepsHelperTimeForLater)
{
    home.SetPref("_gdpr_accept", 1);
    home.SetPref("_special_mode_active", 1);
    Run(
        [](Driver& game)
        {
            EnterEventLevel(game);
            game.TapWhenReady("Food/Ask");
            game.Wait(0.5f);
            // The animal and the food may vary, so the pattern fixes just the shape of the
            // sentence.
            EXPECT_THAT(game.TextOf("WordLine/Message"), testing::MatchesRegex("The [a-z]+ loves [a-z ]+!"));
            game.TapWhenReady("BadFood/Ask");
            game.Wait(0.5f);
            EXPECT_THAT(game.TextOf("WordLine/Message"), testing::MatchesRegex("The [a-z]+ must not eat [a-z ]+!"));

            Inventory().Increment(LETTER_NEXT);
            Inventory().Increment(LETTER_NEXT_SPECIAL);
            Use(game, "NextLetter");
            // Both kinds are held, and the press must take the special one: one cell open, the
            // ordinary item still there, the special one gone.
            EXPECT_EQ(
                std::tuple(OpenCells(), Inventory().GetCount(LETTER_NEXT), Inventory().GetCount(LETTER_NEXT_SPECIAL)),
                std::tuple(1, 1, 0));

            CasperHintManager::AddCasperHint(60);
            // Forty seconds also test the bank. If the time ran down unseen, at most 20 of the 60
            // would be left, and the check for more than 50 in the next Run would fail.
            EXPECT_FALSE(game.StepUntil([&] { return game.Sees("Helper/Figure"); }, 40));
        });
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            EXPECT_GT(ParseInt(game.TextOf("Helper/Timer")), 50);
        });
}

// Changing the language sends the player back to the first level. The danger is that rewards met
// on the way are given a second time, so the test returns to the same level and compares what is
// held.
TEST_F(Hints, ALanguageChangeAsksFirstKeepsCoinsHintsAndSettingsAndGrantsNothingAgain)
{
    Configure({{"start_coins_count", "100"}});
    Run(
        [](Driver& game)
        {
            const auto holdings = []
            { return std::tuple(Coins(), Inventory().GetCount(LETTER_SELECT), Inventory().GetCount(WORD_RANDOM)); };
            // Plays level 16 as it is, without EnterLevel, which would set the balance to a number
            // of its own.
            SkipTo(game, 16);
            Autoplay::Enter(game);
            // Spending one of the granted hints makes a second grant visible: the count would rise
            // again from one below the default.
            Use(game, "RandomWord");
            EXPECT_EQ(Inventory().GetCount(WORD_RANDOM), Inventory().GetDefaultCount(WORD_RANDOM) - 1);
            EXPECT_GT(Inventory().GetCount(LETTER_SELECT), 0);

            const int coins = Coins();
            game.TapWhenReady("TopBar/OpenSettings");
            // Both taps pay coins once, so the balance compared later includes rewards that the
            // new language must not pay again.
            game.TapWhenReady("Settings/Login");
            game.TapWhenReady("Settings/Like");
            game.TapWhenReady("Settings/AutoZoom");
            game.Wait(1);
            EXPECT_EQ(Coins(),
                      coins + RemoteConfigValues::coins_for_fb_login() + RemoteConfigValues::coins_for_fb_like_page());
            // Taken after everything that changes the holdings and before the language is touched.
            const auto before = holdings();

            const Json language = game.Pref("_locale");
            game.TapWhenReady("Settings/Spanish");
            game.TapWhenReady("LoseProgress/Cancel");
            game.Wait(1);
            EXPECT_EQ(game.Pref("_locale"), language) << "closing the question keeps the language";
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_16");

            game.TapWhenReady("Settings/Russian");
            game.TapWhenReady("LoseProgress/Accept");
            game.Until("Menu/Play");
            Autoplay::Enter(game);
            // Accepting the question starts the story over, which shows that the language really
            // changed before the holdings are compared.
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_1");

            game.TapWhenReady("TopBar/OpenSettings");
            game.TapWhenReady("Settings/Menu");
            game.Until("Menu/Play");
            // Returns to the level where the hints were granted, since the first level alone would
            // not bring the grants up again.
            SkipTo(game, 16);
            Autoplay::Enter(game);
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_16");
            EXPECT_EQ(holdings(), before);
            EXPECT_EQ(game.Pref("_settings_enable_autozoom"), 0) << "settings outlive the language";
        });
}

TEST_F(Hints, AShuffleUnlocksSharingWhichSendsAPngAndPaysOnceADay)
{
    Run(
        [&](Driver& game)
        {
            EnterLevel(game);
            // Sharing must stay locked for a player who just waits; the shuffle is what opens it.
            EXPECT_FALSE(game.StepUntil([&] { return game.CanTap("HelpButtons/Share/Button"); }, 4));
            Use(game, "Shuffle");
            // The player starts with 0 coins, so after both rounds the balance must equal a single
            // reward. The second picture is still made and announced.
            for (int time = 0; time < 2; ++time)
            {
                Use(game, "HelpButtons/Share");
                game.TapWhenReady("Sharing/Share");
                // The desktop has no share sheet, so the player is told where the picture is.
                game.Until("Messages/Toast/Label", 1);
                EXPECT_THAT(game.TextOf("Messages/Toast/Label"), testing::EndsWith("/cache/tallowfernhelpscreen.png"));
                game.Wait(1.5f);
                game.TapWhenReady("Sharing/Close");
                game.Wait(1);
                EXPECT_EQ(Coins(), RemoteConfigValues::coins_for_share_screen());
            }
            // A PNG file begins with the byte 0x89 and the letters PNG. A file that is not there
            // reads as empty text, so it fails the check instead of throwing.
            EXPECT_THAT(home.ReadFile("cache/tallowfernhelpscreen.png").value_or(""), testing::StartsWith("\x89PNG"));
        });
}

// Pushes zoom and position past each limit in turn and checks where they stop, then that a cell
// can still be picked while the board is enlarged.
TEST_F(Hints, ALargeCrosswordZoomsAndPansWithinLimitsAndCanStillBePicked)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game, 0,
                       [](Levels::LevelItem& level)
                       {
                           // Seven letters and eight longer words replace the usual ones, to get a
                           // crossword big enough for zooming to be enabled.
                           level.Letters = u"ACHRTES";
                           level.Words = {u"CHASTER", u"RATCHES", u"STARCH", u"SEARCH",
                                          u"TRACES",  u"CHEATS",  u"HEARTS", u"CRATE"};
                       });
            auto* zoom = FindObjectOfType<UIWordsGridZoomController>();
            const auto* grid = Level().CurrentWordsGrid();
            ASSERT_TRUE(zoom->IsEnabled());
            const GameObject* sheet = zoom->Owner()->Find("Sheet");
            const Vec2 centre = Screen::ToWindow(Canvas::ScreenPosition(zoom->Owner()));

            game.Pinch(centre, 6);
            game.Wait(1);
            // The upper limit grows with the longer side of the grid: 12 columns would allow 12 x
            // 0.15 = 1.8. The pinch asks for far more and has to be cut to this.
            EXPECT_FLOAT_EQ(zoom->CurrentZoom(), std::max(grid->Cols(), grid->Rows()) * 0.15f);
            // Repeated drags in one direction push the sheet against its limit, so that its lower
            // edge rests on the lower edge of the frame and no gap opens.
            for (int i = 0; i < 3; ++i)
            {
                game.Drag(centre + Vec2(0, 150), centre - Vec2(0, 150));
                game.Wait(0.5f);
            }
            game.Wait(1);
            EXPECT_NEAR(sheet->WorldRect().Min().y, zoom->Owner()->WorldRect().Min().y, 0.01f);
            EXPECT_TRUE(LevelPlay::AcceptsInput()) << "the drag is no swipe to the location";

            Inventory().Increment(LETTER_SELECT);
            Use(game, "PickLetter");
            game.Tap("Cells/Pick");
            game.Wait(2);
            EXPECT_EQ(OpenCells(), 1);

            // Two quick taps bring back the whole board, so both the scale and the offset return
            // to where they began.
            game.Tap(centre);
            game.Tap(centre);
            game.Wait(1);
            EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 1);
            EXPECT_NEAR(Length(sheet->AnchoredPosition()), 0, 0.1f);

            const auto turnWheel = [&](float notches)
            {
                // The scroll is aimed at the middle of the board, and half a second is given for
                // the zoom to follow.
                Input::QueueScroll(Canvas::ScreenPosition(zoom->Owner()), {0, notches});
                game.Wait(0.5f);
                return zoom->CurrentZoom();
            };
            EXPECT_NEAR(turnWheel(1), 1.12f, 0.05f);
            // Nine notches back are far more than the one forward, and the zoom stops at 1, the
            // lower limit.
            EXPECT_FLOAT_EQ(turnWheel(-9), 1);
        });
}

// Follows one chest from its words to its coins. Four words are not enough, the fifth fills it,
// the video doubles the payment, and the sixth word goes to the next chest, which asks for 10.
TEST_F(Hints, FiveExtraWordsFillAChestThatPaysOnceAndDoublesAfterAVideo)
{
    Run(
        [&](Driver& game)
        {
            EnterLevel(game);
            Spell(game, {ExtraWords.begin(), ExtraWords.begin() + 4});
            EXPECT_FALSE(game.Sees("ExtraWords/Waiting"));
            Spell(game, {ExtraWords[4]});
            game.Until("ExtraWords/Waiting", 3);

            Use(game, "ExtraWords");
            game.Tap("ExtraWordsScreen/Dots/Left");
            game.TapWhenReady("ExtraWordsScreen/Claim");
            game.Wait(8);
            // Noted before the video, as the doubled balance is compared with it. The player began
            // with 0, so this is exactly what the chest paid.
            const int paid = Coins();
            EXPECT_GT(paid, 0);
            // A copy of the calls made so far, so both events below must have been sent before the
            // video was asked for.
            const std::vector<Json> events = home.Calls("analytics", "event");
            const auto filled =
                std::ranges::find_if(events, [](const Json& call) { return call["event"] == "CompleteExtraWords"; });
            ASSERT_NE(filled, events.end());
            EXPECT_EQ((*filled)["parameters"]["count"], 5) << "the words of the chest just filled, not of the next";
            game.TapWhenReady("ChestOpen/Double");
            EXPECT_TRUE(game.StepUntil([&] { return Coins() == 2 * paid; }));
            game.StepUntil([&] { return game.CanTap("ExtraWordsScreen/Close"); });

            EXPECT_EQ(game.TextOf("ChestPage/Count"), "0/10");
            const auto opened =
                std::ranges::find_if(events, [](const Json& call) { return call["event"] == "ChestOpening"; });
            ASSERT_NE(opened, events.end());
            EXPECT_EQ((*opened)["parameters"]["reward_id"], "ch1_1") << "the chest just opened, not the next";
            game.Wait(2);
            EXPECT_FALSE(game.CanTap("ExtraWordsScreen/Claim"));
            game.TapWhenReady("ExtraWordsScreen/Close");
            // The sixth word belongs to the new chest: it counts as 1 of 10 and pays no coins.
            Spell(game, {ExtraWords[5]});
            EXPECT_EQ(game.TextOf("ExtraWords/Caption"), "1/10");
            EXPECT_EQ(Coins(), 2 * paid);
        });
}
// Interrupts the opening in two ways, by closing it early and by ending the game in the middle.
// The coins must be there after either, and once only.
TEST_F(Hints, AnExtraWordsChestClosedEarlyOrKilledOpenIsPaidOnce)
{
    // Returns as soon as the prize shows, with the chest still open, so each caller can interrupt
    // it in its own way.
    const auto claim = [](Driver& game)
    {
        Use(game, "ExtraWords");
        // The chest's page may be the one already showing, in which case there is no dot to tap.
        if (game.CanTap("ExtraWordsScreen/Dots/Left"))
            game.Tap("ExtraWordsScreen/Dots/Left");
        game.TapWhenReady("ExtraWordsScreen/Claim");
        game.Until("ChestOpen/Prizes/Coins", 5);
    };
    Run(
        [&](Driver& game)
        {
            EnterLevel(game);
            Spell(game, {ExtraWords.begin(), ExtraWords.begin() + 5});
            game.Until("ExtraWords/Waiting", 3);
            claim(game);
            const int paid = Coins();
            EXPECT_GT(paid, 0);
            game.TapWhenReady("ChestOpen/Close");
            game.UntilGone("ChestOpen/Chest");
            EXPECT_EQ(game.TextOf("ChestPage/Count"), "0/10");
            // The coins were paid at the opening, so closing the chest adds nothing.
            EXPECT_EQ(Coins(), paid);
            game.TapWhenReady("ExtraWordsScreen/Close");
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
    Run(
        [&](Driver& game)
        {
            EnterLevel(game);
            EXPECT_EQ(ApplicationController::PlayerDataManager()->ExtraWordsProgress(), 0);
            // This level's extra words are found already; the next chest takes ten of any.
            for (const char* word : {"RAT", "ART", "TAR", "ACT", "ARC", "CART", "TRACK", "CHAT", "RACK", "HART"})
                ApplicationController::PlayerDataManager()->TEST_IncreaseExtraWordsProgress(ToUtf16(word));
            claim(game);
            // EnterLevel has set the balance back to 0, so these coins can only come from the
            // second chest.
            EXPECT_GT(Coins(), 0);
            // Written before the kill, because the next Run compares its balance with this file.
            home.WriteFile("paid", std::to_string(Coins()));
            Kill();
        });
    Run(
        [&](Driver& game)
        {
            game.Until("Menu/Play");
            // Gives a payment made late, at the new start, time to show up in the balance.
            game.Wait(3);
            EXPECT_EQ(std::to_string(Coins()), home.ReadFile("paid").value()) << "paid once, before the kill";
            EXPECT_EQ(ApplicationController::PlayerDataManager()->ExtraWordsProgress(), 0);
        });
}

} // namespace VELKO
