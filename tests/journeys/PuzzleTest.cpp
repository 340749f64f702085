/*
 * Drives the running game through whole levels and checks what shows on screen, what the
 * controllers report and what ends up in the stored preferences. A test passes its body to Run,
 * which hands it a Driver; the body calls EnterLevel first, then plays by spelling words, queuing
 * pointer input or calling hint code directly. Steps and waits of the Driver let the game react
 * before results are read. The home object outlasts a single Run, so config and preferences are
 * set on it beforehand, and two Runs in one test act as two lives of the same player.
 */
#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/inventory/InventoryItemsExecutor.h"
#include "driver/Command.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "levels/managers/LevelsManager.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/rules/HardGameModeController.h"
#include "puzzle/wheel/SelectableLettersUIContainer.h"
#include "support/Bounded.h"
#include "support/Journey.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace VELKO
{
namespace
{
using App::ApplicationController;
using LevelPlay::Spell;
using Levels::LevelItem;
using Words::WordList;

// Serves both as the words of the default level and as the list from which tests work out which
// cells should be open, so a change here shifts both sides. All four can be spelled from the
// letters ACHRT, and none may also appear among the extra, splash or trash words.
const WordList MainWords{u"CAR", u"HAT", u"ARCH", u"CHART"};

class PuzzleJourney : public Journey
{
protected:
    // The two rewards differ on purpose of the checks: a gain of 2 can come from one main word and
    // a gain of 3 from one splash word, so a mix-up shows. The config has to be in place before
    // Run starts the game.
    PuzzleJourney() { home.SetRemoteConfig(R"({"coins_for_solve_word": "2", "coins_for_splash_word": "3"})"); }

    /// Opens the first level, rewritten to hold a word of every kind.
    static void EnterLevel(Driver& game, const std::function<void(LevelItem&)>& change = {})
    {
        // The levels manager appears some time after the start, and the level has to be rewritten
        // before it is entered. A failed assertion returns from this helper alone, not from the
        // test that called it.
        ASSERT_TRUE(game.StepUntil([] { return ApplicationController::SimpleLevelsManager() != nullptr; }));
        LevelItem& level = *ApplicationController::SimpleLevelsManager()->GetFirstGameLevelItem();
        level.Letters = u"ACHRT";
        level.Words = MainWords;
        level.ExtraWords = {u"RAT"};
        level.SplashWords = {u"CHAR"};
        level.TrashWords = {u"CHA"};
        // A seed kept from the level's own words would not belong to the words put in above.
        level.Seed.reset();
        // Runs after the defaults, so a test can override any of them, and before Enter, so the
        // grid is built from the final words. Callers that pass nothing leave an empty
        // std::function, which would throw if it were called directly.
        Invoke(change, level);
        Enter(game);
    }

    // Turns any answer other than ok into an exception that carries the whole answer. Unlike a
    // gtest assertion in a helper, it also leaves the calling code, so nothing goes on in a level
    // that was not entered.
    static void Enter(Driver& game)
    {
        const Json answer = Command::Run(game, "enter");
        if (answer["ok"] != true)
            throw DriverError(answer.dump());
    }

    static Words::SelectorLettersController& Level() { return *Words::SelectorLettersController::Instance(); }
    static int Coins() { return ApplicationController::PlayerDataManager()->CoinsCount(); }

    // With the three flags set, the list holds extra, splash and trash words as well as main ones.
    // It is not in the order of finding: after ARCH, CHAR, CHA, RAT it reads ARCH, RAT, CHAR, CHA.
    // Compare sorted copies when the order does not matter.
    static WordList FoundWords()
    {
        WordList words;
        Level().WordsSessionStateController()->GetCompletedWords(words, true, true, true);
        return words;
    }

    // Counts cells, not letters of words, so a cell shared by two crossing words counts once. The
    // grid is fetched anew on each call because the current one changes with the level.
    static int OpenCells()
    {
        const auto cells = Level().CurrentWordsGrid()->Owner()->GetComponentsInChildren<Board::UILetterCell>();
        return std::ranges::count(cells, true, &Board::UILetterCell::IsOpened);
    }

    /// Presses the word's letters one after another and keeps the finger down.
    static void HoldWord(Driver& game, const std::u16string& word)
    {
        const std::vector<Vec2> path = LevelPlay::PathOf(word);
        Input::QueueDown(Input::Mouse, Screen::FromWindow(path.front()));
        for (const Vec2 point : path)
        {
            // Stepping before each move gives each queued event a frame of its own. The path also
            // holds the wheel centre between letters, so HA is pressed at H, then moved to H, the
            // centre and A, and the step after the loop handles the last move.
            game.Step();
            Input::QueueMove(Input::Mouse, Screen::FromWindow(point));
        }
        game.Step();
    }

    static void Release(Driver& game)
    {
        // Lifts the finger where it already is, so the release adds no movement that could select
        // or drop a letter.
        Input::QueueUp(Input::Mouse, Input::PointerPosition());
        game.Step(2);
    }
};
} // namespace

TEST_F(PuzzleJourney, EveryKindOfWordGetsItsOwnAnswer)
{
    Run(
        [](Driver& game)
        {
            using enum EGameAction;
            struct Case
            {
                std::u16string word;
                std::vector<EGameAction> actions;
                std::string message;
                int coins;
            };
            // The cases share one level and build on each other: the second ARCH and the second
            // CHAR get their answer because the first ones were accepted. The trash word CHA
            // raises the same action as a splash word but pays nothing. The totals after the loop
            // depend on the whole list.
            const Case cases[] = {
                {u"A", {}, "", 0},
                {u"AT", {}, "Words here have more than 2 letters", 0},
                {u"TRC", {Word_Wrong}, "That word does not fit here", 0},
                {u"ARCH", {Word_Solve}, "", 2},
                {u"ARCH", {WordCompleted}, "You already found this word", 0},
                {u"CHAR", {Word_Splash}, "", 3},
                {u"CHAR", {WordCompleted}, "You already found this word", 0},
                {u"CHA", {Word_Splash}, "", 0},
                {u"RAT", {Word_Extra}, "", 0},
            };

            EnterLevel(game);
            std::vector<EGameAction> answers;
            GameEventsManager::onHappenedAction.Add(&Level(),
                                                    [&answers](EGameAction action, const ActionData&)
                                                    {
                                                        // Relies on the order of the enum: the word answers
                                                        // lie between WordCompleted and Word_Extra. Other
                                                        // actions raised while a word is handled are left
                                                        // out, or the lists would not match.
                                                        if (action >= WordCompleted && action <= Word_Extra)
                                                            answers.push_back(action);
                                                    });
            for (const Case& tried : cases)
            {
                SCOPED_TRACE(ToUtf8(tried.word));
                const int coins = Coins();
                Spell(game, tried.word);
                game.Wait(1);
                // The message is read after the first wait, and the coins and actions after a
                // longer one, when the message may be gone. An empty string stands for no message
                // line on screen, so its text is not asked for then.
                EXPECT_EQ(game.Sees("WordLine/Message") ? game.TextOf("WordLine/Message") : "", tried.message);
                game.Wait(2);
                // Takes the answers out and leaves the list empty, so the next case is compared
                // with its own answers alone.
                EXPECT_EQ(std::exchange(answers, {}), tried.actions);
                EXPECT_EQ(Coins() - coins, tried.coins);
                EXPECT_FALSE(game.Sees("CurrentWord"));
            }
            EXPECT_EQ(FoundWords(), (WordList{u"ARCH", u"RAT", u"CHAR", u"CHA"}));
            // ARCH is the one main word found; the extra, splash and trash words open no cells.
            EXPECT_EQ(OpenCells(), 4);
            // TRC accounts for the one mistake. Words that are too short and words found before do
            // not add to it.
            EXPECT_EQ(Level().MistakesCount(), 1);
            EXPECT_EQ(Level().TriesCount(), 3);
            EXPECT_EQ(Level().StreakWords(), 1);
            EXPECT_EQ(ApplicationController::PlayerDataManager()->ExtraWordsProgress(), 1);
            // The listener writes to a local vector through a reference, so it has to go before
            // that vector does.
            GameEventsManager::onHappenedAction.RemoveAll(&Level());
        });
}

TEST_F(PuzzleJourney, OnlySteppingBackOneLetterTakesALetterAway)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            std::vector<Vec2> path = LevelPlay::PathOf(u"CART");
            const Vec2 centre = path[1];
            const Vec2 c = path[0];
            // PathOf puts the wheel centre between letters, so CART gives C, centre, A, centre, R,
            // centre, T, and R sits at index 4. The points are copied out because the insert below
            // may move the vector's storage.
            const Vec2 r = path[4];
            // From T the finger goes back to C, which is selected but is not the letter before T,
            // so nothing changes. It then reaches R, the letter before T, which drops T and leaves
            // CAR.
            path.insert(path.end(), {centre, c, centre, r});
            game.Trace(path, 0.05f);
            EXPECT_EQ(FoundWords(), WordList{u"CAR"});
            // Had touching C removed letters, or had R not removed T, the release would have ended
            // on something other than CAR.
            EXPECT_EQ(Level().MistakesCount(), 0);
        });
}

TEST_F(PuzzleJourney, TheLineEndsOnTheFingerInTheSameFrame)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            HoldWord(game, u"HA");
            // This point is already in screen coordinates, unlike those HoldWord converts from the
            // window, so it can be compared directly with the converted end of the line.
            const Vec2 finger(100, 500);
            Input::QueueMove(Input::Mouse, finger);
            // A single step is the point of the test: a line that took its end from the previous
            // frame's pointer would still end at the letter A.
            game.Step();
            const GameObject* line = Sight::Matches("Wheel/Line").at(0);
            const Vec2 end = line->GetComponent<LineRenderer>()->Points().back();
            EXPECT_LT(Distance(Canvas::WorldToScreen(line, end), finger), 0.5f);
        });
}

TEST_F(PuzzleJourney, AWordReleasedDuringAPauseIsDropped)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            HoldWord(game, u"CAR");
            // Shows that a word was really being held; without this the later check that it is
            // gone would prove nothing.
            EXPECT_TRUE(game.Sees("CurrentWord"));
            Level().SetIsPaused(true);
            // The release has to be handled while the pause is on, and the pause lifted
            // afterwards, to see that the dropped word does not come back.
            Release(game);
            Level().SetIsPaused(false);
            EXPECT_FALSE(game.Sees("CurrentWord"));

            // A fresh word shows that the wheel takes input again and that no letters of CAR were
            // left in the selection.
            Spell(game, u"HAT");
            EXPECT_EQ(FoundWords(), WordList{u"HAT"});
        });
}

/// The words spelled before a kill; each kind of word saves the level in its own way, so the last one matters.
struct WordsBeforeAKill
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    // Kept in the order of spelling, since the last word decides which kind of save comes just
    // before the kill.
    WordList spelled;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of the struct. Failures
// then show the name instead of raw bytes.
void PrintTo(const WordsBeforeAKill& words, std::ostream* out)
{
    *out << words.name;
}

class AKilledLevel : public PuzzleJourney, public testing::WithParamInterface<WordsBeforeAKill>
{
};

TEST_P(AKilledLevel, ResumesWithTheSameWordsAndCells)
{
    Run(
        [this](Driver& game)
        {
            EnterLevel(game);
            for (const std::u16string& word : GetParam().spelled)
                Spell(game, word);
            Kill();
        });
    // The second life starts from what the first had stored when it was killed. EnterLevel
    // rewrites the level with the same words again, so the restored state has matching words to
    // apply to.
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            WordList found = FoundWords();
            WordList spelled = GetParam().spelled;
            std::ranges::sort(found);
            std::ranges::sort(spelled);
            EXPECT_EQ(found, spelled);
            // The cells of the main words found, and no others.
            std::set<const Board::UILetterCell*> cells;
            for (const std::u16string& word : MainWords)
            {
                // Splash and extra words have no cells, so just the main words count. For CHART,
                // CHAR, RAT the set holds the five cells of CHART; for CHART and HAT, a cell where
                // they cross goes in once.
                if (std::ranges::find(spelled, word) == spelled.end())
                    continue;
                for (int letter = 0; letter < static_cast<int>(word.size()); ++letter)
                    cells.insert(Level().GetLetterCell(word, letter));
            }
            EXPECT_FALSE(cells.contains(nullptr));
            EXPECT_EQ(OpenCells(), static_cast<int>(cells.size()));
            // The null test is repeated here because a failed EXPECT above does not stop the test.
            EXPECT_TRUE(std::ranges::all_of(cells, [](const auto* cell) { return cell && cell->IsOpened(); }));
        });
}

// The three sets end with a main, an extra and a splash word. CAR and ARCH are left unspelled in
// each, so the level is still unfinished when it is killed.
INSTANTIATE_TEST_SUITE_P(PuzzleJourney, AKilledLevel,
                         testing::Values(WordsBeforeAKill{"AfterAMainWord", {u"CHART", u"CHAR", u"HAT"}},
                                         WordsBeforeAKill{"AfterAnExtraWord", {u"CHART", u"CHAR", u"RAT"}},
                                         WordsBeforeAKill{"AfterASplashWord", {u"CHART", u"HAT", u"CHAR"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PuzzleJourney, AKilledLevelKeepsTheTimeSpentUpToItsLastWord)
{
    static constexpr float Thinking = 20;
    Run(
        [this](Driver& game)
        {
            EnterLevel(game);
            game.Wait(Thinking);
            Spell(game, u"CHART");
            Kill();
        });
    const Json stored = home.Pref("en_current_level_time");
    ASSERT_TRUE(stored.is_number());
    EXPECT_GE(stored.get<int>(), Thinking);
    // The five above Thinking leave room for entering the level and spelling CHART. Time added
    // twice would come to at least 40, well over the limit of 25.
    EXPECT_LT(stored.get<int>(), Thinking + 5) << "counted twice";
}

TEST_F(PuzzleJourney, ACorruptSavedStateStartsTheLevelClosedAndLosesNothingElse)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            Spell(game, u"CHART");
            Spell(game, u"RAT");
        });
    const Json coins = home.Pref("_coins");
    // Makes sure that the preference replaced below is one the game itself writes, and in the form
    // of a string.
    ASSERT_TRUE(home.Pref("en_last_saved_level_state").is_string());
    // The first entry is complete and the text breaks off inside the second. The level is still
    // expected to start with no open cells, so the readable part must not be applied either.
    home.SetPref("en_last_saved_level_state", std::string(R"([{"Word":"CHART","CurrentState":"CHART"},{"Wo)"));
    Run(
        [&coins](Driver& game)
        {
            EnterLevel(game);
            // The broken state has to be reported, not passed over in silence.
            EXPECT_FALSE(game.Stats().errors.empty());
            EXPECT_EQ(OpenCells(), 0);
            EXPECT_EQ(Coins(), coins);
            // RAT was found in the first life. Its progress is kept apart from the level state and
            // has to survive the loss of that state.
            EXPECT_EQ(ApplicationController::PlayerDataManager()->ExtraWordsProgress(), 1);
            Spell(game, u"CHART");
            EXPECT_EQ(FoundWords(), WordList{u"CHART"});
        });
}

TEST_F(PuzzleJourney, ALevelLeftBeforeItsFirstWordDoesNotInheritAnotherLevelsState)
{
    // CAR is also a word of the level entered below, so a wrongly inherited state would open its
    // three cells and be noticed.
    home.SetPref("en_last_saved_level_state", std::string(R"([{"Word":"CAR","CurrentState":"CAR"}])"));
    // The second life matters: the first is killed before any word is found, and must not have
    // left the old state behind as if it belonged to this level.
    for (int life = 0; life < 2; ++life)
        Run(
            [this](Driver& game)
            {
                EnterLevel(game);
                EXPECT_EQ(OpenCells(), 0);
                Kill();
            });
}

TEST_F(PuzzleJourney, AReplayPaysNothingAndKeepsTheInterruptedLevel)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            LevelItem* first = Level().CurrentLevel();
            ASSERT_EQ(Command::Run(game, "play 1")["ok"], true);
            Enter(game);
            // One word gives the second level progress of its own, so there is an interrupted
            // state for the replay to damage.
            Spell(game, LevelPlay::UnsolvedWords().front());
            game.Wait(1);
            App::PlayerDataManager& player = *ApplicationController::PlayerDataManager();
            // Reads the values afresh at each call, so the same lambda serves before and after the
            // replay. Json makes one comparable value out of numbers, a string and a preference.
            const auto progress = [&] {
                return Json{Coins(), player.ScoreCount(), player.LastLevelState(), game.Pref("en_last_saved_level")};
            };
            const Json before = progress();

            ApplicationController::Instance()->OpenGameScreen(first);
            // The new level does not become current at once; entering earlier would act on the
            // interrupted one.
            ASSERT_TRUE(game.StepUntil([first] { return LevelPlay::CurrentLevel() == first; }));
            Enter(game);
            EXPECT_EQ(OpenCells(), 0);
            // The unsolved words are asked for again on each pass, because the list shrinks as
            // words are solved. The limit of 100 stops the test if spelling makes no progress.
            RepeatWhile(
                "spelling the level's words", 100, [] { return !Level().IsAllCompleted(); },
                [&game] { Spell(game, LevelPlay::UnsolvedWords().front()); });
            game.Until("Continue");
            EXPECT_EQ(progress(), before);
        });
}

TEST_F(PuzzleJourney, WordsThatCannotCrossArePlayedOnThePlainGrid)
{
    Run(
        [](Driver& game)
        {
            // AH and CRT share no letter, so no crossword can join them. AH is accepted here
            // although AT is refused as too short in the default level, which has no main word of
            // two letters.
            EnterLevel(game, [](LevelItem& level) { level.Words = {u"AH", u"CRT"}; });
            EXPECT_EQ(Level().GetTableStyle(), Levels::ELevelType::Plain);
            EXPECT_FALSE(game.Sees("Crossword"));
            Spell(game, u"AH");
            Spell(game, u"CRT");
            game.Until("Continue");
        });
}

TEST_F(PuzzleJourney, WordsThatCanAllCrossGetACrosswordWithoutASeed)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game,
                       [](LevelItem& level)
                       {
                           level.Letters = u"FORUM";
                           level.Words = {u"FUR", u"RUM", u"FORM", u"FOUR", u"FROM", u"FORUM"};
                           // The default extra, splash and trash words use letters that FORUM does
                           // not have, so they are cleared.
                           level.ExtraWords = {};
                           level.SplashWords = {};
                           level.TrashWords = {};
                       });
            EXPECT_EQ(Level().GetTableStyle(), Levels::ELevelType::Cross);
            EXPECT_TRUE(game.Sees("Crossword"));
            for (const std::u16string& word : Level().GetSortedWords())
                Spell(game, word);
            game.Until("Continue");
        });
}

TEST_F(PuzzleJourney, APlainGridSplitsItsWordsIntoColumnsByTheirLength)
{
    Run(
        [](Driver& game)
        {
            const struct
            {
                WordList words;
                int leftRows, rightRows;
                // The share of the width given to the left column: its longest word against the
                // longest of both columns together. Six words split by length into AH, AT, CAT and
                // HAT, CART, CHART, which gives 3 / (3 + 5). With no right column it is 1. In the
                // last case seven words fill eight rows, so one row holds no word.
                float split;
            } cases[] = {{{u"CHART", u"AH", u"HAT", u"AT", u"CAT"}, 5, 0, 1},
                         {{u"AH", u"AT", u"CAT", u"HAT", u"CART", u"CHART"}, 3, 3, 3.f / 8},
                         {{u"AH", u"CAT", u"CART", u"CHAT", u"TACH", u"CHART", u"RATCH"}, 4, 4, 4.f / 9}};
            EnterLevel(game, [](LevelItem& level) { level.TableStyle = Levels::ELevelType::Plain; });
            for (const auto& [words, leftRows, rightRows, split] : cases)
            {
                SCOPED_TRACE(testing::PrintToString(Count(words)));
                LevelItem level;
                level.Words = words;
                Board::UIBaseWordsGrid& grid = *Level().CurrentWordsGrid();
                ASSERT_TRUE(grid.Initialize(&level));
                game.Step(2);
                const auto rows = [&](std::string_view column)
                {
                    const GameObject* list = grid.Owner()->Find(column);
                    // An inactive column counts as zero whatever children it holds, and inactive
                    // rows are skipped, because the same grid is initialised again for each case.
                    return list->ActiveInHierarchy()
                               ? std::ranges::count(list->Children(), true, &GameObject::ActiveSelf)
                               : 0;
                };
                EXPECT_EQ(rows("Left"), leftRows);
                EXPECT_EQ(rows("Right"), rightRows);
                EXPECT_FLOAT_EQ(grid.Owner()->Find("Left")->AnchorMax().x, split);
                for (const std::u16string& word : words)
                    EXPECT_EQ(Count(grid.GetLetterCells(word)), Count(word));
            }
        });
}

TEST_F(PuzzleJourney, PlainCellsGrowWithTheRoomButKeepTheRowsApart)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game, [](LevelItem& level) { level.TableStyle = Levels::ELevelType::Plain; });
            LevelItem level;
            level.Words = {u"AH", u"AT", u"CAT", u"HAT", u"CART", u"CHART"};
            Board::UIBaseWordsGrid& grid = *Level().CurrentWordsGrid();
            // The size has to be set before Initialize, which works out the cells and gaps from
            // the room it finds.
            grid.Owner()->SetSize({1000, 600});
            ASSERT_TRUE(grid.Initialize(&level));
            // Nine cells across, with the gap between the columns, and three rows: the width decides.
            EXPECT_NEAR(grid.GetLetterCell(u"CART", 0)->Owner()->Size().x, 106.2f, 0.05f);
            const auto* left = PartOf<ColumnLayout>(grid.Owner()->Find("Left"));
            ASSERT_NE(left, nullptr);
            // Three rows of 106.2 take 318.6 of the height of 600, and 46.9 is a sixth of the
            // 281.4 left over. The spare height goes between the rows, while the cells in a row
            // stay 6 apart.
            EXPECT_NEAR(left->Spacing(), 46.9f, 0.05f);
            EXPECT_FLOAT_EQ(PartOf<RowLayout>(grid.GetLetterCell(u"CART", 0)->Owner()->Parent())->Spacing(), 6);
        });
}

TEST_F(PuzzleJourney, TheWheelLetterSlotsSurviveItsEntranceAndAShuffle)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            game.Wait(3);
            const Words::SelectableLettersUIContainer& wheel = *Level().SelectableLettersContainer();
            const auto expectOnSlots = [&]
            {
                const auto& cells = wheel.LettersList();
                ASSERT_EQ(cells.size(), 5u);
                std::u16string letters;
                for (int slot = 0; slot < 5; ++slot)
                {
                    // Slot 0 is right of the centre, and the others follow anticlockwise.
                    const float angle = 2 * std::numbers::pi_v<float> * slot / 5;
                    // Five slots are 72 degrees apart on a circle of radius 206: slot 0 lies at
                    // (206, 0) and slot 1 at about (63.7, 195.9). Index and place have to agree
                    // after the shuffle too, so the list must follow the letters.
                    const Vec2 expected = 206.f * Vec2(std::cos(angle), std::sin(angle));
                    EXPECT_LT(Distance(cells[slot]->Owner()->LocalPosition(), expected), 0.5f) << slot;
                    letters += cells[slot]->Letter();
                }
                // A shuffle may put any letter in any slot, so the letters are compared without
                // regard to order; none may be lost or doubled.
                std::ranges::sort(letters);
                EXPECT_EQ(letters, u"ACHRT");
            };
            expectOnSlots();

            App::TutorialData::FinishTutorialStep(App::ETutorialStep::FirstShuffle);
            Level().OnShuffleLettersClick();
            game.Wait(3);
            expectOnSlots();

            // Each letter of a word is a cell of its own, as far as the wheel has them.
            EXPECT_EQ(wheel.LettersForWord(u"CHART").size(), 5u);
            EXPECT_EQ(wheel.LettersForWord(u"TAR").size(), 3u);
            // The wheel has a single T, so the second T of TART adds no cell.
            EXPECT_EQ(wheel.LettersForWord(u"TART").size(), 3u);
        });
}

TEST_F(PuzzleJourney, EveryLetterHintOpensANewCellEvenInQuickSuccession)
{
    Run(
        [](Driver& game)
        {
            using Words::EHintExecuteType;
            EnterLevel(game);
            Spell(game, u"CHART");
            const int cells =
                Level().CurrentWordsGrid()->Owner()->GetComponentsInChildren<Board::UILetterCell>().size();
            int opened = 0;
            // Added after CHART is spelled, so the letters that word opened are not counted.
            GameEventsManager::onHappenedAction.Add(&Level(), [&opened](EGameAction action, const ActionData&)
                                                    { opened += action == EGameAction::Game_Letter_Open; });
            int hints = 0;
            RepeatWhile(
                "opening letters", 500,
                [&hints]
                {
                    // The condition itself gives the hint, and the body just counts those that
                    // succeeded; neither steps the game, so hints come while earlier letters may
                    // still be opening. Hints 0, 3, 6 and so on take the next letter, the others a
                    // random one.
                    return Level().ExecuteSetAndOpenLetterCell(hints % 3 ? EHintExecuteType::RANDOM
                                                                         : EHintExecuteType::NEXT,
                                                               EInventoryItem::LETTER_NEXT, true);
                },
                [&hints] { ++hints; });
            // CHART had opened five cells. The count fits only if each successful hint took a cell
            // that no earlier hint had taken.
            EXPECT_EQ(hints, cells - 5);
            EXPECT_FALSE(Level().CanHintOpenAnything(EInventoryItem::LETTER_NEXT));
            EXPECT_FALSE(Level().SetAndOpenRandomLettersWords(true, EInventoryItem::LETTERS_OF_WORDS, true));
            game.Until("Continue");
            // Compared after the level has run to its end, since the action may follow the call
            // that caused it.
            EXPECT_EQ(opened, hints);
            GameEventsManager::onHappenedAction.RemoveAll(&Level());
        });
}

TEST_F(PuzzleJourney, EachHintKindOpensItsOwnWayAndTellsTheGameWhetherItWasAHint)
{
    Run(
        [](Driver& game)
        {
            using enum EGameAction;
            using enum EInventoryItem;
            // Two kinds open letters without calling back; the two that the player aims have no action here.
            const struct
            {
                EInventoryItem kind;
                bool done;
                std::vector<EGameAction> actions;
                int calls;
            } cases[] = {{LETTER_NEXT, true, {Hint, Hint_LetterNext}, 1},
                         {LETTER_NEXT_SPECIAL, true, {Hint, Hint_LetterNext}, 1},
                         {LETTER_NEXT_ALL_CELLS, true, {}, 1},
                         {LETTER_RANDOM, true, {Hint, Hint_LetterRandom}, 1},
                         {LETTER_RANDOM_ALL_CELLS, true, {}, 0},
                         {LETTERS_OF_WORDS, true, {Hint, Hint_LettersOfWords}, 0},
                         {WORD_NEXT, true, {Hint, Hint_WordNext}, 1},
                         {WORD_RANDOM, true, {Hint, Hint_WordRandom}, 1},
                         {LETTER_SELECT, false, {}, 0},
                         {WORD_SELECT, false, {}, 0},
                         {SPECIAL_GAME_ITEM, false, {}, 0}};
            EnterLevel(game);
            std::vector<EGameAction> heard;
            GameEventsManager::onHappenedAction.Add(&Level(),
                                                    [&heard](EGameAction action, const ActionData&)
                                                    {
                                                        // As with the word answers, this depends on the hint
                                                        // actions lying together in the enum, from Hint to
                                                        // Hint_WordSelect.
                                                        if (action >= Hint && action <= Hint_WordSelect)
                                                            heard.push_back(action);
                                                    });
            const auto execute = [&](EInventoryItem kind)
            {
                int calls = 0;
                const bool done = Board::InventoryItemsExecutor::Execute(kind, true, [&calls] { ++calls; });
                // The wait lets late letters and callbacks arrive before the count is returned,
                // and keeps the local counter alive while they do.
                game.Wait(2);
                return std::pair(done, calls);
            };
            // The kinds are tried one after another in the same level, so each successful one
            // leaves fewer closed cells to the next. New cells must open exactly when Execute
            // returns true.
            for (const auto& [kind, done, actions, calls] : cases)
            {
                SCOPED_TRACE(EnumName(kind));
                const int before = OpenCells();
                EXPECT_EQ(execute(kind), std::pair(done, calls));
                EXPECT_EQ(std::exchange(heard, {}), actions);
                EXPECT_EQ(OpenCells() > before, done);
            }

            RepeatWhile(
                "completing the level's words", 100,
                [] { return Level().ExecuteCompleteWord(Words::EHintExecuteType::NEXT, NONE, true); },
                [&game] { game.Step(2); });
            // With nothing left to open a hint fails, says nothing, and calls back at once.
            EXPECT_EQ(execute(LETTER_NEXT), std::pair(false, 1));
            // The list was last emptied in the loop above, so this also shows that completing
            // words with NONE is not announced as a hint.
            EXPECT_TRUE(heard.empty());
            GameEventsManager::onHappenedAction.RemoveAll(&Level());
        });
}

TEST_F(PuzzleJourney, TheNextLetterHintGivesEveryWordItsFirstLetterBeforeAnySecond)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            // A set, because words may cross at their first letters: CAR and CHART could share one
            // C. The number of hints given is the number of distinct cells.
            std::set<const Board::UILetterCell*> firstCells;
            for (const std::u16string& word : MainWords)
                firstCells.insert(Level().GetLetterCell(word, 0));
            for (std::size_t hint = 0; hint < firstCells.size(); ++hint)
                ASSERT_TRUE(Board::InventoryItemsExecutor::Execute(EInventoryItem::LETTER_NEXT, true));
            game.Wait(2);
            EXPECT_EQ(OpenCells(), Count(firstCells));
            // The count alone would also fit if a second letter had been opened in place of a
            // first one.
            for (const Board::UILetterCell* cell : firstCells)
                EXPECT_TRUE(cell->IsOpened());
        });
}

TEST_F(PuzzleJourney, TheLastLevelOfFreePlayLeavesFreePlayRestarted)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            Levels::LevelsManager& freePlay = *ApplicationController::GetLevelManager(Levels::ELocationType::FreeGame);
            LevelItem* last = freePlay.GetLastGameLevelItem();
            // Unlocked first, so the last level can be opened without playing those before it.
            Levels::LevelsManager::UnlockLevel(last);
            ApplicationController::Instance()->OpenGameScreen(last);
            ASSERT_TRUE(game.StepUntil([last] { return LevelPlay::CurrentLevel() == last; }));
            Enter(game);
            RepeatWhile(
                "completing the level's words", 100,
                [] { return Level().ExecuteCompleteWord(Words::EHintExecuteType::NEXT, EInventoryItem::NONE, true); },
                [&game] { game.Step(2); });
            game.Until("Continue");

            // Read back from the stored progress, so the restart has to be saved and not just
            // present in memory.
            const auto stored = Levels::LocationStateModel::Deserialize(last->LevelLocation()->LoadProgress());
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->LocationState, Levels::ELevelState::Opened);
            EXPECT_FALSE(last->IsCompleted());
        });
}

TEST_F(PuzzleJourney, HardModeComesOnAfterALevelWithoutHintsAndAddsTheHardWords)
{
    home.SetRemoteConfig(R"({"game_hard_enable_nohints_levels_2": "1", "game_hard_disable_coins_2": "0"})");
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            EXPECT_FALSE(Words::HardGameModeController::IsEnable());
            // Fetched while the first level is still current, because the command below moves on
            // and the hard word has to be in place by then.
            LevelItem* next = ApplicationController::SimpleLevelsManager()->GetNextLevelItem(Level().CurrentLevel());
            next->HardWords = {next->Letters};
            ASSERT_EQ(Command::Run(game, "play 1")["ok"], true);
            Enter(game);
            // The first level was passed without a hint, and the config asks for one such level,
            // so hard mode is due in this one.
            EXPECT_EQ(Words::HardGameModeController::NoHintLevels(), 1);
            // The hard word was added to HardWords alone; being listed as a main word still to
            // find shows that hard mode brought it in.
            EXPECT_TRUE(Level().IsWordMainAndNotCompleted(next->Letters));
        });
}
} // namespace VELKO
